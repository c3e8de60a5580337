#pragma once

#include <gtest/gtest.h>

#include "game/dialogs/DialogComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/KeyRouter.h"
#include "platform/render/PresentationComponents.h"
#include "platform/render/PictureSizes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIHandlers.h"

namespace dialogtest {

// The game's own dialog templates over a fresh engine, shown on a full-screen canvas. Frames
// are 1/64 s so that the 0.5 s fades end exactly at frame 32.
class DialogTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr int kFadeFrames = 32;

    void SetUp() override {
        platform::Screen::ResetToDefaults();
        platform::PictureSizes::ClearCache();
        platform::KeyRouter::Instance().Clear();
        platform::RegisterPresentationComponents();
        game::RegisterDialogComponents();
        platform::GameObject* object = platform::GameObject::Create("Canvas Dialog");
        object->AddComponent<platform::RectTransform>();
        canvas = object->AddComponent<platform::Canvas>();
    }
    void TearDown() override {
        platform::KeyRouter::Instance().Clear();
        platform::Screen::ResetToDefaults();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    platform::Engine engine;
    platform::Canvas* canvas = nullptr;
};

}  // namespace dialogtest
