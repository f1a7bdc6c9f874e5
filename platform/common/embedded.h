// The table of embedded resources that the build generates into the program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/resources.h"

namespace platform {

struct EmbeddedResource {
    const char* name;
    ResourceKind kind;
    const std::uint8_t* bytes;
    std::size_t size;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const std::size_t kEmbeddedResourceCount;

}  // namespace platform
