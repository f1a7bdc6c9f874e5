// Text between the game's bytes and Windows' UTF-16: game texts are UTF-8 when valid, else
// Windows-1252; file names are UTF-8 both ways, so any user name works.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// A game text (as the drawing code reads it) in UTF-16.
std::wstring WideOfGameText(std::string_view text);
// UTF-8 to UTF-16 and back, for names of files and folders.
std::wstring WideOfUtf8(std::string_view text);
std::string Utf8OfWide(std::wstring_view text);

}  // namespace platform::win32
