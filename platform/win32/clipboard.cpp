// The clipboard: the text goes to the system's clipboard as Unicode and as ANSI text, where it
// stays after the game ends.
#include "platform/win32/windows_api.h"

#include <cstring>
#include <string>

#include "platform/clipboard.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

// A movable global block holding the bytes (the clipboard takes it over).
HGLOBAL BlockOf(const void* bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return nullptr;
    void* memory = GlobalLock(block);
    if (!memory) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(memory, bytes, size);
    GlobalUnlock(block);
    return block;
}

void Offer(UINT format, const void* bytes, std::size_t size) {
    HGLOBAL block = BlockOf(bytes, size);
    if (block && !SetClipboardData(format, block)) GlobalFree(block);
}

}  // namespace

void SetClipboardText(std::string_view text) {
    HWND owner = win32::State().helper;
    if (!owner || !OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::wstring wide = win32::WideOfGameText(text);
    Offer(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size > 0) {
        std::string ansi(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, ansi.data(), size, nullptr, nullptr);
        Offer(CF_TEXT, ansi.data(), ansi.size());
    }
    CloseClipboard();
}

}  // namespace platform
