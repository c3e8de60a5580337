/*
 * Takes pictures of a battle at fixed intervals of battle time, and one more at its end. The
 * constructor prepares the folder, an offscreen renderer and a stage that builds the visible scene
 * around the session. Update then compares battle time with the next due time, and both it and
 * Finish go through Take, which renders the current engine, saves the frame and records the path.
 */
#include "game/battle/BattleScreenshots.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "game/battle/BattleSession.h"
#include "game/battle/BattleStage.h"
#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"

namespace game {

BattleScreenshots::BattleScreenshots(BattleSession& session, std::filesystem::path folder, std::int32_t everySeconds)
    : session_(session), folder_(std::move(folder)), every_(everySeconds), next_(everySeconds) {
    // Checked before the disk is touched; a zero interval would also keep the loop in Update from
    // ever ending.
    if (everySeconds <= 0) {
        throw std::invalid_argument(fmt::format("screenshots every {} s: the interval must be at least a second", everySeconds));
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The directory test catches a plain file of the same name, for which the error code may be
    // empty.
    if (error || !std::filesystem::is_directory(folder_)) {
        throw std::runtime_error(fmt::format("cannot make the screenshot folder {} ({})", folder_.string(),
                                             error ? error.message() : "something else is in its place"));
    }
    if (access(folder_.c_str(), W_OK) != 0) {
        throw std::runtime_error(
            fmt::format("cannot write into the screenshot folder {} ({})", folder_.string(), std::strerror(errno)));
    }
    renderer_ = platform::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    stage_ = std::make_unique<BattleStage>(session_, BattleStage::Options{.followFrontLine = true});
}

BattleScreenshots::~BattleScreenshots() = default;

void BattleScreenshots::Update() {
    if (session_.Finished()) {
        Finish();
        return;
    }
    // A hair of slack, as battle time is a sum of frame times.
    if (session_.BattleTime() + 1e-6 < next_) return;
    while (next_ <= session_.BattleTime() + 1e-6) next_ += every_;
    Take();
}

void BattleScreenshots::Finish() {
    // Update keeps calling this after the battle has ended; the flag limits it to one picture.
    if (tookEnd_) return;
    tookEnd_ = true;
    Take();
}

std::filesystem::path BattleScreenshots::Take() {
    renderer_->Render(platform::Engine::Current());
    // Uses the same slack as Update, so a picture due at 10 s but taken at 9.9999999 s is named
    // 00010, not 00009.
    const auto seconds = static_cast<long long>(std::floor(session_.BattleTime() + 1e-6));
    std::filesystem::path file = folder_ / fmt::format("frame_{:05d}.png", seconds);
    if (!renderer_->SaveFramePng(file)) {
        throw std::runtime_error(fmt::format("cannot write the screenshot {} ({})", file.string(), IMG_GetError()));
    }
    written_.push_back(file);
    return file;
}

}  // namespace game
