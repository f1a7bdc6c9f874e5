// The fixture of the customize page tests: the game on an 800 x 600 work area, the page opened
// as a player opens it, drags over its sliders and a finder for the knob on each slider.
#pragma once

#include <optional>

#include "menu/customize_sliders.h"
#include "platform/surface.h"
#include "tests/menu/menu_fixture.h"

namespace customize_test {

namespace vd = platform::virtual_desktop;

class CustomizeTest : public menu_test::MenuTest {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.screenWidth = 800;
        setup.screenHeight = 600;
        setup.workArea = {0, 0, 800, 600};
        return setup;
    }

    // Right click on the ball, GAMES on the main menu, CUSTOMIZE on the games page.
    void OpenCustomizePage() {
        OpenMainMenuBeside(100, 100);
        ClickPanel(60, 20);
        ClickPanel(60, 100, 700);
        ASSERT_EQ(MenuState.customizePageOpen, 1);
    }

    // A drag along one row of the panel with the left button; the pointer first rests at the
    // start, which also uses up the move that the page ignores after opening.
    void DragOnPanel(int fromX, int fromY, int toX, int toY) {
        const platform::Rect panel = platform::WindowRect(Windows.ball);
        vd::ScheduleMouseMove(vd::Now() + 5, panel.left + fromX, panel.top + fromY);
        vd::ScheduleDrag(vd::Now() + 20, {panel.left + fromX, panel.top + fromY},
                         {panel.left + toX, panel.top + toY}, 100);
        RunFor(300);
    }

    // The column on which the knob of the slider is centred, found by the knob's own pixels
    // (where its mask covers it); nothing when no knob shows on the track.
    static std::optional<int> KnobCentreOnScreen(int slider) {
        platform::SurfaceHandle knob = platform::CreateMemorySurface();
        platform::SurfaceHandle mask = platform::CreateMemorySurface();
        platform::SelectBitmap(knob, Surfaces.knobBitmap);
        platform::SelectBitmap(mask, Surfaces.knobMaskBitmap);
        std::optional<int> found;
        for (int centre = 20; centre <= 120 && !found; ++centre) {
            if (KnobDrawnAt(slider, centre, knob, mask)) found = centre;
        }
        platform::DeleteSurface(knob);
        platform::DeleteSurface(mask);
        return found;
    }

  private:
    static bool KnobDrawnAt(int slider, int centre, platform::SurfaceHandle knob,
                            platform::SurfaceHandle mask) {
        const platform::Color covered = platform::MakeColor(255, 255, 255);
        const int top = SliderTrackY(slider) + 1;
        int matched = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (platform::GetPixel(mask, x, y) != covered) continue;
                if (vd::WindowPixel(Windows.ball, centre - 10 + x, top + y) !=
                    platform::GetPixel(knob, x, y))
                    return false;
                ++matched;
            }
        }
        return matched > 0;
    }
};

}  // namespace customize_test
