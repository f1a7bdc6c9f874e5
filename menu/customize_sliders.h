// The six sliders of the customize page: where each knob stands, which band of the panel drags
// it, and what a dragged value changes in the game.
#pragma once

inline constexpr int kSliderCount = 6;
// The knob's travel: pointer columns 22..118 give the track positions 1..97 of 98.
inline constexpr int kKnobFirstX = 22;
inline constexpr int kKnobLastX = 118;

// The panel row of slider k's track, and the rows of its drag band (inclusive).
int SliderTrackY(int slider);
int SliderBandTop(int slider);
int SliderBandBottom(int slider);
const char* SliderLabel(int slider);

// The panel column on which slider k's knob is centred for the setting it shows now.
int KnobCentreX(int slider);
// The value that pointer column x (kKnobFirstX..kKnobLastX) gives slider k.
double SliderValueAt(int slider, int x);
// Puts a dragged value into the setting and into the game fields it drives.
void ApplySliderValue(int slider, double value);

// Every setting back to its default, in use and on its slider; the ball pictures are rebuilt
// only if the ball is not of the default size already.
void RestoreCustomizeDefaults();
