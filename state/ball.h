// The shared record of the ball: its window, its flight, its sprite and the drag samples.
#pragma once

#include <cstdint>

struct BallRecord {
    std::int32_t winX = 50;  // screen position of the ball square's top-left corner
    std::int32_t winY = 400;
    std::int32_t prevWinX = 0;
    std::int32_t prevWinY = 0;
    std::int32_t size = 0;  // side of the ball square, the ball's diameter
    std::int32_t radius = 0;
    std::int32_t grabOffset = 0;
    float x = 0.0f;   // left edge of the ball square
    float y = 0.0f;   // height of the top inside the flight step, screen row between steps
    float x0 = 0.0f;  // start of the current horizontal segment
    float y0 = 0.0f;  // start height of the current vertical segment
    float vx = 0.0f;
    float vx0 = 0.0f;
    float vy = 0.0f;  // + upward
    float vy0 = 0.0f;
    std::uint32_t t0x = 0;  // tick at the start of the horizontal segment
    std::uint32_t t0y = 0;  // tick at the start of the vertical segment
    float tx = 0.0f;        // seconds since t0x
    float ty = 0.0f;        // seconds since t0y
    float t = 0.0f;         // the time used by the formula being evaluated
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    float drag = 0.0f;
    std::int32_t held = 0;
    std::int32_t atRest = 0;
    std::int32_t ignoreNextInvalidate = 1;
    std::int32_t backspin = 1;
    std::int32_t nearNet = 0;
    std::int32_t frame = 0;  // rotation frame 0..11
    float frameX = 0.0f;
    std::uint32_t frameTick = 0;
    float spinStep = 4.4483333f;   // horizontal travel per rotation-frame change
    std::int32_t sampleX[5] = {};  // the last five drag frames, index 0 newest
    std::int32_t sampleY[5] = {};
    std::uint32_t sampleT[5] = {};
    std::int32_t releaseX = 0;  // cursor column at the throw
    std::int32_t releaseY = 0;  // cursor height at the throw
    std::int32_t touched = 0;   // a wall or rim point was hit since the throw
    std::int32_t bounceMute = 0;
};
extern BallRecord Ball;
