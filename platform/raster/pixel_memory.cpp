// The block of pixel memory and its first-fit allocation.
#include "platform/raster/pixel_memory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr std::size_t kLine = 64;

struct PieceHeader {
    std::size_t bytes;  // the whole piece, header included; a multiple of kLine
    bool free;
};
static_assert(sizeof(PieceHeader) <= kLine);

PieceHeader* HeaderAt(unsigned char* at) {
    return reinterpret_cast<PieceHeader*>(at);
}

std::size_t RoundUpToLine(std::size_t bytes) {
    return (bytes + kLine - 1) / kLine * kLine;
}

}  // namespace

PixelBlock::PixelBlock(void* base, std::size_t bytes)
    : base_(static_cast<unsigned char*>(base)), bytes_(base ? bytes / kLine * kLine : 0) {
    if (bytes_ < 2 * kLine) {
        bytes_ = 0;
        return;
    }
    *HeaderAt(base_) = PieceHeader{bytes_, true};
}

// Merges the free pieces that follow a free piece at `at` into it.
void PixelBlock::MergeFollowing(unsigned char* at) {
    PieceHeader* piece = HeaderAt(at);
    unsigned char* const end = base_ + bytes_;
    while (at + piece->bytes < end && HeaderAt(at + piece->bytes)->free) {
        piece->bytes += HeaderAt(at + piece->bytes)->bytes;
    }
}

// Small pieces are taken from the start of the block, large ones (a quarter of it or more)
// from its end; and small pieces stay out of the room at the end that the largest large piece
// so far took, so that a large one given back and taken again (the compose surface after a
// menu) finds its room free.
void* PixelBlock::Allocate(std::size_t bytes) {
    if (bytes_ == 0 || bytes > bytes_) return nullptr;
    const std::size_t needed = RoundUpToLine(bytes) + kLine;
    const bool large = needed >= bytes_ / 4;
    unsigned char* const end = base_ + bytes_;
    unsigned char* const smallEnd = end - reservedForLarge_;
    unsigned char* chosen = nullptr;
    for (unsigned char* at = base_; at < end; at += HeaderAt(at)->bytes) {
        if (!HeaderAt(at)->free) continue;
        MergeFollowing(at);
        if (HeaderAt(at)->bytes < needed) continue;
        if (!large) {
            if (at + needed > smallEnd) break;
            chosen = at;
            break;
        }
        chosen = at;
    }
    if (!chosen) return nullptr;
    if (large) reservedForLarge_ = std::max(reservedForLarge_, needed);
    PieceHeader* piece = HeaderAt(chosen);
    const std::size_t rest = piece->bytes - needed;
    // The rest stays a free piece when it can hold a header and a line of pixels.
    if (rest < 2 * kLine) {
        piece->free = false;
        return chosen + kLine;
    }
    if (large) {
        piece->bytes = rest;
        unsigned char* const taken = chosen + rest;
        *HeaderAt(taken) = PieceHeader{needed, false};
        return taken + kLine;
    }
    *HeaderAt(chosen + needed) = PieceHeader{rest, true};
    *piece = PieceHeader{needed, false};
    return chosen + kLine;
}

void PixelBlock::KeepRoomFor(std::size_t bytes) {
    const std::size_t needed = RoundUpToLine(bytes) + kLine;
    if (bytes_ == 0 || needed < bytes_ / 4 || needed > bytes_) return;
    reservedForLarge_ = std::max(reservedForLarge_, needed);
}

void PixelBlock::Free(void* memory) {
    if (!Contains(memory)) return;
    HeaderAt(static_cast<unsigned char*>(memory) - kLine)->free = true;
}

bool PixelBlock::Contains(const void* memory) const {
    const auto* at = static_cast<const unsigned char*>(memory);
    return bytes_ > 0 && at >= base_ + kLine && at < base_ + bytes_;
}

std::size_t PixelBlock::LargestFree() {
    std::size_t largest = 0;
    unsigned char* const end = base_ + bytes_;
    for (unsigned char* at = base_; at < end; at += HeaderAt(at)->bytes) {
        if (!HeaderAt(at)->free) continue;
        MergeFollowing(at);
        largest = std::max(largest, HeaderAt(at)->bytes - kLine);
    }
    return largest;
}

namespace {

// One huge page on the processors the game runs on.
constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;

#if defined(__linux__)
// The setting reads like "always [madvise] never", the chosen one in brackets.
bool HugePagesOffered() {
    const int setting = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (setting < 0) return false;
    char text[128] = {};
    const ssize_t length = read(setting, text, sizeof text - 1);
    close(setting);
    return length > 0 && std::strstr(text, "[never]") == nullptr;
}

// The block, aligned to its size so that the system can map it with one page; null when the
// system offers no huge pages, as the block would then only hold memory that ordinary
// allocation gives back.
void* ReserveBlock() {
    if (!HugePagesOffered()) return nullptr;
    void* mapped =
        mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* start = static_cast<unsigned char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    auto* aligned = start + ((kBlockBytes - address % kBlockBytes) % kBlockBytes);
    if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
    unsigned char* const tail = aligned + kBlockBytes;
    if (tail < start + 2 * kBlockBytes) {
        munmap(tail, static_cast<std::size_t>(start + 2 * kBlockBytes - tail));
    }
    if (madvise(aligned, kBlockBytes, MADV_HUGEPAGE) != 0) {
        munmap(aligned, kBlockBytes);
        return nullptr;
    }
    return aligned;
}
#else
void* ReserveBlock() {
    return nullptr;
}
#endif

// How many NearPixels live on this thread.
thread_local int nearDepth = 0;
std::atomic<std::uint64_t> allocationsSoFar{0};

struct SharedBlock {
    std::mutex lock;
    PixelBlock block{ReserveBlock(), kBlockBytes};
};

SharedBlock& Shared() {
    static SharedBlock* shared = new SharedBlock;  // outlives every bitmap, even static ones
    return *shared;
}

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
    ++allocationsSoFar;
    if (nearDepth > 0) {
        SharedBlock& shared = Shared();
        std::lock_guard<std::mutex> hold(shared.lock);
        if (void* memory = shared.block.Allocate(bytes)) return memory;
    }
    return ::operator new(bytes);
}

void FreePixelMemory(void* memory) {
    if (!memory) return;
    SharedBlock& shared = Shared();
    {
        std::lock_guard<std::mutex> hold(shared.lock);
        if (shared.block.Contains(memory)) {
            shared.block.Free(memory);
            return;
        }
    }
    ::operator delete(memory);
}

NearPixels::NearPixels(bool wanted) : wanted_(wanted) {
    if (wanted_) ++nearDepth;
}

NearPixels::~NearPixels() {
    if (wanted_) --nearDepth;
}

void KeepPixelRoomFor(std::size_t bytes) {
    SharedBlock& shared = Shared();
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.block.KeepRoomFor(bytes);
}

std::uint64_t PixelAllocationsSoFar() {
    return allocationsSoFar;
}

bool InPixelBlock(const void* memory) {
    SharedBlock& shared = Shared();
    std::lock_guard<std::mutex> hold(shared.lock);
    return shared.block.Contains(memory);
}

}  // namespace platform
