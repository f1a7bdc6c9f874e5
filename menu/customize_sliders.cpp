// The six sliders of the customize page: where each knob stands, which band of the panel drags
// it, and what a dragged value changes in the game.
#include "menu/customize_sliders.h"

#include "render/ball_sprite.h"
#include "render/primitives.h"
#include "state/records.h"
#include "state/shot_zone.h"

namespace {

constexpr double kTravel = 98.0;
// Track position 0 of the knob lies at this panel column.
constexpr int kLowEndX = 21;
constexpr double kTravelOrigin = kLowEndX;
constexpr int kFirstTrackY = 20;
constexpr int kSliderSpacing = 40;

void ApplyGravity(double value) {
    Tunables.gravity = Tunables.gravitySetting = static_cast<float>(value);
}

void ApplyWind(double value) {
    Tunables.wind = Tunables.windSetting = static_cast<float>(value);
}

// Only the size the next re-scale makes changes; the ball itself is rebuilt when play resumes.
void ApplyBallSize(double value) {
    Tunables.ballSizeTarget = static_cast<int>(value);
    Tunables.ballSizeSetting = static_cast<float>(Tunables.ballSizeTarget);
    MenuState.ballSizeChanged = 1;
}

void ApplyNetHeight(double value) {
    Court.netElevation = static_cast<int>(value);
    Tunables.netHeightSetting = static_cast<float>(Court.netElevation);
}

// A wider zone moves the red and blue lines towards the net and raises the top line with them.
void ApplyShotZone(double value) {
    const float zone = static_cast<float>(value);
    Tunables.shotZoneSetting = zone;
    PlaceShotZone(zone);
}

void ApplyBallSpeed(double value) {
    Tunables.ballSpeedSetting = Tunables.ballSpeed = static_cast<float>(value);
}

struct Slider {
    const char* label;
    float TunablesRecord::*shown;  // the value the knob shows
    float TunablesRecord::*leftEnd;
    float TunablesRecord::*rightEnd;
    void (*apply)(double value);
};

// The ball speed's knob shows the speed in use; its setting is only a copy of it.
constexpr Slider kSliders[kSliderCount] = {
    {"GRAVITY", &TunablesRecord::gravitySetting, &TunablesRecord::gravityMin,
     &TunablesRecord::gravityMax, ApplyGravity},
    {"WIND", &TunablesRecord::windSetting, &TunablesRecord::windMin, &TunablesRecord::windMax,
     ApplyWind},
    {"BALL SIZE", &TunablesRecord::ballSizeSetting, &TunablesRecord::ballSizeMin,
     &TunablesRecord::ballSizeMax, ApplyBallSize},
    {"NET HEIGHT", &TunablesRecord::netHeightSetting, &TunablesRecord::netHeightMin,
     &TunablesRecord::netHeightMax, ApplyNetHeight},
    {"SHOT ZONE", &TunablesRecord::shotZoneSetting, &TunablesRecord::shotZoneMin,
     &TunablesRecord::shotZoneMax, ApplyShotZone},
    {"BALL SPEED", &TunablesRecord::ballSpeed, &TunablesRecord::ballSpeedMin,
     &TunablesRecord::ballSpeedMax, ApplyBallSpeed},
};

double LeftEnd(int slider) {
    return Tunables.*kSliders[slider].leftEnd;
}
double Span(int slider) {
    return static_cast<double>(Tunables.*kSliders[slider].rightEnd) - LeftEnd(slider);
}

}  // namespace

int SliderTrackY(int slider) {
    return kFirstTrackY + kSliderSpacing * slider;
}
int SliderBandTop(int slider) {
    return SliderTrackY(slider) + 1;
}
int SliderBandBottom(int slider) {
    return SliderTrackY(slider) + 21;
}
const char* SliderLabel(int slider) {
    return kSliders[slider].label;
}

// Ends that meet (a work area too low for the net's range) leave the knob at the left end.
int KnobCentreX(int slider) {
    return SliderKnobX(static_cast<double>(Tunables.*kSliders[slider].shown), LeftEnd(slider),
                       static_cast<double>(Tunables.*kSliders[slider].rightEnd), kLowEndX);
}

double SliderValueAt(int slider, int x) {
    const double t = x - kTravelOrigin;
    return t * Span(slider) / kTravel + LeftEnd(slider);
}

void ApplySliderValue(int slider, double value) {
    kSliders[slider].apply(value);
}

void RestoreCustomizeDefaults() {
    Tunables.gravity = Tunables.gravitySetting = Tunables.gravityDefault;
    Tunables.wind = Tunables.windSetting = Tunables.windDefault;
    Tunables.ballSizeTarget = static_cast<int>(Tunables.ballSizeDefault);
    Tunables.ballSizeSetting = Tunables.ballSizeDefault;
    Court.netElevation = static_cast<int>(Tunables.netHeightDefault);
    Tunables.netHeightSetting = Tunables.netHeightDefault;
    Tunables.shotZoneSetting = Tunables.shotZoneDefault;
    PlaceShotZone(Tunables.shotZoneDefault);
    Tunables.ballSpeedSetting = Tunables.ballSpeed = Tunables.ballSpeedDefault;
    if (Ball.size != static_cast<int>(Tunables.ballSizeDefault)) RescaleBallSheet();
}
