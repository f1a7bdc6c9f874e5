// The program's embedded resources: pictures, cursors, the icon and sounds, by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

enum class ResourceKind : std::uint8_t { Bitmap, Cursor, Icon, Sound };

struct ResourceData {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
    explicit operator bool() const { return bytes != nullptr; }
};

// The bytes of a resource as generated at build time (BMP for pictures, our cursor and icon
// format for cursors and icons, WAV for sounds); empty when there is none.
ResourceData FindResource(std::string_view name, ResourceKind kind);

}  // namespace platform
