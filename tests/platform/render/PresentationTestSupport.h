#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/PresentationComponents.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Screen.h"
#include "support/TempFolder.h"

namespace platform::testing {

// A fresh engine on a headless 1280 x 720 screen, with an assets folder of its own that a test
// fills with pictures and controllers as it needs them.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::ResetToDefaults();
        PictureSizes::ClearCache();
        RegisterPresentationComponents();
        engine.resources().SetRoot(assets_);
    }

    void TearDown() override {
        Screen::ResetToDefaults();
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = assets_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // A real PNG of that size, written the way the art tools will write them.
    void WritePicture(const std::string& path, int width, int height) {
        const auto file = assets_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    static void Step(int frames, float dt = 1.0f / 64.0f) {
        for (int i = 0; i < frames; ++i) Engine::Current().Frame(dt);
    }

    Engine engine;
    ::testsupport::TempFolder folder_{"wonderwar-present"};
    const std::filesystem::path& assets_ = folder_.path();
};

}  // namespace platform::testing
