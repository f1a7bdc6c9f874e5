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
    // The bytes lie in the program file's read-only image, which the system reads in again
    // whenever they are used after their memory was given back.
    bool inProgramImage = false;
};

extern const EmbeddedResource kEmbeddedResources[];
extern const std::size_t kEmbeddedResourceCount;

// Gives back the memory that a resource's bytes take, once what was made of them is kept
// elsewhere (a decoded picture, a cursor) or they have been played: the bytes stay readable.
// Does nothing for bytes that are not in the program's image.
void ReleaseResourceMemory(const ResourceData& data);

}  // namespace platform
