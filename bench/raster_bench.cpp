// Speed of the raster operations that run on every frame of the ball window.
#include <benchmark/benchmark.h>

#include "platform/font.h"
#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace {

using namespace platform;

struct SurfaceWithBitmap {
    SurfaceHandle surface = CreateMemorySurface();
    BitmapHandle bitmap;
    SurfaceWithBitmap(int width, int height) : bitmap(CreateBitmap(width, height)) {
        SelectBitmap(surface, bitmap);
    }
    ~SurfaceWithBitmap() {
        SelectBitmap(surface, nullptr);
        DeleteSurface(surface);
        DeleteBitmap(bitmap);
    }
};

// The ball sprite: a 101-pixel disc mask and picture, drawn as the ball window draws them.
void BM_MaskedDraw101(benchmark::State& state) {
    constexpr int kSize = 101;
    SurfaceWithBitmap pair(2 * kSize, kSize), compose(500, 500);
    FillRect(compose.surface, {0, 0, 500, 500}, MakeColor(40, 90, 160));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2, dy = y - kSize / 2;
            if (dx * dx + dy * dy > (kSize / 2) * (kSize / 2)) continue;
            SetPixel(pair.surface, x, y, MakeColor(230, 120 + (x % 20), 30));
            SetPixel(pair.surface, kSize + x, y, 0xFFFFFF);
        }
    }
    for (auto _ : state) {
        CopyBits(compose.surface, 37, 41, kSize, kSize, pair.surface, kSize, 0, RasterOp::AndNot);
        CopyBits(compose.surface, 37, 41, kSize, kSize, pair.surface, 0, 0, RasterOp::Or);
        benchmark::DoNotOptimize(compose.bitmap->pixels.data());
    }
}
BENCHMARK(BM_MaskedDraw101);

// Presenting the whole compose surface.
void BM_Copy500(benchmark::State& state) {
    SurfaceWithBitmap from(500, 500), to(500, 500);
    FillRect(from.surface, {0, 0, 500, 500}, MakeColor(1, 2, 3));
    for (auto _ : state) {
        CopyBits(to.surface, 0, 0, 500, 500, from.surface, 0, 0);
        benchmark::DoNotOptimize(to.bitmap->pixels.data());
    }
}
BENCHMARK(BM_Copy500);

// Styled menu text: a font created, used and deleted for every line, as the pages do.
void BM_CourierTextPerCall(benchmark::State& state) {
    SurfaceWithBitmap panel(160, 300);
    for (auto _ : state) {
        FontHandle font = CreateFont({"Courier New", 22, 0, 700, false});
        FontHandle previous = SelectFont(panel.surface, font);
        DrawText(panel.surface, 10, 40, "Two-minute game");
        SelectFont(panel.surface, previous);
        DeleteFont(font);
    }
}
BENCHMARK(BM_CourierTextPerCall);

}  // namespace

BENCHMARK_MAIN();
