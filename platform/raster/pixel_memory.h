// Where the pixels of bitmaps live. A frame of the flying ball reads and writes a small square of
// several surfaces and of the ball window's buffer; spread over ordinary memory that square
// touches 60-100 pages, and after each sleep the processor must look every one of them up anew.
// So the pixels of the few bitmaps and window buffers that frames draw in are taken from one
// block of 2 MB that the system can map as a single huge page where it offers them. Other pixels,
// pixels that find no room there, and systems without huge pages use ordinary memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Pixel storage: from the block while a NearPixels lives and the block has room, else ordinary
// memory. Never fails for want of room in the block.
void* AllocatePixelMemory(std::size_t bytes);
void FreePixelMemory(void* memory);
// Sets room aside in the block for pixels of this size that are not taken yet (a bitmap that
// takes its memory at its first drawing), if they count as large there.
void KeepPixelRoomFor(std::size_t bytes);
// True when the memory lies in the block.
bool InPixelBlock(const void* memory);
// Every allocation of pixel storage so far, in the block or not (ordinary ones also go through
// operator new).
std::uint64_t PixelAllocationsSoFar();

// While one lives, pixel storage taken on this thread comes from the block where it has room:
// for the few bitmaps and window buffers that every frame draws in. The block holds 2 MB, so
// what goes there is chosen: elsewhere the pixels of a rarely drawn picture would take its room.
class NearPixels {
  public:
    explicit NearPixels(bool wanted = true);
    ~NearPixels();
    NearPixels(const NearPixels&) = delete;
    NearPixels& operator=(const NearPixels&) = delete;

  private:
    bool wanted_;
};

// The allocator of pixel vectors.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { FreePixelMemory(p); }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

using PixelVector = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

// Allocation in a block of memory given to it, each piece behind a header of one cache line;
// free neighbours merge when an allocation walks past them. Allocating walks the pieces, which
// are few (one per bitmap); freeing only marks. A null answer means it has no room.
class PixelBlock {
  public:
    PixelBlock(void* base, std::size_t bytes);
    void* Allocate(std::size_t bytes);
    void Free(void* memory);
    // Keeps small pieces out of the room at the end that a large piece of this size needs.
    void KeepRoomFor(std::size_t bytes);
    bool Contains(const void* memory) const;
    std::size_t LargestFree();

  private:
    void MergeFollowing(unsigned char* at);

    unsigned char* base_;
    std::size_t bytes_;
    std::size_t reservedForLarge_ = 0;
};

}  // namespace platform
