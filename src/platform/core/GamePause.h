#pragma once

#include <memory>

namespace platform {

struct GamePauseState;
struct TimeState;
class TweenManager;

// Who holds the game paused. Any number of holders may hold it at once (a shop over a shop over
// the battle): while anyone does, the time scale is 0 and tweens made from then on follow real
// time; only the release of the last hold puts the time scale back to 1 and new tweens on the
// scaled clock. Owned by the engine; holds outliving it release nothing.
class GamePause final {
public:
    // One holder's share of the pause; released when it is destroyed, moved from or reset.
    class Hold final {
    public:
        Hold() = default;
        ~Hold() { Release(); }
        Hold(Hold&& other) noexcept : state_(std::move(other.state_)) {}
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // Does nothing when this hold holds nothing (any more).
        void Release();
        bool held() const { return !state_.expired(); }

    private:
        friend class GamePause;
        explicit Hold(const std::shared_ptr<GamePauseState>& state) : state_(state) {}
        std::weak_ptr<GamePauseState> state_;
    };

    GamePause(TimeState& time, TweenManager& tweens);
    ~GamePause();
    GamePause(const GamePause&) = delete;
    GamePause& operator=(const GamePause&) = delete;

    // Pauses the game now when nobody held it yet.
    [[nodiscard]] Hold Take();
    int holds() const;
    bool paused() const { return holds() > 0; }

private:
    std::shared_ptr<GamePauseState> state_;
};

}  // namespace platform
