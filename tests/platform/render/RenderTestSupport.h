#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace platform::testing {

inline std::string Describe(SDL_Color c) {
    return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};
inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kMagenta{255, 0, 255, 255};

// Channels within a few steps of each other (blending rounds).
inline ::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 3) {
    auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
    }
    return ::testing::AssertionSuccess();
}

// A 200 x 100 offscreen frame looking at the world through a camera at the origin with an
// orthographic size of 5: 10 pixels per world unit, world (0, 0) at pixel (100, 50) from the top
// left, y up. Pictures are drawn at 10 pixels per unit, so a 10-pixel picture is one unit.
class RenderTest : public PresentationTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    static constexpr SDL_Color kBackground{0, 0, 0, 255};

    void SetUp() override {
        PresentationTest::SetUp();
        renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
        engine.SetRenderBackend(renderer.get());
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::black());
    }

    void TearDown() override {
        engine.SetRenderBackend(nullptr);
        renderer.reset();
        PresentationTest::TearDown();
    }

    // A PNG whose pixel (x, y from the top) is `paint(x, y)`.
    void WritePainted(const std::string& path, int width, int height, const std::function<SDL_Color(int, int)>& paint) {
        const auto file = assets_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const SDL_Color c = paint(x, y);
                auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
                reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            }
        }
        ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    void WriteSolid(const std::string& path, int width, int height, SDL_Color color) {
        WritePainted(path, width, height, [color](int, int) { return color; });
    }

    // Left half red, right half blue: shows which way a picture faces.
    void WriteHalves(const std::string& path, int width, int height) {
        WritePainted(path, width, height, [width](int x, int) { return x < width / 2 ? kRed : kBlue; });
    }

    SpriteRenderer& MakeSprite(const std::string& picture, Vector3 position, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(picture, parent);
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetPixelsPerUnit(10);
        sprite->SetSprite(picture);
        return *sprite;
    }

    void Render() { engine.Frame(1.0f / 64.0f); }

    // The output pixel under a world point.
    SDL_Color At(float worldX, float worldY) const {
        const Vector3 screen = camera->WorldToScreenPoint({worldX, worldY, 0});
        return renderer->PixelAt(static_cast<int>(std::floor(screen.x)),
                                 kHeight - 1 - static_cast<int>(std::floor(screen.y)));
    }
    // The output pixel x from the left, y from the top.
    SDL_Color Pixel(int x, int y) const { return renderer->PixelAt(x, y); }

    std::unique_ptr<SdlRenderer> renderer;
    Camera* camera = nullptr;
};

}  // namespace platform::testing
