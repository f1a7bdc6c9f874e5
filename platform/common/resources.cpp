// Looks up the program's embedded resources by name and kind, and gives back the memory of
// their bytes once they have been made into what the program keeps.
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

#include "platform/common/embedded.h"

namespace platform {

ResourceData FindResource(std::string_view name, ResourceKind kind) {
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& r = kEmbeddedResources[i];
        if (r.kind == kind && name == r.name) return ResourceData{r.bytes, r.size};
    }
    return {};
}

void ReleaseResourceMemory(const ResourceData& data) {
#if defined(__linux__)
    bool inImage = false;
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& r = kEmbeddedResources[i];
        if (r.bytes == data.bytes && r.size == data.size) inImage = r.inProgramImage;
    }
    if (!inImage) return;
    // Only the pages the bytes fill alone: the program file holds them unchanged, so the
    // system reads them in again from there if they are ever used again.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(data.bytes) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data.bytes) + data.size) / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
#else
    (void)data;
#endif
}

}  // namespace platform
