// A 51x51 shaped window moved and redrawn every 15 ms for a given time, as the ball flies;
// prints its own processor time and peak memory. Run by the X11 frame benchmark.
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/window.h"

using namespace platform;

namespace {

// Builds the ball's pictures once, then runs a fixed number of frames, each of which takes at most
// one message, moves the window, redraws it and sleeps until that frame's time is up. Processor
// time is read just before the first frame and after the last, so start-up and sprite building
// stay out of it.
constexpr int kSide = 51, kPhases = 12;

std::intptr_t MoverProc(WindowHandle window, const Message& message) {
    return DefaultWindowProc(window, message);
}

// A disc mask (white outside) and twelve pictures of a disc with a turning seam.
struct Sprite {
    SurfaceHandle mask = CreateMemorySurface();
    SurfaceHandle phases = CreateMemorySurface();
    Sprite() {
        SelectBitmap(mask, CreateMonoBitmap(kSide, kSide));
        // The pictures lie side by side in one strip; picture p starts at column p * 51.
        SelectBitmap(phases, CreateBitmap(kSide * kPhases, kSide));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int dx = x - 25, dy = y - 25;
                const bool inside = dx * dx + dy * dy <= 24 * 24;
                SetPixel(mask, x, y, inside ? 0 : 0xFFFFFF);
                for (int p = 0; p < kPhases; ++p) {
                    // Each phase turns the angle by 30 degrees. The sine of twice the angle is
                    // near zero at every quarter turn, so the seam is a cross and phase 3 looks
                    // like phase 0.
                    const double angle = std::atan2(dy, dx) + p * 2 * M_PI / kPhases;
                    const bool seam = std::fabs(std::sin(angle * 2)) < 0.12;
                    // 0 outside the disc, so that the Or in DrawFrame adds nothing there.
                    const Color c = !inside ? 0 : seam ? 0 : MakeColor(230, 110, 30);
                    SetPixel(phases, p * kSide + x, y, c);
                }
            }
        }
    }
};

void DrawFrame(WindowHandle window, const Sprite& sprite, int phase) {
    SurfaceHandle surface = GetWindowSurface(window);
    ClearRect(surface, Rect{0, 0, kSide, kSide});
    CopyBits(surface, 0, 0, kSide, kSide, sprite.mask, 0, 0, RasterOp::AndNot);
    CopyBits(surface, 0, 0, kSide, kSide, sprite.phases, phase * kSide, 0, RasterOp::Or);
    ReleaseWindowSurface(window, surface);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (!StartPlatform()) return 1;
    WindowClass moverClass{"Mover", MoverProc, ""};
    RegisterWindowClass(moverClass);
    WindowHandle window = CreateWindow(WindowSpec{"Mover", "Mover", 100, 100, kSide, kSide, false});
    ShowWindow(window, ShowCommand::ShowNoActivate);
    Sprite sprite;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::uint32_t start = TickCount();
    // Whole frames only: 10 s gives 666.
    const int frames = seconds * 1000 / 15;
    for (int i = 0; i < frames; ++i) {
        Message message;
        if (PeekMessage(message) && GetMessage(message)) DispatchMessage(message);
        // x goes from 50 to 646 in steps of 4 and starts over after 150 frames.
        const int x = 50 + (i * 4) % 600;
        const int y = 80 + static_cast<int>(std::fabs(std::sin(i * 0.05)) * 300);
        MoveWindow(window, x, y, kSide, kSide, false);
        DrawFrame(window, sprite, i % kPhases);
        // Counted from start, so a late frame does not shift the ones after it.
        const std::uint32_t due = start + static_cast<std::uint32_t>((i + 1) * 15);
        const std::uint32_t now = TickCount();
        // The signed difference stays right when the tick count wraps; a late frame goes on
        // without sleeping.
        if (static_cast<std::int32_t>(due - now) > 0) Sleep(due - now);
    }
    const std::uint32_t elapsed = TickCount() - start;
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1000000.0 + t.tv_usec; };
    const double cpu = micros(after.ru_utime) - micros(before.ru_utime) + micros(after.ru_stime) -
                       micros(before.ru_stime);
    const double user = micros(after.ru_utime) - micros(before.ru_utime);
    // The frame benchmark scans the first four fields by name and order; user_us comes after them.
    std::printf("frames %d elapsed_ms %u cpu_us %.0f peak_rss_kb %ld user_us %.0f\n", frames,
                elapsed, cpu, after.ru_maxrss, user);
    std::fflush(stdout);
    StopPlatform();
    return 0;
}
