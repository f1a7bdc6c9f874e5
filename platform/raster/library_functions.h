// The functions of a library loaded by name, looked up with the types its header gives them.
#pragma once

#include <dlfcn.h>

namespace platform {

// Sets function to the library's function of that name: false when the library has none.
template <typename Function>
bool ResolveFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace platform
