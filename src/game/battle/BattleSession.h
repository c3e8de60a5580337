#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/manager/MatchPoint.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/ControlCommand.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/LevelView.h"
#include "services/Audio.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace engine {
class Entity;
}

namespace game {

class CreateButton;
class TimeCount;

// One battle without a screen, built and run as the level scene runs it: the level store's last
// level in the mode "level_mode" gives it, its template assembled by the battle view, the six
// create buttons, the army count, the gold and booster displays kept as plain state, the music
// switched through the audio service, and the time mode's countdown. The handlers are the ones
// the battle screen's controls are bound to, with the checks a player meets there.
//
// Needs the local services registered and `engine` current; the engine must outlive the
// session. Nothing here ends the process: a battle that cannot be built or run throws, and a
// session whose Step threw is not to be stepped again.
class BattleSession final {
public:
    enum class Result { None, Win, Loss };

    struct Options {
        // The time mode's limit in seconds.
        float timeLimit = 600.0f;
    };

    explicit BattleSession(platform::Engine& engine);
    BattleSession(platform::Engine& engine, Options options);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // One engine frame of `delta` seconds, in which the battle view runs its steps. Does
    // nothing once the battle has a result.
    void Step(float delta);

    Result GetResult() const { return result_; }
    bool Finished() const { return result_ != Result::None; }
    // The loss came from the time mode's countdown running out.
    bool TimedOut() const { return timedOut_; }

    // Called once, from inside the frame in which the battle got its result.
    void SetOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
    // Called from inside the frame in which the level manager announces reinforcements.
    void SetOnReinforcements(std::function<void()> callback) { onReinforcements_ = std::move(callback); }

    // The create button of `kind` (Miner to Giant). False when nothing was bought: the button
    // is hidden at this level, the army is full (BuyWrong and the army count's alarm) or the
    // gold is short (BuyWrong and the gold bar's alarm).
    bool OnCreateButtonClicked(engine::EntityType kind);
    // The cancel control of `kind`'s button, which is there only while a unit of the kind is
    // being made; false when it is not there.
    bool OnCancelCreateButtonClicked(engine::EntityType kind);
    void OnRetreatButtonClicked();
    void OnDefenseButtonClicked();
    void OnAttackButtonClicked();
    // The booster panel's button: fires one booster of the kind when the player owns one,
    // taking it from the booster store; false (and nothing taken) when none is owned.
    bool OnBoosterClicked(engine::BoosterType boosterType);

    // Fires one booster of the kind that the booster panel has already taken from the store;
    // false once the battle is over.
    bool FireTakenBooster(engine::BoosterType boosterType);

    // The count the booster panel shows for a kind.
    std::int32_t BoostersOwned(engine::BoosterType boosterType) const;

    // Whether the create button of `kind` is shown at this level.
    bool IsCreateButtonShown(engine::EntityType kind) const;
    const CreateButton& Button(engine::EntityType kind) const;
    std::int32_t Cost(engine::EntityType kind) const;

    std::int32_t Level() const { return level_; }
    engine::LevelMode Mode() const { return mode_; }
    // Frame time run so far, in seconds, and the number of frames.
    double BattleTime() const { return battleTime_; }
    std::int64_t Frames() const { return frames_; }
    // The time mode's countdown, which ends the battle as a loss when it runs out; it runs
    // only in the Time mode.
    TimeCount& Countdown() const { return *timeCount_; }
    // Seconds left on the time mode's countdown; empty in the other modes.
    std::optional<float> TimeRemaining() const;

    std::int32_t Gold(engine::FactionType side) const;
    // The army count as the player sees it, its limit, and whether the next purchase is refused.
    std::int32_t ArmyCount() const { return armyCount_; }
    std::int32_t MaxSoldier() const { return maxSoldier_; }
    bool IsArmyFull() const { return armyCount_ >= maxSoldier_; }
    engine::MatchPoint MatchPoints() const;
    // A side's statue health as a fraction of its maximum; 0 once it has fallen.
    float StatueHealth(engine::FactionType side) const;
    engine::ControlCommand AllyCommand() const;
    engine::ControlCommand EnemyCommand() const;
    // The command button lit on the battle screen.
    engine::ControlCommand HighlightedCommand() const { return highlight_; }
    // The last progress a booster reported (0 to 1); empty while it never ran.
    std::optional<float> BoosterProgress(engine::BoosterType boosterType) const;
    std::optional<Audio> Music() const { return music_; }

    // The living units and archer towers of a side, in the order they were made.
    std::vector<engine::Entity*> Units(engine::FactionType side) const;
    std::int32_t UnitCount(engine::FactionType side) const;
    // Units (towers included) made and fallen per side since the battle began.
    std::int32_t UnitsMade(engine::FactionType side) const { return made_[SideIndex(side)]; }
    std::int32_t UnitsLost(engine::FactionType side) const { return lost_[SideIndex(side)]; }
    // Units made per side by kind (bought, free, summoned, towers); kinds never made are absent.
    const std::map<engine::EntityType, std::int32_t>& UnitsMadeByKind(engine::FactionType side) const {
        return madeByKind_[SideIndex(side)];
    }
    // The strength points of every fighter a side has made, each counted when it was made with
    // its upgrades: the army a side fielded, whatever became of it.
    std::int64_t PointsMade(engine::FactionType side) const { return pointsMade_[SideIndex(side)]; }
    // The part of PointsMade that came off the side's production line: the army it paid for,
    // without reinforcements, defence waves, the boss, minions or booster units.
    std::int64_t PointsBought(engine::FactionType side) const { return pointsBought_[SideIndex(side)]; }
    // Gold earned per side: miners' deliveries and statue payouts.
    std::int64_t GoldMined(engine::FactionType side) const { return mined_[SideIndex(side)]; }

    // How often the player was refused: gold short, army full; and reinforcement notices.
    std::int32_t GoldAlarms() const { return goldAlarms_; }
    std::int32_t ArmyFullAlarms() const { return armyFullAlarms_; }
    std::int32_t ReinforcementNotices() const { return reinforcementNotices_; }

    LevelView& View() const { return *view_; }

private:
    static std::size_t SideIndex(engine::FactionType side) { return side == engine::FactionType::Ally ? 0 : 1; }
    static std::size_t ButtonIndex(engine::EntityType kind);

    void LoadLevel();
    void ChangeMusic(engine::ControlCommand ally, engine::ControlCommand enemy, bool hasBoss);
    void OnLevelCompleted(bool win);
    void Finish(Result result);
    void OnUnitCreated(engine::Entity& unit, engine::FactionType side);
    void CountFallen();
    void Command(engine::ControlCommand command);

    platform::Engine& engine_;
    Options options_;
    platform::Ref<platform::GameObject> root_{};
    LevelView* view_ = nullptr;
    TimeCount* timeCount_ = nullptr;
    LevelView::Buttons buttons_{};

    std::int32_t level_ = 0;
    engine::LevelMode mode_ = engine::LevelMode::Dual;
    Result result_ = Result::None;
    bool timedOut_ = false;
    std::function<void()> onFinished_{};
    std::function<void()> onReinforcements_{};
    double battleTime_ = 0.0;
    std::int64_t frames_ = 0;

    std::int32_t armyCount_ = 0;
    std::int32_t maxSoldier_ = 0;
    engine::ControlCommand highlight_ = engine::ControlCommand::Defense;
    std::array<std::optional<float>, engine::kBoosterTypeCount> boosterProgress_{};
    std::optional<Audio> music_{};
    std::int32_t goldAlarms_ = 0;
    std::int32_t armyFullAlarms_ = 0;
    std::int32_t reinforcementNotices_ = 0;

    std::array<std::vector<platform::Ref<engine::Entity>>, 2> units_{};
    std::array<std::int32_t, 2> made_{};
    std::array<std::map<engine::EntityType, std::int32_t>, 2> madeByKind_{};
    std::array<std::int64_t, 2> pointsMade_{};
    std::array<std::int64_t, 2> pointsBought_{};
    std::array<std::int32_t, 2> lost_{};
    std::array<std::int64_t, 2> mined_{};
};

}  // namespace game
