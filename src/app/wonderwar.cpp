#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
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
#include "game/monetisation/ScriptedIapManager.h"
#include "services/AudioManager.h"
#include "services/AudioPlayer.h"
#include "services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptError.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/storage/TemporaryDataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::BattleSession;
using game::PlayerBot;
using app::CommandLine;

constexpr int kScriptFailed = 3;
constexpr int kOffscreenWidth = 1280;
constexpr int kOffscreenHeight = 720;
constexpr float kOffscreenFrame = 1.0f / 60.0f;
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
    bool offscreen = false;
    std::string script;
    std::string record;
    std::string screenshotDir = "screenshots";
    std::string dataDir;
    // Leads the player's side: the battle is watched, and the game ends a few seconds after it.
    std::optional<PlayerBot::Autopilot> autopilot;
    bool debugControls = false;
    std::optional<game::ScriptedIapManager::Outcome> purchases;
};

GameScenes::Options ScenesFor(const Settings& settings, bool stage) {
    return GameScenes::Options{
        .level = settings.level,
        .stage = stage,
        .autopilot = settings.autopilot,
        .debugControls = settings.debugControls,
        .purchases = settings.purchases};
}

std::uint32_t SeedOf(const Settings& settings) {
    if (settings.seed) return *settings.seed;
    // An offscreen run is to play the same each time.
    if (settings.offscreen) return 1;
    return std::random_device{}();
}

// Below every screen: Esc leaves the game when no screen or dialog takes it.
void QuitOnEscape(platform::SdlInput& input) {
    platform::KeyRouter::Instance().SetFallback([&input](platform::KeyCode key) {
        if (key != platform::KeyCode::Escape) return false;
        input.RequestQuit();
        return true;
    });
}

// A watched battle a frame at a time, however the frames are paced: the autopilot leads the
// player's side, and a few seconds after the result the game is over.
class BattleFlow final {
public:
    BattleFlow(game::LevelScene& battle, std::uint32_t seed) : battle_(battle) {
        platform::Log::Debug().info("battle: level {} ({}), seed {}", battle_.Session().Level(),
                                    engine::ToString(battle_.Session().Mode()), seed);
    }
    BattleFlow(const BattleFlow&) = delete;
    BattleFlow& operator=(const BattleFlow&) = delete;

    // One frame of `delta` seconds; false once the game is over.
    bool Advance(float delta) {
        const BattleSession& session = battle_.Session();
        if (session.Finished()) {
            battle_.Frame(delta);
            resultShown_ += delta;
            return resultShown_ < kResultSeconds;
        }
        battle_.Frame(delta);
        if (session.Finished()) {
            // The field stands still under the result; the camera can still be panned.
            platform::Time::SetTimeScale(0.0f);
            resultShown_ = 0.0;
            fmt::print("Level {} ({}): {} after {:.0f} s of battle\n", session.Level(),
                       engine::ToString(session.Mode()), game::BattleOverlay::ResultLine(session), session.BattleTime());
            std::fflush(stdout);
        }
        return true;
    }

    // Says so when the player leaves before the end.
    void Leave() const {
        const BattleSession& session = battle_.Session();
        if (!session.Finished()) fmt::print("Level {}: left after {:.0f} s of battle\n", session.Level(), session.BattleTime());
    }

private:
    game::LevelScene& battle_;
    double resultShown_ = 0.0;
};

// The one long-lived sound object; start-up loads the clips it plays.
void StartAudio(platform::Engine& engine) {
    platform::GameObject* object = platform::GameObject::Create("AudioPlayer");
    object->AddComponent<game::AudioPlayer>();
    engine.DontDestroyOnLoad(object);
}

// One frame of the launch screen. False when the game is to end here: start-up failed and the
// player quit, or the window was closed.
bool LaunchFrame(platform::Engine& engine, GameScenes& scenes, const std::function<std::optional<float>()>& nextFrame,
                 std::string& reported) {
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
    return true;
}

// Frames of the launch screen until the menu or the battle scene has loaded; false as
// LaunchFrame says.
bool Launch(platform::Engine& engine, GameScenes& scenes, const std::function<std::optional<float>()>& nextFrame) {
    std::string reported;
    while (!scenes.launched()) {
        if (!LaunchFrame(engine, scenes, nextFrame, reported)) return false;
    }
    return true;
}

// The launch screen, then the menu and the battles, one frame each time `nextFrame` gives one,
// until the game is over or `nextFrame` gives none. A person plays on from battle to battle; a
// watched battle ends the game a few seconds after its result. Frames are run by
// platform::MainLoop, which in a browser page hands them to the browser and does not return.
void PlayScenes(platform::Engine& engine, GameScenes& scenes, std::uint32_t seed,
                const std::function<std::optional<float>()>& nextFrame) {
    std::string reported;
    std::optional<BattleFlow> flow;
    platform::MainLoop::Run([&]() -> bool {
        if (!scenes.launched()) return LaunchFrame(engine, scenes, nextFrame, reported);
        if (!flow && scenes.battle() && scenes.battle()->Watched()) flow.emplace(*scenes.battle(), seed);
        const std::optional<float> delta = nextFrame();
        if (flow) {
            if (delta && flow->Advance(*delta)) return true;
            flow->Leave();
            return false;
        }
        if (!delta) return false;
        scenes.Frame(*delta);
        return !scenes.quitRequested();
    });
}

// The display's refresh period; vsync usually paces the loop already, this keeps a renderer
// without it from spinning.
double FramePeriod(const platform::SdlWindow& window) {
    if (platform::MainLoop::BrowserPaced()) return 0.0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60.0;
}

int PlayWindowed(platform::SdlWindow& window, const Settings& settings, platform::InputRecorder* recorder) {
    platform::SdlAudioBackend audio;
    if (audio.silent()) CommandLine::ErrorLine("no sound device: playing without sound");
    // Declared after the backends it uses, so it is gone before them.
    platform::Engine engine;
    engine.SetRenderBackend(&window.renderBackend());
    engine.SetAudioBackend(&audio);
    platform::SdlInput input(&window);
    QuitOnEscape(input);
    if (recorder) input.SetObserver([recorder](const SDL_Event& event) { recorder->Observe(event); });

    StartAudio(engine);
    const std::uint32_t seed = SeedOf(settings);
    platform::Random::InitState(seed);
    int status = 0;
    {
        GameScenes scenes(engine, ScenesFor(settings, true));
        input.SetOnFocusChanged([&scenes](bool focused) { scenes.OnFocusChanged(focused); });
        // A recorded session steps at the offscreen frame, so that the record plays it again exactly.
        const double period = recorder ? std::max<double>(FramePeriod(window), kOffscreenFrame) : FramePeriod(window);
        Clock::time_point last = Clock::now();
        // Paces one frame and reads its input; empty once the player has closed the window.
        const auto nextFrame = [&]() -> std::optional<float> {
            const double spent = std::chrono::duration<double>(Clock::now() - last).count();
            if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
            if (recorder) recorder->BeginFrame();
            input.Pump();
            if (input.quitRequested()) return std::nullopt;
            const Clock::time_point now = Clock::now();
            const float delta =
                recorder ? kOffscreenFrame : std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
            last = now;
            return delta;
        };
        if (recorder) {
            recorder->Note(fmt::format("seed {0}: play it with --offscreen --seed {0} --script FILE (and --data-dir "
                                       "with a copy of the saved progress it was played with)",
                                       seed));
        }
        PlayScenes(engine, scenes, seed, nextFrame);
        if (recorder) recorder->Finish();
        if (!scenes.launchFailure().empty()) status = CommandLine::kFailed;
    }
    platform::KeyRouter::Instance().Clear();
    engine.SetRenderBackend(nullptr);
    engine.SetAudioBackend(nullptr);
    game::ServiceLocator::Clear();
    return status;
}

// The game drawn in software into a frame of its own, at a fixed 1/60 s a frame, with its
// input from the script when there is one: no display, no sound, the same run every time.
int PlayOffscreen(const Settings& settings) {
    std::optional<platform::InputScript> script;
    if (!settings.script.empty()) script = platform::InputScript::Load(settings.script);
    const std::filesystem::path pictures = settings.screenshotDir;
    // Declared before the engine, so the frame outlives every object drawn into it.
    const std::unique_ptr<platform::SdlRenderer> renderer =
        platform::SdlRenderer::CreateOffscreen(kOffscreenWidth, kOffscreenHeight);
    platform::Engine engine;
    engine.SetRenderBackend(renderer.get());
    platform::SdlInput input;
    QuitOnEscape(input);

    StartAudio(engine);
    const std::uint32_t seed = SeedOf(settings);
    platform::Random::InitState(seed);
    int status = 0;
    {
        GameScenes scenes(engine, ScenesFor(settings, true));
        std::optional<platform::InputScriptPlayer> player;
        if (script) {
            player.emplace(std::move(*script),
                           platform::InputScriptPlayer::Hooks{
                               .deliver = [&input](const SDL_Event& event) { input.Handle(event); },
                               .screenshot =
                                   [&renderer, &pictures](const std::string& name) {
                                       std::filesystem::create_directories(pictures);
                                       const std::filesystem::path file = pictures / (name + ".png");
                                       if (!renderer->SaveFramePng(file)) {
                                           throw std::runtime_error(fmt::format("cannot write {}", file.string()));
                                       }
                                   },
                               .quit = [&input] { input.RequestQuit(); }});
        }
        const auto nextFrame = [&]() -> std::optional<float> {
            input.Pump();
            if (player) player->Frame();
            if (input.quitRequested()) return std::nullopt;
            return kOffscreenFrame;
        };
        PlayScenes(engine, scenes, seed, nextFrame);
        if (!scenes.launchFailure().empty()) status = CommandLine::kFailed;
    }
    platform::KeyRouter::Instance().Clear();
    engine.SetRenderBackend(nullptr);
    game::ServiceLocator::Clear();
    return status;
}

// The battle the window would show, played as fast as it goes with progress on standard error.
int PlayHeadless(const Settings& settings) {
    platform::Engine engine;
    const std::uint32_t seed = SeedOf(settings);
    platform::Random::InitState(seed);
    {
        // Nobody is at the controls of a headless battle: an autopilot always leads it.
        Settings watched = settings;
        if (!watched.autopilot) watched.autopilot = PlayerBot::Autopilot::Balanced;
        GameScenes scenes(engine, ScenesFor(watched, false));
        // Without a screen nobody can press Quit: a start-up that failed ends the run at once.
        if (!Launch(engine, scenes, [&]() -> std::optional<float> {
                if (!scenes.launchFailure().empty()) return std::nullopt;
                return kHeadlessFrame;
            })) {
            return CommandLine::kFailed;
        }
        game::LevelScene& battle = *scenes.battle();
        const BattleSession& session = battle.Session();
        PlayerBot& bot = *battle.Bot();
        const Clock::time_point started = Clock::now();
        const auto maxFrames = static_cast<std::int64_t>(std::ceil(kHeadlessMaxSeconds / kHeadlessFrame - 1e-6));
        const auto progressFrames = static_cast<std::int64_t>(std::llround(kHeadlessProgressEvery / kHeadlessFrame));
        while (!session.Finished() && session.Frames() < maxFrames) {
            battle.Frame(kHeadlessFrame);
            if (session.Frames() % progressFrames == 0) CommandLine::ErrorLine(game::BattleReport::ProgressLine(session));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - started).count();
        fmt::print("{}", game::BattleReport::Summary(session, seed, PlayerBot::ToString(bot.GetAutopilot()), wall));
    }
    game::ServiceLocator::Clear();
    return 0;
}

// The installed icon (<prefix>/share/icons/... beside <prefix>/bin), else the build tree's.
std::filesystem::path GameIcon() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed =
            program.parent_path().parent_path() / "share/icons/hicolor/256x256/apps/wonderwar.png";
        if (std::filesystem::is_regular_file(installed, ec)) return installed;
    }
    return WONDERWAR_BUILD_ICON;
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
        platform::SdlWindowSettings settings;
        settings.icon = GameIcon();
        window = platform::SdlWindow::Open(settings, &why);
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

// The saved progress lives in --data-dir; an offscreen run without one starts from none and
// leaves the player's own alone.
void ChooseDataFolder(const Settings& settings) {
    std::filesystem::path folder = settings.dataDir;
    if (folder.empty() && settings.offscreen) folder = platform::TemporaryDataFolder::Make("wonderwar-offscreen");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    setenv("WONDERWAR_DATA_DIR", folder.c_str(), 1);
}

int Play(const Settings& settings, const CommandLine& cli) {
    try {
        ChooseDataFolder(settings);
        if (settings.offscreen) return PlayOffscreen(settings);
        std::ofstream recordFile;
        std::optional<platform::InputRecorder> recorder;
        if (!settings.record.empty()) {
            recordFile.open(settings.record, std::ios::binary | std::ios::trunc);
            if (!recordFile) throw std::runtime_error(fmt::format("cannot write the record {}", settings.record));
            recorder.emplace(recordFile);
        }
        if (!settings.headless) {
            if (std::unique_ptr<platform::SdlWindow> window = OpenWindow()) {
                return PlayWindowed(*window, settings, recorder ? &*recorder : nullptr);
            }
            CommandLine::ErrorLine("no display: playing the battle headless");
        }
        if (recorder) CommandLine::ErrorLine(fmt::format("without a window nobody plays: {} records nothing", settings.record));
        return PlayHeadless(settings);
    } catch (const platform::InputScriptError& e) {
        cli.Error(e.what());
        platform::KeyRouter::Instance().Clear();
        game::ServiceLocator::Clear();
        return kScriptFailed;
    } catch (const std::exception& e) {
        cli.Error(e.what());
        platform::KeyRouter::Instance().Clear();
        game::ServiceLocator::Clear();
        return CommandLine::kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{fmt::format("Wonder War {}: a side-view army battle game. Opens a window on the menu, whose shops lead "
                             "into the battle of the player's current level: buy units with the buttons or 1-6 (Shift cancels one), command "
                             "the army with Q/W/E, open the boosters with B and fire them with F1-F8, pause with P or "
                             "Esc; drag, the arrow keys or the wheel pan the view, F11 toggles fullscreen. Without a "
                             "display the battle is played headless by the balanced autopilot, with its progress on "
                             "standard error.",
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
    app.add_option("--seed", settings.seed, "Seed of the battle's random numbers (default: a new one each run; 1 with --offscreen)");
    CLI::Option* headless =
        app.add_flag("--headless", settings.headless, "Play the battle without a window even where there is a display");
    CLI::Option* offscreen = app.add_flag(
        "--offscreen", settings.offscreen,
        "Play the whole game without a window or sound, drawn in software into a 1280x720 frame at a fixed 1/60 s a "
        "frame, so that a run plays the same each time (seed 1 unless --seed says otherwise; a fresh saved progress "
        "unless --data-dir names one)");
    offscreen->excludes(headless);
    app.add_option("--script", settings.script,
                   "With --offscreen: take the input from this file, one command a line: wait N (frames), click X Y "
                   "(pixels from the top left), click NAME or click Dialog/NAME (the one active, interactable element "
                   "of that name), key [shift+|ctrl+|alt+]KEY (an SDL key name), type TEXT, screenshot NAME (NAME.png "
                   "in --screenshot-dir), expect-scene NAME, expect-text TEXT (some visible text contains it), quit; "
                   "# starts a comment line. A failed expectation, an element that is not there or a line that is "
                   "no command ends the run with status 3 and a message naming the line; without quit the game "
                   "keeps running (a watched battle ends on its own after its result)")
        ->check(CLI::ExistingFile)
        ->needs(offscreen);
    app.add_option("--screenshot-dir", settings.screenshotDir, "Folder for the script's screenshots, made when missing")
        ->needs(offscreen)
        ->capture_default_str();
    app.add_option("--record", settings.record,
                   "Write what you do in the window to this file as a script that --offscreen --script plays again: "
                   "clicks on elements by name, other clicks by position, keys, typed text and the frames between; "
                   "the battle then steps 1/60 s a frame, as offscreen, so that the record plays it again exactly")
        ->excludes(offscreen);
    app.add_option("--data-dir", settings.dataDir,
                   "Folder of the player's saved progress, made when missing (default: the player's own; with "
                   "--offscreen a fresh temporary folder, removed at the end)");
    std::string autopilot;
    app.add_option("--autopilot", autopilot,
                   "Let an autopilot lead the player's side and watch the battle: the camera follows the front, "
                   "nothing is saved, and the game ends a few seconds after the result")
        ->check(CLI::IsMember({"idle", "balanced", "rush", "turtle"}));
    app.add_flag("--debug-controls", settings.debugControls,
                 "Test controls for the enemy side: Ctrl+1-6 buy its units, Ctrl+Q/W/E command it");
    std::string iap;
    app.add_option("--iap", iap,
                   "Test setting for purchases, which the desktop otherwise cannot make (every one fails with "
                   "\"Purchase Fail\"): succeed or fail, one frame after it is asked for")
        ->check(CLI::IsMember({"succeed", "fail"}));
    std::string ads;
    app.add_option("--ads", ads,
                   "Test setting for video ads, which the desktop otherwise never has: grant (every video is "
                   "watched to its end) or decline (every video fails), one frame after it is shown")
        ->check(CLI::IsMember({"grant", "decline"}));
    if (const std::optional<int> done = cli.Parse(argc, argv)) return *done;
    if (!autopilot.empty()) settings.autopilot = PlayerBot::ParseAutopilot(autopilot);
    settings.purchases = game::ScriptedIapManager::ParseOutcome(iap);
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
