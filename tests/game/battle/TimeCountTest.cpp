/*
 * Drives a TimeCount through engine frames of chosen length and checks its text, end dialog and
 * time-out callback. The expected values follow from a count that starts at 600 seconds.
 */
#include "game/battle/TimeCount.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace {

class TimeCountTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject* object = platform::GameObject::Create("TimeCount");
        count = object->AddComponent<game::TimeCount>();
        text = platform::GameObject::Create("Text", &object->transform())->AddComponent<platform::Text>();
        dialog = platform::GameObject::Create("EndDialog");
        dialog->SetActive(false);
        count->text = text;
        count->endDialog = dialog;
        // Counts the calls, so a repeated time-out shows up as 2.
        count->SetOnTimeOut([this] { ++timeOuts; });
    }

    platform::Engine engine;
    game::TimeCount* count = nullptr;
    platform::Text* text = nullptr;
    platform::GameObject* dialog = nullptr;
    int timeOuts = 0;
};

TEST_F(TimeCountTest, ShowsTheWholeSecondsLeftAndEndsOnceAtZero) {
    // 600 - 12.7 leaves 587.3, and the fraction is dropped.
    engine.Frame(12.7f);
    EXPECT_EQ(text->text(), "587");
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(timeOuts, 0);

    // Leaves half a second: the text already reads 0, but the time-out must wait for the real end.
    engine.Frame(600.0f - 12.7f - 0.5f);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(timeOuts, 0);

    // Overshoots the end by half a second, so the remaining time must be clamped to zero.
    engine.Frame(1.0f);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(count->RemainTime(), 0.0f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(timeOuts, 1);

    // It keeps counting after the end and shows the dialog again, but ends only once.
    dialog->SetActive(false);
    engine.Frame(1.0f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(TimeCountTest, APausedGameStopsTheCount) {
    engine.Frame(10.0f);
    platform::Time::SetTimeScale(0.0f);
    // Long enough to end the count if unscaled time were used.
    engine.Frame(1000.0f);
    EXPECT_EQ(text->text(), "590");
    EXPECT_EQ(timeOuts, 0);
}

}  // namespace
