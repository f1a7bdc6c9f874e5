// The timeline of scripted input: mouse, modifiers, keys, typed text, drags and close requests.
#include <cmath>
#include <cstring>

#include "platform/virtual/desktop_state.h"

namespace platform::virtual_desktop {

namespace {

using detail::InputEvent;
using detail::InputKind;

// The tick becomes absolute time here, and one already passed becomes now. With a start tick of
// 1000 and 50 ms elapsed, tick 1200 is 150 ahead and is stored as 200.
void Schedule(std::uint32_t tick, const InputEvent& event) {
    detail::State().timeline.emplace(detail::TimeOfTick(tick), event);
}

void ScheduleKind(std::uint32_t tick, InputKind kind) {
    InputEvent event;
    event.kind = kind;
    Schedule(tick, event);
}

// The key that types a character on a US keyboard, by its virtual-key number.
std::uint32_t VirtualKeyOf(char character) {
    const auto c = static_cast<unsigned char>(character);
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    if (c == '\n' || c == '\r') return kKeyEnter;
    if (c == kKeyBackspace || c == kKeyTab || c == kKeyEscape) return c;
    static constexpr const char* kShiftedDigits = ")!@#$%^&*(";
    // strchr also finds the terminating zero, so a zero character would otherwise match at index
    // 10.
    if (c != 0) {
        // The index in the string is the digit itself: '#' stands at 3 and gives '3'.
        if (const char* at = std::strchr(kShiftedDigits, c)) return '0' + (at - kShiftedDigits);
    }
    // The punctuation keys, unshifted and shifted.
    static constexpr struct {
        char plain, shifted;
        std::uint32_t key;
    } kPunctuation[] = {{';', ':', 0xBA},  {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD},
                        {'.', '>', 0xBE},  {'/', '?', 0xBF}, {'`', '~', 0xC0}, {'[', '{', 0xDB},
                        {'\\', '|', 0xDC}, {']', '}', 0xDD}, {'\'', '"', 0xDE}};
    for (const auto& key : kPunctuation) {
        if (character == key.plain || character == key.shifted) return key.key;
    }
    return 0;  // a character of no key of its own (Latin-1): only its Char arrives
}

// Rounds to the nearest pixel: from 10 to 20 at 15 of 40 ms, f is 0.375 and the result 14. The
// duration must not be zero; ScheduleDrag's loop never runs with a zero duration.
Point Between(Point from, Point to, std::uint32_t elapsed, std::uint32_t duration) {
    const double f = static_cast<double>(elapsed) / duration;
    return Point{from.x + static_cast<int>(std::lround((to.x - from.x) * f)),
                 from.y + static_cast<int>(std::lround((to.y - from.y) * f))};
}

}  // namespace

void ScheduleMouseMove(std::uint32_t tick, int x, int y) {
    InputEvent event;
    event.kind = InputKind::Move;
    event.point = Point{x, y};
    Schedule(tick, event);
}

// A press carries no position: it lands wherever the cursor is on delivery, so schedule the move
// before it.
void ScheduleLeftDown(std::uint32_t tick) {
    ScheduleKind(tick, InputKind::LeftDown);
}
void ScheduleLeftUp(std::uint32_t tick) {
    ScheduleKind(tick, InputKind::LeftUp);
}
void ScheduleRightDown(std::uint32_t tick) {
    ScheduleKind(tick, InputKind::RightDown);
}
void ScheduleRightUp(std::uint32_t tick) {
    ScheduleKind(tick, InputKind::RightUp);
}

// Replaces the whole modifier state until the next such event. It queues no message itself; later
// mouse messages carry the Shift and Control flags.
void ScheduleModifiers(std::uint32_t tick, ModifierState modifiers) {
    InputEvent event;
    event.kind = InputKind::Modifiers;
    event.modifiers = modifiers;
    Schedule(tick, event);
}

void ScheduleKey(std::uint32_t tick, std::uint32_t virtualKey, char character) {
    InputEvent event;
    event.kind = InputKind::Key;
    event.virtualKey = virtualKey;
    event.character = character;
    Schedule(tick, event);
}

// Character i falls due i steps after the tick: "abc" at 100 with a step of 20 arrives at 100, 120
// and 140. With a step of 0 all share one time and still keep the order of the text.
void ScheduleText(std::uint32_t tick, const std::string& text, std::uint32_t stepMs) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == '\n' ? '\r' : text[i];
        ScheduleKey(tick + static_cast<std::uint32_t>(i) * stepMs, VirtualKeyOf(c), c);
    }
}

void ScheduleClose(std::uint32_t tick, WindowHandle window) {
    InputEvent event;
    event.kind = InputKind::Close;
    event.window = window;
    Schedule(tick, event);
}

void ScheduleDrag(std::uint32_t tick, Point from, Point to, std::uint32_t durationMs,
                  std::uint32_t stepMs) {
    ScheduleMouseMove(tick, from.x, from.y);
    ScheduleLeftDown(tick);
    // A zero step would never move the loop on. Taking the whole duration instead leaves just the
    // moves at the start and the end.
    if (stepMs == 0) stepMs = durationMs == 0 ? 1 : durationMs;
    // For 100 ms in steps of 30 this adds moves at 30, 60 and 90; the end point is left to the
    // move below.
    for (std::uint32_t t = stepMs; t < durationMs; t += stepMs) {
        const Point p = Between(from, to, t, durationMs);
        ScheduleMouseMove(tick + t, p.x, p.y);
    }
    // The exact end point comes before the release at the same time, and the timeline keeps that
    // order, so the button goes up at the target.
    ScheduleMouseMove(tick + durationMs, to.x, to.y);
    ScheduleLeftUp(tick + durationMs);
}

// Counts only input still on the timeline; messages already queued from delivered input do not
// show here.
bool InputPending() {
    return !detail::State().timeline.empty();
}

}  // namespace platform::virtual_desktop
