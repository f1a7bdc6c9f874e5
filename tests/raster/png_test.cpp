// PNG writing: a file that reads back pixel for pixel, and a clear failure when unwritable.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/raster/png.h"
#include "raster_test_util.h"

namespace {

using namespace raster_test;

// Reads the file back with libpng's simplified API as four bytes per pixel: red, green, blue,
// alpha. An empty vector means the file could not be opened or decoded, so callers check the size
// before looking at the bytes.
std::vector<std::uint8_t> ReadRgba(const std::string& path, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses an image whose version field is not set, and expects the rest of the struct
    // to be zero.
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> rgba;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // Set between the two read calls, because the buffer size and the decoding both follow
        // from this format.
        image.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) rgba.clear();
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return rgba;
}

TEST(WritePng, StoresColoursAndClearPixels) {
    const auto path = std::filesystem::temp_directory_path() / "raster_png_test.png";
    Canvas picture(2, 1);
    picture.at(0, 0) = Opaque(platform::MakeColor(10, 20, 30));
    picture.at(1, 0) = kClear;
    for (const bool transparent : {true, false}) {
        ASSERT_TRUE(platform::WritePng(path.string(), picture.bitmap(), transparent));
        int w = 0, h = 0;
        const auto rgba = ReadRgba(path.string(), w, h);
        ASSERT_EQ(rgba.size(), 8u);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        // The clear pixel is stored as black either way, and the flag decides its alpha alone: 0
        // when transparent, 255 when not.
        EXPECT_EQ(rgba, (std::vector<std::uint8_t>{10, 20, 30, 255, 0, 0, 0,
                                                   std::uint8_t(transparent ? 0 : 255)}));
    }
    std::filesystem::remove(path);
}

TEST(WritePng, FailsCleanlyForAnUnwritablePathOrEmptyPicture) {
    Canvas picture(2, 2), empty(0, 0);
    EXPECT_FALSE(platform::WritePng("/nonexistent-folder/x.png", picture.bitmap(), false));
    // The picture of 0 x 0 pixels has to be refused for its size, whatever the path.
    EXPECT_FALSE(platform::WritePng("/tmp/never-written.png", empty.bitmap(), false));
}

}  // namespace
