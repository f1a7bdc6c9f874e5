// Conversions between the game's texts, UTF-8 names and Windows' UTF-16.
#include "platform/win32/windows_api.h"

#include "platform/raster/text_decode.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {

namespace {

// Game texts are decoded to code points and written out one at a time as UTF-16, while names go
// through Windows' own converter in either direction. A code point past 0xFFFF becomes two units:
// 0x1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
void AppendUtf16(std::wstring& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<wchar_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::wstring WideOfGameText(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (const char32_t c : raster::DecodeText(text)) AppendUtf16(out, c);
    return out;
}

std::wstring WideOfUtf8(std::string_view text) {
    // Windows' converter fails on a length of zero, so empty text returns early.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // With no output buffer the call only measures; the explicit size keeps a terminator out of
    // the count.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), length);
    return out;
}

std::string Utf8OfWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace platform::win32
