/*
 * Times the software renderer on a crowded 1280 x 720 battle frame in three conditions: warmed up
 * with prepared picture copies, on the very first frame, and warmed up with copy preparation
 * turned off. The pictures are painted by code into a temporary folder that becomes the engine's
 * resource root, and the scene then refers to them by path. Between timed frames the scene is
 * moved on with the clock paused, so the figures cover drawing alone. The painter's statistics are
 * attached as counters to the two warm benchmarks.
 */
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PresentationComponents.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// Pictures for the frame, made here so nothing binary is kept in the tree.
class PictureFolder {
public:
    // mkdtemp overwrites the six X's in place, which is why the pattern is a writable local
    // string. The name it picks is unique, so runs side by side do not share or delete each
    // other's pictures.
    PictureFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wonderwar-bench-render-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary assets folder");
        root_ = pattern;
    }
    ~PictureFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

    // `paint(x, y)` gives ARGB for the pixel x from the left, y from the top.
    void Write(const std::string& path, int width, int height, const std::function<Uint32(int, int)>& paint) const {
        // `path` is the resource path without its extension, the same string that the sprites are
        // given later.
        const auto file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < height; ++y) {
            // The pitch is in bytes and may be larger than width * 4, so the row is found with a
            // byte pointer before the cast to pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) row[x] = paint(x, y);
        }
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }

private:
    std::filesystem::path root_;
};

// Each channel must lie in 0 to 255: nothing is clamped, and a larger value would spill into the
// channel above it. Converting before the shift keeps an alpha of 255 out of the sign bit of an
// int.
Uint32 Argb(int a, int r, int g, int b) { return (Uint32(a) << 24) | (Uint32(r) << 16) | (Uint32(g) << 8) | Uint32(b); }

void WritePictures(const PictureFolder& folder) {
    // A unit: a soft-edged body in an otherwise clear picture, four walking frames.
    for (int frame = 0; frame < 4; ++frame) {
        // An ellipse with radii of 44 and 72 pixels round (64, 84 + frame), so each frame sits one
        // pixel lower. `d` is 1 on its outline: beyond that the picture is clear, from 0.85 to 1
        // it is half transparent, and inside it is opaque. One sprite thus holds skipped, blended
        // and solid pixels. At frame 3 the bottom reaches row 159, the last of the picture.
        folder.Write(fmt::format("Textures/Units/Sword/walk_{}", frame), 128, 160, [frame](int x, int y) {
            const float dx = (static_cast<float>(x) - 64.0f) / 44.0f;
            const float dy = (static_cast<float>(y) - 84.0f - static_cast<float>(frame)) / 72.0f;
            const float d = dx * dx + dy * dy;
            if (d > 1.0f) return Argb(0, 0, 0, 0);
            return Argb(d > 0.85f ? 128 : 255, 150 + frame * 20, 90, 60);
        });
    }
    folder.Write("Textures/UI/health_bar_back", 64, 8, [](int, int) { return Argb(255, 30, 30, 30); });
    folder.Write("Textures/UI/health_bar_green", 64, 8, [](int, int) { return Argb(255, 40, 200, 60); });
    folder.Write("Textures/UI/health_bar_red", 64, 8, [](int, int) { return Argb(255, 210, 40, 40); });
    // The shaft fills rows 3 and 4 over the full width and is tested first, so it also runs
    // through the grey head in columns 41 to 47. The rest is clear.
    folder.Write("Textures/Projectiles/arrow", 48, 8, [](int x, int y) {
        return y >= 3 && y <= 4 ? Argb(255, 120, 80, 40) : (x > 40 ? Argb(255, 200, 200, 200) : Argb(0, 0, 0, 0));
    });
    // Background layers: the farthest an opaque sky, the nearer ones hills with clear sky above.
    const char* layers[] = {"Layer1/near", "Layer2/far", "Layer3/faraway", "Layer4/farfaraway"};
    for (int layer = 0; layer < 4; ++layer) {
        for (int n = 1; n <= 6; ++n) {
            folder.Write(fmt::format("Textures/Background/{}{}", layers[layer], n), 640, 360, [layer, n](int x, int y) {
                if (layer == 3) return Argb(255, 90 + y / 8, 140 + y / 8, 220);
                // The mean ridge is at row 270 for layer 0, 216 for layer 1 and 162 for layer 2,
                // give or take 24, so farther hills rise higher and show above the nearer ones.
                // The n * 97 term shifts the wave, giving each tile of a layer its own outline.
                const float ridge = 360.0f * (0.75f - 0.15f * static_cast<float>(layer)) +
                                    24.0f * std::sin(static_cast<float>(x + n * 97) * 0.02f);
                if (static_cast<float>(y) < ridge) return Argb(0, 0, 0, 0);
                return Argb(255, 60 + layer * 30, 110 + layer * 25, 60 + layer * 20);
            });
        }
    }
    // An opaque border 8 pixels wide round a slightly transparent middle, so that a stretched
    // button needs both solid and blended drawing.
    folder.Write("Textures/UI/button", 64, 64, [](int x, int y) {
        const bool edge = x < 8 || y < 8 || x >= 56 || y >= 56;
        return edge ? Argb(255, 240, 200, 80) : Argb(230, 120, 70, 30);
    });
    folder.Write("Textures/UI/top_bar", 64, 32, [](int, int y) { return Argb(200, 20, 20, 40 + y); });
}

// A crowded battle as the renderer sees it: 400-odd sprites (four parallax layers of six
// tiles, 120 walking units with two-part health bars, 40 flying arrows), 40 arrow trails, 60
// particle effects, 30 floating gold texts, and a screen UI of bars, buttons, cooldown sweeps and
// 20 texts, on a 1280 x 720 frame through the software renderer.
class CrowdedBattle {
public:
    // The order matters: the pictures must be on disk and the root set before anything is loaded,
    // and the preparation budget must be settled before the first Render(). With `warm` false no
    // frame is drawn here, which leaves the loading to the caller's first Render().
    CrowdedBattle(bool preparedCopies, bool warm) {
        RegisterPresentationComponents();
        WritePictures(folder_);
        engine_.resources().SetRoot(folder_.root());
        renderer_ = SdlRenderer::CreateOffscreen(1280, 720);
        // With no pixels allowed per frame the painter never gets to prepare a copy.
        if (!preparedCopies) renderer_->painter().SetPreparePixelsPerFrame(0);
        Build();
        // Leaves drawing to the explicit Render() calls, so Frame() is used for its updates only.
        engine_.SetRenderBackend(nullptr);
        engine_.Frame(1.0f / 60.0f);  // lays out the UI
        if (warm) {
            // Gets picture loading and copy preparation done before a benchmark starts its clock.
            for (int i = 0; i < 3; ++i) renderer_->Render(engine_);
        }
    }

    // Moves the objects directly, without Engine::Frame(), so only what is changed here differs
    // from one drawn frame to the next. Every call stands for 1/60 s, whatever the real time
    // between calls.
    void Advance() {
        // Units walk a little, effects and trails move on, as between two real frames.
        for (size_t i = 0; i < units_.size(); ++i) {
            Transform& t = units_[i]->transform();
            Vector3 p = t.position();
            p.x += (i % 2 == 0 ? 0.013f : -0.013f);
            // With an orthographic size of 5 and a 16:9 picture the view reaches about 8.9 units
            // to each side, so a unit changes sides just out of view and the crowd never thins
            // out.
            if (p.x > 9.0f) p.x = -9.0f;
            if (p.x < -9.0f) p.x = 9.0f;
            t.SetPosition(p);
        }
        for (ParticleSystem* effect : effects_) {
            effect->Advance(1.0f / 60.0f);
            // One-shot effects are started again as they end, which keeps the particle load steady
            // over a long run.
            if (!effect->isAlive()) effect->Play();
        }
        time_ += 1.0 / 60.0;
        // The engine's clock is set by hand because Frame() is not called here; it has to agree
        // with the time passed to Record() below.
        engine_.time().time = time_;
        for (TrailRenderer* trail : trails_) {
            Transform& t = trail->transform();
            Vector3 p = t.position();
            p.x += 0.05f;
            if (p.x > 9.0f) {
                p.x = -9.0f;
                // Without this the trail would join the old and new positions with a streak across
                // the whole screen.
                trail->Clear();
            }
            t.SetPosition(p);
            trail->Record(time_);
        }
    }

    void Render() { renderer_->Render(engine_); }
    SdlRenderer& renderer() { return *renderer_; }

private:
    // The position is relative to `parent`, or to the world when there is none. Callers adjust
    // scale, pivot and order through the returned reference.
    SpriteRenderer& Sprite(const std::string& picture, Vector3 position, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(picture, parent);
        object->transform().SetLocalPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetSprite(picture);
        return *sprite;
    }

    void Build() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(5);

        const char* layers[] = {"Layer1/near", "Layer2/far", "Layer3/faraway", "Layer4/farfaraway"};
        for (int layer = 0; layer < 4; ++layer) {
            for (int n = 1; n <= 6; ++n) {
                // Side by side along the field; a tile is 12.8 x 7.2 units at two pictures per unit.
                SpriteRenderer& tile = Sprite(fmt::format("Textures/Background/{}{}", layers[layer], n),
                                              {-19.2f + 12.8f * static_cast<float>(n - 1), 1.4f, 10.0f + layer});
                // A 640 x 360 picture at 50 pixels per unit is 12.8 x 7.2 units. The width equals
                // the spacing of the tile centres, so the tiles meet without gaps.
                tile.SetPixelsPerUnit(50);
            }
        }

        // The fixed seed makes the same scene each time. Units and arrows draw from this one
        // sequence, so an added or moved draw shifts everything placed after it.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(-9.0f, 9.0f);
        std::uniform_real_distribution<float> height(-4.0f, -1.5f);
        for (int i = 0; i < 120; ++i) {
            const float y = height(rng);
            GameObject* unit = GameObject::Create("Unit");
            unit->transform().SetPosition({across(rng), y, y});  // lower units in front
            // Mirrors the odd units, the ones that Advance() moves to the left. The scale also
            // applies to their children.
            if (i % 2 == 1) unit->transform().SetLocalScale({-1, 1, 1});
            SpriteRenderer& body =
                Sprite(fmt::format("Textures/Units/Sword/walk_{}", i % 4), {0, 0.8f, 0}, &unit->transform());
            body.SetPixelsPerUnit(140);
            SpriteRenderer& back = Sprite("Textures/UI/health_bar_back", {0, 1.9f, 0}, &unit->transform());
            // The back has order 1 and the fill order 2, so the fill is drawn over it although
            // both are at the same depth.
            back.SetSortingOrder(1);
            SpriteRenderer& fill = Sprite(i % 2 == 0 ? "Textures/UI/health_bar_green" : "Textures/UI/health_bar_red",
                                          {-0.32f, 1.9f, 0}, &unit->transform());
            // With the pivot on the left edge, scaling x shortens the bar from its right end and
            // leaves the start in place.
            fill.SetPivot({0, 0.5f});
            fill.SetSortingOrder(2);
            // i % 7 runs from 0 to 6, giving fills from 0.3 to 1.0; for i = 3 it is 0.3 + 0.7 * 3
            // / 6 = 0.65.
            fill.transform().SetLocalScale({0.3f + 0.7f * static_cast<float>(i % 7) / 6.0f, 1, 1});
            units_.push_back(unit);

            if (i < 60) {
                GameObject* effect = GameObject::Create("Effect", &unit->transform());
                effect->transform().SetLocalPosition({0, 0.6f, 0});
                auto* particles = effect->AddComponent<ParticleSystem>();
                // Boosters and miners' dig speed on many units, a few strikes landing, the sun beams.
                const char* kind = i < 30   ? "Booster"
                                   : i < 46 ? "DigSpeed"
                                   : i < 56 ? "GiantStrike"
                                   : i < 58 ? "BossStrike"
                                            : "SunBeam";
                particles->SetEffect(kind);
                // Booster, DigSpeed and the two SunBeam effects loop. The 12 strikes, i from 46 to
                // 57, play once and rely on Advance() to restart them.
                particles->SetLoop(i < 46 || i >= 58);
                particles->SetDuration(1.0f);
                particles->SetStartLifetime(0.8f);
                particles->Play();
                // Starts the effects at 16 different ages, from 0 to 0.75 s, so that they do not
                // all emit and fade in step.
                particles->Advance(0.05f * static_cast<float>(i % 16));
                effects_.push_back(particles);
            }
            if (i < 30) {
                GameObject* gold = GameObject::Create("Gold", &unit->transform());
                gold->transform().SetLocalPosition({0, 2.3f, 0});
                auto* text = gold->AddComponent<TextMesh>();
                // Cycles through +25, +50, +75 and +100, so several different strings have to be
                // drawn.
                text->SetText(fmt::format("+{}", 25 * (1 + i % 4)));
                text->SetColor({1, 0.85f, 0.2f, 1});
                text->SetCharacterSize(0.2f);
            }
        }
        for (int i = 0; i < 40; ++i) {
            GameObject* arrow = GameObject::Create("Arrow");
            arrow->transform().SetPosition({across(rng), 1.0f + static_cast<float>(i % 5) * 0.5f, -1.0f});
            // Tilts run from -20 to 20 degrees in steps of 5, so most arrows need rotated drawing
            // and every ninth lies level.
            arrow->transform().SetLocalEulerAngles({0, 0, -20.0f + static_cast<float>(i % 9) * 5.0f});
            SpriteRenderer& sprite = Sprite("Textures/Projectiles/arrow", {0, 0, 0}, &arrow->transform());
            sprite.SetSortingOrder(3);
            auto* trail = arrow->AddComponent<TrailRenderer>();
            trail->SetTime(0.3f);
            // No point is dropped for lying too close to the one before, so the trail's length in
            // points follows from the recording rate.
            trail->SetMinVertexDistance(0.0f);
            trail->SetStartWidth(0.06f);
            trail->SetStartColor({1, 1, 1, 0.8f});
            // Lays down 12 points with times from -0.3 to -0.025, all before the scene's clock
            // starts at 0. The trails therefore have a body in the very first frame instead of
            // growing during the measurement.
            for (int k = 0; k < 12; ++k) {
                arrow->transform().SetPosition(arrow->transform().position() + Vector3{0.05f, 0.01f, 0});
                trail->Record(-0.3 + 0.025 * k);
            }
            trails_.push_back(trail);
        }

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // Every panel is a direct child of the canvas, including those laid over another, so
        // positions are always given in canvas terms. The captured references are valid only
        // inside Build().
        auto panel = [&](const std::string& picture, Vector2 size, Vector2 position, ImageType type) -> GameObject& {
            GameObject* object = GameObject::Create("Panel", &canvas->transform());
            auto* rect = object->AddComponent<RectTransform>();
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            auto* image = object->AddComponent<Image>();
            image->SetSprite(picture);
            image->SetType(type);
            return *object;
        };
        // Copies the parent's size so that the centred text is centred on the panel. The parent
        // must already have a RectTransform, since the result of the lookup is used unchecked.
        auto label = [&](GameObject& parent, const std::string& words, int size) {
            GameObject* object = GameObject::Create("Label", &parent.transform());
            object->AddComponent<RectTransform>()->SetSizeDelta(parent.GetComponent<RectTransform>()->sizeDelta());
            auto* text = object->AddComponent<Text>();
            text->SetText(words);
            text->SetFontSize(size);
            text->SetColor(Color::white());
            text->SetAlignment(TextAnchor::MiddleCenter);
        };
        // Measured from the middle of a 720-pixel-high screen, 325 + 70 / 2 = 360 puts the bar
        // right against the top edge.
        GameObject& bar = panel("Textures/UI/top_bar", {1280, 70}, {0, 325}, ImageType::Sliced);
        label(bar, "Gold 12,345", 28);
        for (int i = 0; i < 4; ++i) {
            GameObject& stat = panel("", {150, 40}, {-450.0f + 300.0f * static_cast<float>(i), 325}, ImageType::Simple);
            stat.GetComponent<Image>()->SetColor({0, 0, 0, 0.3f});
            label(stat, fmt::format("Wave {}", i + 1), 20);
        }
        static const char* names[] = {"Sword", "Archer", "Spear", "Giant", "Wizard", "Healer"};
        for (int i = 0; i < 6; ++i) {
            GameObject& button = panel("Textures/UI/button", {140, 90},
                                       {-450.0f + 180.0f * static_cast<float>(i), -300}, ImageType::Sliced);
            label(button, names[i], 22);
            // Has the same size and place as the button and is created after it and its label, to
            // shade them like a cooldown.
            GameObject& sweep =
                panel("", {140, 90}, {-450.0f + 180.0f * static_cast<float>(i), -300}, ImageType::Filled);
            auto* image = sweep.GetComponent<Image>();
            image->SetColor({0, 0, 0, 0.5f});
            // The six sweeps are filled from 0.15 to 0.90, so none is empty or full and each has a
            // partial shape to draw.
            image->SetFillAmount(0.15f * static_cast<float>(i + 1));
            label(sweep, fmt::format("{}", 100 * (i + 1)), 18);
        }
        GameObject& title = panel("", {300, 60}, {0, 200}, ImageType::Simple);
        title.GetComponent<Image>()->SetColor({0, 0, 0, 0.35f});
        label(title, "Level 12", 36);
        GameObject& goal = panel("", {300, 40}, {0, 150}, ImageType::Simple);
        goal.GetComponent<Image>()->SetColor({0, 0, 0, 0.35f});
        label(goal, "Defend the Wonder", 24);
        for (int i = 0; i < 2; ++i) {
            GameObject& hint =
                panel("", {200, 30}, {-500.0f + 1000.0f * static_cast<float>(i), 250}, ImageType::Simple);
            hint.GetComponent<Image>()->SetColor({0, 0, 0, 0.4f});
            label(hint, i == 0 ? "Booster x2" : "Skill ready", 16);
        }
    }

    // Declared first and so destroyed last: the folder outlives the engine and the renderer that
    // read from it.
    PictureFolder folder_;
    Engine engine_;
    std::unique_ptr<SdlRenderer> renderer_;
    // These three lists only point at objects made in Build(), for Advance() to move; they delete
    // nothing.
    std::vector<GameObject*> units_;
    std::vector<ParticleSystem*> effects_;
    std::vector<TrailRenderer*> trails_;
    // Scene time in seconds, used for the engine's clock and the trail points; it must not run
    // backwards.
    double time_ = 0.0;
};

// Call it after the timing loop, as it reads the statistics as they stand then. Prepared bytes are
// divided by 2^20, but pixel counts by a plain million.
void Report(benchmark::State& state, SdlRenderer& renderer) {
    const auto& stats = renderer.painter().stats();
    state.counters["prepared_copies"] = static_cast<double>(stats.preparedCopies);
    state.counters["prepared_MB"] = static_cast<double>(stats.preparedBytes) / (1 << 20);
    state.counters["blended_Mpx"] = static_cast<double>(stats.blendedPixels) / 1e6;
    state.counters["copied_Mpx"] = static_cast<double>(stats.copiedPixels) / 1e6;
    state.counters["sdl_blits"] = stats.directDraws;
    state.counters["geometry_draws"] = stats.geometryDraws;
}

// The frame as the game draws it, again and again: pictures loaded, copies prepared. Set
// WONDERWAR_BENCH_FRAME to a file name to see the frame as a PNG.
void BM_CrowdedFrame(benchmark::State& state) {
    CrowdedBattle battle(true, true);
    for (auto _ : state) {
        state.PauseTiming();
        // Paused, so moving units, particles and trails is not counted as drawing time.
        battle.Advance();
        state.ResumeTiming();
        battle.Render();
    }
    // Written after the loop, so saving the file does not affect the timing.
    if (const char* file = std::getenv("WONDERWAR_BENCH_FRAME")) battle.renderer().SaveFramePng(file);
    Report(state, battle.renderer());
}
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The first frame of a battle: every picture loaded and every copy prepared on the way.
void BM_FirstCrowdedFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh battle is needed every time, because a second Render() of the same one would
        // find its pictures already loaded. Writing the pictures and building the scene stay
        // outside the clock.
        auto battle = std::make_unique<CrowdedBattle>(true, false);
        state.ResumeTiming();
        battle->Render();
        state.PauseTiming();
        // Destroyed while paused, since this also deletes the picture folder from disk.
        battle.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because the library otherwise chooses it from measured time alone, which
// leaves out the long paused setup of each iteration.
BENCHMARK(BM_FirstCrowdedFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same frame with every picture blitted by SDL itself (no prepared copies), to show what the
// copies save.
void BM_CrowdedFrameThroughSdlBlits(benchmark::State& state) {
    // Differs from BM_CrowdedFrame only in the first argument; the scene, warm-up and loop must
    // stay alike for the comparison to hold.
    CrowdedBattle battle(false, true);
    for (auto _ : state) {
        state.PauseTiming();
        battle.Advance();
        state.ResumeTiming();
        battle.Render();
    }
    Report(state, battle.renderer());
}
BENCHMARK(BM_CrowdedFrameThroughSdlBlits)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
