// The colours of the menu panels, shared by the drawing primitives and every page.
#pragma once

#include "platform/types.h"

// The panel's ground inside its frames, and the boxes drawn over it.
inline constexpr platform::Color kPanelFill = platform::MakeColor(255, 255, 246);
// Labels, and the ground of the high-score page, the text field and the slider's buffer.
inline constexpr platform::Color kLabelBlack = platform::MakeColor(0, 0, 0);
// A chosen row's label drawn again.
inline constexpr platform::Color kHighlightColor = platform::MakeColor(224, 118, 137);
// The captions of the rectangular buttons: raised, and pressed (the grey of an option that is
// off, too).
inline constexpr platform::Color kCaptionYellow = platform::MakeColor(234, 244, 38);
inline constexpr platform::Color kCaptionGrey = platform::MakeColor(100, 100, 100);
