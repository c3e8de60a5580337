#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "GameScenes.h"
#include "vocabulary/LevelMode.h"
#include "game/assets/AssetCheck.h"
#include "game/battle/BattleOverlay.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleSession.h"
#include "game/battle/BattleStage.h"
#include "game/battle/PlayerBot.h"
#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/OfflineAdService.h"
#include "services/AudioManager.h"
#include "services/AudioPlayer.h"
#include "services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::BattleSession;
using game::PlayerBot;
using app::CommandLine;

// A frame longer than this (a stall, a dragged window) is played as this long, so the battle
// never jumps ahead further than a tenth of a second at once.
constexpr float kLongestFrame = 0.1f;
constexpr double kResultSeconds = 4.0;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr double kHeadlessProgressEvery = 10.0;
constexpr double kHeadlessMaxSeconds = 900.0;

struct Settings {
    std::optional<std::int32_t> level;
    std::optional<std::uint32_t> seed;
    bool headless = false;
};

std::uint32_t SeedOf(const Settings& settings) {
    if (settings.seed) return *settings.seed;
    return std::random_device{}();
}

// The one long-lived sound object; start-up loads the clips it plays.
void StartAudio(platform::Engine& engine) {
    platform::GameObject* object = platform::GameObject::Create("AudioPlayer");
    object->AddComponent<game::AudioPlayer>();
    engine.DontDestroyOnLoad(object);
}

// Frames of the launch screen until the battle scene has loaded. False when the game is to end
// here: start-up failed and the player quit, or the window was closed.
bool Launch(platform::Engine& engine, GameScenes& scenes, const std::function<std::optional<float>()>& nextFrame) {
    std::string reported;
    while (!scenes.battle()) {
        if (scenes.battleError()) std::rethrow_exception(scenes.battleError());
        const std::string failure = scenes.launchFailure();
        if (!failure.empty() && reported.empty()) {
            reported = failure;
            fmt::print(stderr, "wonderwar: the game could not start: {}\n", failure);
        }
        if (scenes.quitRequested()) return false;
        const std::optional<float> delta = nextFrame();
        if (!delta) return false;
        engine.Frame(*delta);
    }
    return true;
}

// The display's refresh period; vsync usually paces the loop already, this keeps a renderer
// without it from spinning.
double FramePeriod(const platform::SdlWindow& window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60.0;
}

int PlayWindowed(platform::SdlWindow& window, const Settings& settings) {
    platform::SdlAudioBackend audio;
    if (audio.silent()) CommandLine::ErrorLine("no sound device: playing without sound");
    // Declared after the backends it uses, so it is gone before them.
    platform::Engine engine;
    engine.SetRenderBackend(&window.renderBackend());
    engine.SetAudioBackend(&audio);
    platform::SdlInput input(&window);
    // Below every screen: Esc leaves the game when no screen or dialog takes it.
    platform::KeyRouter::Instance().SetFallback([&input](platform::KeyCode key) {
        if (key != platform::KeyCode::Escape) return false;
        input.RequestQuit();
        return true;
    });

    StartAudio(engine);
    const std::uint32_t seed = SeedOf(settings);
    platform::Random::InitState(seed);
    {
        GameScenes scenes(engine, GameScenes::Options{.level = settings.level});
        const double launchPeriod = FramePeriod(window);
        Clock::time_point frameStart = Clock::now();
        const bool launched = Launch(engine, scenes, [&]() -> std::optional<float> {
            const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
            if (spent < launchPeriod) SDL_Delay(static_cast<Uint32>((launchPeriod - spent) * 1000.0));
            input.Pump();
            if (input.quitRequested()) return std::nullopt;
            const Clock::time_point now = Clock::now();
            const float delta = std::min(std::chrono::duration<float>(now - frameStart).count(), kLongestFrame);
            frameStart = now;
            return delta;
        });
        if (!launched) {
            engine.SetRenderBackend(nullptr);
            engine.SetAudioBackend(nullptr);
            return scenes.launchFailure().empty() ? 0 : CommandLine::kFailed;
        }
        BattleSession& session = scenes.battle()->session;
        PlayerBot& bot = scenes.battle()->bot;
        platform::Log::Debug().info("battle: level {} ({}), seed {}", session.Level(),
                                    engine::ToString(session.Mode()), seed);

        const double period = FramePeriod(window);
        double resultShown = -1.0;
        Clock::time_point last = Clock::now();
        for (;;) {
            input.Pump();
            if (input.quitRequested()) break;
            const Clock::time_point now = Clock::now();
            const float delta = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
            last = now;
            if (!session.Finished()) {
                session.Step(delta);
                bot.Update();
                if (session.Finished()) {
                    // The field stands still under the result; the camera can still be panned.
                    platform::Time::SetTimeScale(0.0f);
                    resultShown = 0.0;
                    fmt::print("Level {} ({}): {} after {:.0f} s of battle\n", session.Level(),
                               engine::ToString(session.Mode()), game::BattleOverlay::ResultLine(session), session.BattleTime());
                    std::fflush(stdout);
                }
            } else {
                engine.Frame(delta);
                resultShown += delta;
                if (resultShown >= kResultSeconds) break;
            }
            const double spent = std::chrono::duration<double>(Clock::now() - now).count();
            if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
        }
        if (!session.Finished()) fmt::print("Level {}: left after {:.0f} s of battle\n", session.Level(), session.BattleTime());
    }
    platform::KeyRouter::Instance().Clear();
    engine.SetRenderBackend(nullptr);
    engine.SetAudioBackend(nullptr);
    game::ServiceLocator::Clear();
    return 0;
}

// The battle the window would show, played as fast as it goes with progress on standard error.
int PlayHeadless(const Settings& settings) {
    platform::Engine engine;
    const std::uint32_t seed = SeedOf(settings);
    platform::Random::InitState(seed);
    {
        GameScenes scenes(engine, GameScenes::Options{.level = settings.level, .stage = false});
        // Without a screen nobody can press Quit: a start-up that failed ends the run at once.
        if (!Launch(engine, scenes, [&]() -> std::optional<float> {
                if (!scenes.launchFailure().empty()) return std::nullopt;
                return kHeadlessFrame;
            })) {
            return CommandLine::kFailed;
        }
        BattleSession& session = scenes.battle()->session;
        PlayerBot& bot = scenes.battle()->bot;
        const Clock::time_point started = Clock::now();
        const auto maxFrames = static_cast<std::int64_t>(std::ceil(kHeadlessMaxSeconds / kHeadlessFrame - 1e-6));
        const auto progressFrames = static_cast<std::int64_t>(std::llround(kHeadlessProgressEvery / kHeadlessFrame));
        while (!session.Finished() && session.Frames() < maxFrames) {
            session.Step(kHeadlessFrame);
            bot.Update();
            if (session.Frames() % progressFrames == 0) CommandLine::ErrorLine(game::BattleReport::ProgressLine(session));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - started).count();
        fmt::print("{}", game::BattleReport::Summary(session, seed, PlayerBot::ToString(bot.GetAutopilot()), wall));
    }
    game::ServiceLocator::Clear();
    return 0;
}

// The window's reason for not opening goes to the debug log: the player is told in one line.
std::unique_ptr<platform::SdlWindow> OpenWindow() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Without a display server to talk to, probing SDL's drivers only prints their complaints.
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        platform::Log::Debug().info("video: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    std::string why;
    std::unique_ptr<platform::SdlWindow> window;
    {
        auto& errors = platform::Log::Error();
        const auto sinks = errors.sinks();
        errors.sinks() = {std::make_shared<platform::CapturingSink>()};
        window = platform::SdlWindow::Open(platform::SdlWindowSettings{}, &why);
        errors.sinks() = sinks;
    }
    // Where no real driver works SDL settles for a window nobody can see; that is no display
    // unless the driver was asked for by name.
    const char* driver = window ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(asked && std::string_view(asked).find(driver) != std::string_view::npos)) {
        why = fmt::format("only SDL's {} video driver is available", driver);
        window.reset();
    }
    if (!window) platform::Log::Debug().info("video: {}", why);
    return window;
}

int Play(const Settings& settings, const CommandLine& cli) {
    try {
        if (!settings.headless) {
            if (std::unique_ptr<platform::SdlWindow> window = OpenWindow()) return PlayWindowed(*window, settings);
            CommandLine::ErrorLine("no display: playing the battle headless");
        }
        return PlayHeadless(settings);
    } catch (const std::exception& e) {
        cli.Error(e.what());
        game::ServiceLocator::Clear();
        return CommandLine::kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{fmt::format("Wonder War {}: a side-view army battle game. Opens a window and plays a battle of the "
                             "player's current level, the player's side led by the balanced autopilot; drag, the "
                             "arrow keys or the wheel pan the view, F11 toggles fullscreen, Esc quits. Without a "
                             "display the battle is played headless with its progress on standard error.",
                             platform::Application::version())};
    CommandLine cli(app, "wonderwar");
    bool checkAssets = false;
    Settings settings;
    app.add_flag("--check-assets", checkAssets,
                 "List every resource that the game data refers to but that is missing or cannot be loaded, then "
                 "exit (status 1 when there is any)");
    app.add_option("--level", settings.level,
                   "Play this level (1 to 120) instead of the current one; the saved progress is left as it is")
        ->check(CLI::Range(1, 120));
    app.add_option("--seed", settings.seed, "Seed of the battle's random numbers (default: a new one each run)");
    app.add_flag("--headless", settings.headless, "Play the battle without a window even where there is a display");
    std::string ads;
    app.add_option("--ads", ads,
                   "Test setting for video ads, which the desktop otherwise never has: grant (every video is "
                   "watched to its end) or decline (every video fails), one frame after it is shown")
        ->check(CLI::IsMember({"grant", "decline"}));
    if (const std::optional<int> done = cli.Parse(argc, argv)) return *done;
    if (const auto outcome = game::OfflineAdService::ParseOutcome(ads)) {
        game::AdNetwork::Use(std::make_shared<game::OfflineAdService>(*outcome));
    }
    if (checkAssets) {
        try {
            platform::Engine engine;
            return cli.Finish(game::AssetCheck::Run().Print());
        } catch (const std::exception& e) {
            // A long list fills the output's buffer before the end, so a full disk throws here.
            cli.Error(e.what());
            return cli.Finish(CommandLine::kFailed);
        }
    }
    return cli.Finish(Play(settings, cli));
}
