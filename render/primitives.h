// The drawing primitives of the menu pages, the net window and the ticker: text, panels,
// frames, the slider and the stars.
#pragma once

#include <string_view>

#include "platform/types.h"
#include "state/player.h"

// Text; (x, y) is the top-left corner of the text cell; only the glyphs are painted.
void DrawLabel(int x, int y, platform::Color color, std::string_view text);
void DrawCourierText(int x, int y, platform::Color color, std::string_view text, int height,
                     int weight, int underline);
void DrawTickerText(int x, int y, platform::Color color, std::string_view text);  // y ignored
void DrawNetText(int x, int y, platform::Color color, std::string_view text);
void DrawPanelText(int x, int y, platform::Color color, std::string_view text);
// On the ball window in one of the game's own fonts.
void DrawFontText(int x, int y, platform::Color color, std::string_view text,
                  platform::FontHandle font);

// The colour a player's name is drawn in, wherever it is shown.
platform::Color PlayerNameColour(const Player& player);

// Panels and frames (left and top inclusive, right and bottom exclusive).
void DrawMenuPanel(int width, int height);
void DrawFrameBox(int left, int top, int right, int bottom);
void DrawPanelFrameBox(int left, int top, int right, int bottom);
// The frame colour that the left coordinate yields: RGB((left * 40 + 120) mod 256, 24, 24).
platform::Color FrameBoxColor(int left);

// A 120 x 22 slider at (x, y) of the ball window with the knob centred on knobX.
void DrawSlider(int x, int y, int knobX);
// The panel column on which a slider's knob is centred for value between the slider's ends:
// lowEndX for low, 98 pixels to the right of it for high, truncated toward zero. Ends that meet,
// or a value that makes no number, leave the knob at lowEndX; none lands beyond 10000 pixels.
// Each slider takes the precision its value has always been computed in.
int SliderKnobX(float value, float low, float high, int lowEndX);
int SliderKnobX(double value, double low, double high, int lowEndX);
// The fourteen stars around the high-score page's heading.
void DrawStarfield();
