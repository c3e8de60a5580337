#include <chrono>
#include <thread>

#include <box2d/b2_body.h>
#include <box2d/b2_timer.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The library's own timers would count the sleep; ours stand still, in our calls and in the
// library's steps alike.
TEST(StepClock, BoxTimersReadNoClock) {
    b2Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(timer.GetMilliseconds(), 0.0f);

    b2World world(b2Vec2(0.0f, -10.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    world.CreateBody(&def);
    world.Step(1.0f / 60.0f, 8, 3);
    EXPECT_EQ(world.GetProfile().step, 0.0f);
    EXPECT_EQ(world.GetProfile().solve, 0.0f);
}

}  // namespace
}  // namespace platform
