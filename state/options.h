// The shared record of the player's options.
#pragma once

#include <cstdint>

struct OptionsRecord {
    std::int32_t sound = 1;
    std::int32_t promptForName = 1;
    char hideKey[2] = {'h', 0};
    float mouseSensitivity = 0.0f;
    float mouseSensitivityInUse = 0.0f;
    float mouseSensitivityMin = 0.0f;
    float mouseSensitivityMax = 0.0f;
    std::uint8_t reservedBytes[13] = {};  // kept as read from the options file
};
extern OptionsRecord Options;
