// The fixture of the drawing tests: the game started on the virtual desktop, and helpers to
// make test pictures.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "shell/startup.h"
#include "state/records.h"
#include "tests/support/game_test.h"

namespace render_test {

inline constexpr platform::Color kBallColour = platform::MakeColor(240, 120, 20);
inline constexpr platform::Color kWhite = platform::MakeColor(255, 255, 255);
inline constexpr platform::Color kBlack = platform::MakeColor(0, 0, 0);
// The ball of the tests is a square inset this far into its cell.
inline constexpr int kBallInset = 8;

class GameDrawingTest : public harness::GameTest {
  protected:
    void TearDown() override {
        for (platform::BitmapHandle bitmap : ownBitmaps_) platform::DeleteBitmap(bitmap);
        harness::GameTest::TearDown();
    }

    // A bitmap filled with one colour, deleted after the test.
    platform::BitmapHandle Filled(int width, int height, platform::Color colour) {
        platform::BitmapHandle bitmap = platform::CreateBitmap(width, height);
        Fill(bitmap, {0, 0, width, height}, colour);
        ownBitmaps_.push_back(bitmap);
        return bitmap;
    }
    static void Fill(platform::BitmapHandle bitmap, const platform::Rect& rect,
                     platform::Color colour) {
        platform::SurfaceHandle surface = platform::CreateMemorySurface();
        platform::SelectBitmap(surface, bitmap);
        platform::FillRect(surface, rect, colour);
        platform::DeleteSurface(surface);
    }

    // Puts a square test ball and its mask into the ball pair surface.
    static void InstallTestBall() {
        const int s = Ball.size;
        platform::FillRect(Surfaces.ballPairDc, {0, 0, 2 * s, s}, kBlack);
        platform::FillRect(Surfaces.ballPairDc,
                           {kBallInset, kBallInset, s - kBallInset, s - kBallInset}, kBallColour);
        platform::FillRect(Surfaces.ballPairDc,
                           {s + kBallInset, kBallInset, 2 * s - kBallInset, s - kBallInset},
                           kWhite);
    }

    // Leaves the title as a click on it does: the window on the ball square, its background
    // saved, then the ball drawn at rest.
    static void PlaceBallAt(int x, int y) {
        MenuState.menuOpen = 0;
        Ball.winX = Ball.prevWinX = x;
        Ball.winY = Ball.prevWinY = y;
        // Collapsed first, as the game does, so the desktop shows through before the capture.
        platform::MoveWindow(Windows.ball, 0, 0, 0, 0, false);
        platform::MoveWindow(Windows.ball, x, y, Ball.size, Ball.size, false);
        platform::SurfaceHandle window = platform::GetWindowSurface(Windows.ball);
        platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, window, 0, 0);
        platform::ReleaseWindowSurface(Windows.ball, window);
    }

    static bool InsideTestBall(int screenX, int screenY) {
        return screenX >= Ball.winX + kBallInset && screenX < Ball.winX + Ball.size - kBallInset &&
               screenY >= Ball.winY + kBallInset && screenY < Ball.winY + Ball.size - kBallInset;
    }

  private:
    std::vector<platform::BitmapHandle> ownBitmaps_;
};

}  // namespace render_test
