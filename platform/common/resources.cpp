// Looks up the program's embedded resources by name and kind.
#include "platform/common/embedded.h"

namespace platform {

ResourceData FindResource(std::string_view name, ResourceKind kind) {
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& r = kEmbeddedResources[i];
        if (r.kind == kind && name == r.name) return ResourceData{r.bytes, r.size};
    }
    return {};
}

}  // namespace platform
