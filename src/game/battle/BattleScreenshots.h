#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {
class SdlRenderer;
}

namespace game {

class BattleSession;
class BattleStage;

// Pictures of a running battle as the window would show it, drawn offscreen in software so that
// no display is needed: every `everySeconds` of battle time, and once more when the battle ends,
// a 1280 × 720 PNG named frame_<whole battle seconds, 5 digits>.png in `folder`, the camera
// following the front line.
class BattleScreenshots final {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // Creates `folder` when it is missing. Throws std::invalid_argument unless everySeconds is
    // positive, and std::runtime_error naming the folder when it cannot be made or written into.
    // `session` must outlive this.
    BattleScreenshots(BattleSession& session, std::filesystem::path folder, std::int32_t everySeconds);
    ~BattleScreenshots();
    BattleScreenshots(const BattleScreenshots&) = delete;
    BattleScreenshots& operator=(const BattleScreenshots&) = delete;

    // Call after every step of the session: takes the pictures that are due, and the last one
    // in the step the battle ends.
    void Update();
    // The last picture, for a battle stopped before it ended; nothing when it was taken already.
    void Finish();
    // Draws the battle as it is now and writes it; throws std::runtime_error naming the file when
    // it cannot be written. Returns the file.
    std::filesystem::path Take();

    const std::vector<std::filesystem::path>& Written() const { return written_; }
    BattleStage& Stage() const { return *stage_; }

private:
    BattleSession& session_;
    std::filesystem::path folder_;
    double every_ = 0.0;
    double next_ = 0.0;
    bool tookEnd_ = false;
    // The stage's objects go before the renderer that holds their pictures.
    std::unique_ptr<platform::SdlRenderer> renderer_;
    std::unique_ptr<BattleStage> stage_;
    std::vector<std::filesystem::path> written_;
};

}  // namespace game
