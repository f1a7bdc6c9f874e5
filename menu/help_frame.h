// What every help page shares: the panel, the text styles, the OK button and the link cursor.
#pragma once

#include <string_view>

#include "platform/types.h"

inline constexpr int kHelpPanelWidth = 305;
inline constexpr int kHelpPanelHeight = 300;

// A click at this height acts as OK on every help page, whatever its x (inclusive bounds).
inline constexpr int kHelpOkTop = 261;
inline constexpr int kHelpOkBottom = 294;

inline constexpr platform::Color kHelpBodyColor = platform::MakeColor(84, 84, 190);

// A line of help text in the body style; underlined for a topic link.
void DrawHelpText(int x, int y, std::string_view text, bool underline = false);
// The OK button at the bottom of every help page, raised or pressed.
void DrawHelpOkButton(bool pressed);
// Leaves a help page by OK: the pressed button, the arrow cursor and a pause keep the click seen.
void PressHelpOkButton();
// Answers the set-cursor message: the pointing hand just after a move over a topic, else the
// arrow. The hand's marker is used up either way.
void ShowHelpCursor();
