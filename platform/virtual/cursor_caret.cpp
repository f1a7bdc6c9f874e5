// The mouse cursor (position and shape) and the text caret of the in-memory desktop.
#include <map>

#include "platform/caret.h"
#include "platform/cursor.h"
#include "platform/resources.h"
#include "platform/virtual/desktop_state.h"

namespace platform {

namespace {

using virtual_desktop::detail::State;

// Cursors are shared for the whole run, like a desktop's: the same name gives the same handle.
Cursor* SharedCursor(std::string_view name) {
    static std::map<std::string, Cursor, std::less<>> cursors;
    auto found = cursors.find(name);
    if (found == cursors.end()) {
        found = cursors.emplace(std::string(name), Cursor{std::string(name)}).first;
    }
    return &found->second;
}

}  // namespace

Point CursorPosition() {
    return State().cursor;
}

CursorHandle LoadCursorResource(std::string_view name) {
    if (!FindResource(name, ResourceKind::Cursor)) return nullptr;
    return SharedCursor(name);
}

CursorHandle StandardArrowCursor() {
    return SharedCursor("arrow");
}

void SetCursor(CursorHandle cursor) {
    State().cursorShape = cursor;
}

CursorHandle CurrentCursor() {
    CursorHandle shape = State().cursorShape;
    return shape ? shape : StandardArrowCursor();
}

void CreateCaret(WindowHandle window, int width, int height) {
    if (!virtual_desktop::detail::LiveWindow(window)) return;
    State().caret = virtual_desktop::CaretState{window, 0, 0, width, height, false};
}

void SetCaretPosition(int x, int y) {
    auto& caret = State().caret;
    if (!caret.window) return;
    caret.x = x;
    caret.y = y;
}

void ShowCaret() {
    auto& caret = State().caret;
    if (caret.window) caret.visible = true;
}

void HideCaret() {
    State().caret.visible = false;
}

void DestroyCaret() {
    State().caret = {};
}

}  // namespace platform

namespace platform::virtual_desktop {

std::string CursorName(CursorHandle cursor) {
    return cursor ? cursor->name : std::string();
}

}  // namespace platform::virtual_desktop
