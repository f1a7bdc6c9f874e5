// The shared record of the six customizable settings: in use, on the slider, default, ends.
#pragma once

#include <cstdint>

struct TunablesRecord {
    float gravity = 0.0f;  // px/s^2, negative = down
    float gravitySetting = 0.0f;
    float gravityDefault = 0.0f;
    float gravityMin = 0.0f;
    float gravityMax = 0.0f;

    float wind = 0.0f;  // px/s^2, + = to the right
    float windSetting = 0.0f;
    float windDefault = 0.0f;
    float windMin = 0.0f;
    float windMax = 0.0f;

    std::int32_t ballSizeTarget = 0;  // the size the next re-scale makes
    float ballSizeSetting = 0.0f;
    float ballSizeDefault = 0.0f;
    float ballSizeMin = 0.0f;
    float ballSizeMax = 0.0f;

    float netHeightSetting = 0.0f;
    float netHeightDefault = 0.0f;
    float netHeightMin = 0.0f;
    float netHeightMax = 0.0f;

    float shotZoneSetting = 0.0f;
    float shotZoneDefault = 0.0f;
    float shotZoneMin = 0.0f;
    float shotZoneMax = 0.0f;

    float ballSpeed = 0.0f;  // largest throw speed per axis, px/s
    float ballSpeedSetting = 0.0f;
    float ballSpeedDefault = 0.0f;
    float ballSpeedMin = 0.0f;
    float ballSpeedMax = 0.0f;
};
extern TunablesRecord Tunables;
