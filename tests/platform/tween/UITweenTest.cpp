#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {
namespace {

// A dialog's fade and a panel's growth, on the paused game's real clock or on battle time.
TEST_F(TweenFixture, UIShortcutsRunOnEitherClockAndDieWithTheirObject) {
    for (const bool unscaled : {false, true}) {
        GameObject* dialog = GameObject::Create("Dialog");
        auto* group = dialog->AddComponent<CanvasGroup>();
        auto* rect = dialog->AddComponent<RectTransform>();
        rect->SetSizeDelta({0, 50});
        Time::SetTimeScale(0.0f);  // paused
        tweens.Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(unscaled);
        tweens.Width(*rect, 200.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(unscaled);
        tweens.AnchorMove(*rect, {40, -20}, 1.0f).SetEase(Ease::Linear).SetUpdate(unscaled);
        Frames(5, 0.1f);
        const float done = unscaled ? 0.5f : 0.0f;
        EXPECT_NEAR(group->alpha(), 1.0f - done, 1e-4f) << unscaled;
        EXPECT_NEAR(rect->sizeDelta().x, 200.0f * done, 1e-3f) << unscaled;
        EXPECT_EQ(rect->sizeDelta().y, 50.0f) << "a width tween leaves the height";
        EXPECT_NEAR(rect->anchoredPosition().x, 40.0f * done, 1e-3f) << unscaled;
        Time::SetTimeScale(1.0f);

        tweens.Size(*rect, {10, 10}, 1.0f);
        EXPECT_EQ(tweens.activeCount(), 4);
        engine.DestroyImmediate(dialog);
        Frames(1, 0.1f);  // a tween touching the dead object here would be a use after free
        EXPECT_EQ(tweens.activeCount(), 0) << unscaled;
    }
}

}  // namespace
}  // namespace platform::testing
