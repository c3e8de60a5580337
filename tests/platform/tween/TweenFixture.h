#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

namespace platform::testing {

class TweenFixture : public ::testing::Test {
protected:
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }

    // The frame (1-based) in which a float sum of `dt` first reaches `seconds`, which is
    // when the tween clock says anything of that length ends.
    static int FrameReaching(float seconds, float dt) {
        float sum = 0.0f;
        int frame = 0;
        do {
            sum += dt;
            ++frame;
        } while (!(sum >= seconds));
        return frame;
    }

    Engine engine;
    TweenManager& tweens = engine.tweens();
};

}  // namespace platform::testing
