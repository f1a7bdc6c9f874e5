// The game's six sounds, synthesized.
#pragma once

#include <string>
#include <vector>

#include "resources/gen/synth.h"

namespace art {

struct NamedSound {
    std::string name;
    Samples samples;
};

std::vector<NamedSound> MakeSounds();

}  // namespace art
