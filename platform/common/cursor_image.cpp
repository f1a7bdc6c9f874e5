// The codec of the program's cursor and icon resources.
#include "platform/common/cursor_image.h"

#include <cstring>

namespace platform {

namespace {

// Shifting out the low byte first fixes the stored order whatever the host's: 0x01020304 becomes
// 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back((v >> shift) & 0xFF);
}

// Reads little-endian numbers from a buffer, failing (and staying failed) at its end.
class Reader {
  public:
    // Null data counts as zero bytes, so the first read fails before the pointer is used.
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
    bool Tag(const char* tag) {
        // pos_ moves only after four bytes are known to remain, so it never passes size_ and the
        // unsigned subtraction cannot wrap.
        if (size_ - pos_ < 4 || std::memcmp(data_ + pos_, tag, 4) != 0) return ok_ = false;
        pos_ += 4;
        return ok_;
    }
    // A failed read gives 0 and leaves ok_ false, which lets callers read several numbers and test
    // ok() once afterwards.
    std::uint32_t U32() {
        if (!ok_ || size_ - pos_ < 4) {
            ok_ = false;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | data_[pos_ + i];
        pos_ += 4;
        return v;
    }
    std::size_t Remaining() const { return size_ - pos_; }
    bool ok() const { return ok_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

void PutPixels(std::vector<std::uint8_t>& out, const CursorImage& image) {
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height));
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    // The pixel count follows the stored sizes, not the vector: missing pixels are written as 0
    // and surplus ones dropped, so the data stays in step with its header.
    for (std::size_t i = 0; i < count; ++i) Put32(out, i < image.argb.size() ? image.argb[i] : 0);
}

bool ReadPixels(Reader& in, CursorImage& image) {
    // The declarators are evaluated left to right, so width is read before height, as stored.
    const std::uint32_t width = in.U32(), height = in.U32();
    if (!in.ok() || width == 0 || height == 0 || width > kMaxCursorSide ||
        height > kMaxCursorSide) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Checked before the resize, so a short buffer cannot cause a large allocation. A 32 by 32
    // image needs 1024 pixels: 4095 bytes left give 1023 and are refused.
    if (in.Remaining() / 4 < count) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.argb.resize(count);
    for (std::size_t i = 0; i < count; ++i) image.argb[i] = in.U32();
    return in.ok();
}

}  // namespace

bool DecodeCursor(const std::uint8_t* data, std::size_t size, CursorImage& image) {
    Reader in(data, size);
    if (!in.Tag("TCUR")) return false;
    // A failed read here is caught by the ok() test inside ReadPixels.
    const std::uint32_t hotX = in.U32(), hotY = in.U32();
    CursorImage decoded;
    if (!ReadPixels(in, decoded)) return false;
    // The hot spot must lie on a pixel: a width of 32 allows 0 to 31.
    if (hotX >= static_cast<std::uint32_t>(decoded.width) ||
        hotY >= static_cast<std::uint32_t>(decoded.height)) {
        return false;
    }
    decoded.hotX = static_cast<int>(hotX);
    decoded.hotY = static_cast<int>(hotY);
    // The caller's image is assigned only here, so a failed decode leaves it as it was.
    image = std::move(decoded);
    return true;
}

bool DecodeIcon(const std::uint8_t* data, std::size_t size, std::vector<CursorImage>& images) {
    Reader in(data, size);
    if (!in.Tag("TICO")) return false;
    const std::uint32_t count = in.U32();
    // Each image needs at least its two sizes and one pixel: 12 bytes.
    if (!in.ok() || count == 0 || count > in.Remaining() / 12) return false;
    std::vector<CursorImage> decoded(count);
    for (CursorImage& image : decoded) {
        // One bad image rejects the whole icon, and the caller's list stays unchanged.
        if (!ReadPixels(in, image)) return false;
    }
    images = std::move(decoded);
    return true;
}

std::vector<std::uint8_t> EncodeCursor(const CursorImage& image) {
    std::vector<std::uint8_t> out{'T', 'C', 'U', 'R'};
    Put32(out, static_cast<std::uint32_t>(image.hotX));
    Put32(out, static_cast<std::uint32_t>(image.hotY));
    PutPixels(out, image);
    return out;
}

std::vector<std::uint8_t> EncodeIcon(const std::vector<CursorImage>& images) {
    std::vector<std::uint8_t> out{'T', 'I', 'C', 'O'};
    // An empty list is written with count 0, which DecodeIcon refuses.
    Put32(out, static_cast<std::uint32_t>(images.size()));
    for (const CursorImage& image : images) PutPixels(out, image);
    return out;
}

}  // namespace platform
