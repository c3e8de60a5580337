#pragma once

namespace platform {

// The engine's clocks. `deltaTime` is scaled by `timeScale`; the unscaled values are not.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long long frameCount = 0;
    int targetFrameRate = -1;
};

// Read access in the shape game code expects; everything goes to the current engine.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
