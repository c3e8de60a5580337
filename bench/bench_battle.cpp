#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/combat/FactionComponent.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/FixedStepDriver.h"
#include "game/battle/BattleSceneComponents.h"
#include "game/battle/BattleStage.h"
#include "game/battle/LevelView.h"
#include "game/hud/BattleHud.h"
#include "game/hud/BoosterContainer.h"
#include "game/hud/HudComponents.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

namespace {

using engine::EntityType;
using engine::FactionType;

constexpr float kFrame = engine::FixedStepDriver::kStep;
constexpr int kArmy = 28;

// Peak resident memory of this process, in MiB.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

// A level-60 battle on the shipping Dual field, both armies kept near a full army of mixed
// fighters and both sides attacking, so the field is as busy as a real late battle gets.
class CrowdedBattle {
public:
    CrowdedBattle() : data_(std::filesystem::temp_directory_path() / ("wonderwar-bench-" + std::to_string(getpid()))) {
        setenv("WONDERWAR_DATA_DIR", data_.c_str(), 1);
        game::LocalServices::Register();
        game::RegisterBattleSceneComponents();
        platform::Random::InitState(60);
        platform::Physics2D::SetGravity({0.0f, -10.0f});
        platform::GameObject* root =
            platform::Instantiate(*engine_.resources().LoadPrefab("Prefabs/Levels/Level"), nullptr);
        view_ = root->GetComponent<game::LevelView>();
        view_->Initialize(60, engine::LevelMode::Dual, {}, {}, {});
        view_->Attack();
        view_->EnemyAttack();
    }

    // Tops both sides up to `army` fighters of the mix.
    void FillArmies(int army = kArmy) {
        static constexpr EntityType kMix[] = {EntityType::Sword, EntityType::Sword, EntityType::Archer,
                                              EntityType::Spear, EntityType::Wizard, EntityType::Giant};
        for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
            for (int n = Fighters(side); n < army; ++n) view_->CreateNewEntity(kMix[n % 6], side);
        }
    }

    int Fighters(FactionType side) const {
        int n = 0;
        for (engine::Entity* e : view_->World()->Entities()) {
            auto* faction = e->gameObject().GetComponent<engine::FactionComponent>();
            if (e->IsAlive() && faction && faction->Faction() == side && e->Type() != EntityType::Miner &&
                e->Type() != EntityType::MinerEnemy && e->Type() != EntityType::Statue && e->Type() != EntityType::Mine &&
                e->Type() != EntityType::Unknown) {
                ++n;
            }
        }
        return n;
    }

    // One second of battle, in frames as the game runs them.
    void RunSecond() {
        for (int i = 0; i < 60; ++i) {
            engine_.Frame(kFrame);
            view_->Step(kFrame);
        }
    }

    std::size_t Entities() const { return view_->World()->Entities().size(); }
    // Pairs of touching or nearly touching fixtures that the physics world keeps.
    int Contacts() { return engine_.physics().contactCount(); }
    platform::Engine& Engine() { return engine_; }
    game::LevelView& View() { return *view_; }

    ~CrowdedBattle() {
        game::ServiceLocator::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

private:
    std::filesystem::path data_;
    platform::Engine engine_;
    game::LevelView* view_ = nullptr;
};

// Each iteration is one second of battle time; "battle_s_per_wall_s" is how many seconds of
// battle one second of this core simulates.
void BM_CrowdedBattleSecond(benchmark::State& state) {
    CrowdedBattle battle;
    battle.FillArmies();
    battle.RunSecond();  // let the first contacts happen outside the measurement
    double wall = 0.0;
    std::int64_t seconds = 0;
    std::size_t entities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.FillArmies();
        entities += battle.Entities();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        battle.RunSecond();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++seconds;
    }
    state.counters["battle_s_per_wall_s"] = wall > 0.0 ? static_cast<double>(seconds) / wall : 0.0;
    state.counters["entities"] = seconds > 0 ? static_cast<double>(entities) / static_cast<double>(seconds) : 0.0;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_CrowdedBattleSecond)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same battle with both armies refilled to N fighters a side before every measured second,
// to see how the cost of a step grows with the size of the field. "step_ms" is one 1/60 s step.
void BM_BattleAtScale(benchmark::State& state) {
    const int army = static_cast<int>(state.range(0));
    CrowdedBattle battle;
    battle.FillArmies(army);
    battle.RunSecond();
    double wall = 0.0;
    std::int64_t seconds = 0;
    double entities = 0.0;
    double contacts = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.FillArmies(army);
        entities += static_cast<double>(battle.Entities());
        contacts += static_cast<double>(battle.Contacts());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        battle.RunSecond();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        contacts += static_cast<double>(battle.Contacts());
        state.ResumeTiming();
        ++seconds;
    }
    const double n = static_cast<double>(seconds);
    state.counters["battle_s_per_wall_s"] = wall > 0.0 ? n / wall : 0.0;
    state.counters["step_ms"] = seconds > 0 ? wall * 1000.0 / (n * 60.0) : 0.0;
    state.counters["entities"] = seconds > 0 ? entities / n : 0.0;
    // Sampled before and after each measured second.
    state.counters["contacts"] = seconds > 0 ? contacts / (2.0 * n) : 0.0;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
// Fewer measured seconds on the larger fields, which the old code took tens of seconds to run.
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Arg(25)->Iterations(30);
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Arg(55)->Iterations(20);
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Arg(120)->Iterations(10);
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Arg(250)->Iterations(6);
BENCHMARK(BM_BattleAtScale)->Unit(benchmark::kMillisecond)->Arg(500)->Iterations(4);

// One frame of that battle drawn offscreen at 1280x720 by the software renderer, the camera on
// the middle of the field where the armies meet, the level's four background layers behind;
// with `hud`, the battle screen's widgets over it, the booster panel open.
void CrowdedFrame(benchmark::State& state, bool hud) {
    CrowdedBattle battle;
    platform::GameObject* field = &battle.View().gameObject();
    for (const std::string& path : game::BattleStage::BackgroundPaths(1)) {
        platform::Instantiate(*battle.Engine().resources().LoadPrefab(path), &field->transform());
    }
    platform::GameObject* eye = platform::GameObject::Create("Main Camera");
    eye->transform().SetPosition({30.0f, 3.5f, -10.0f});
    eye->AddComponent<platform::Camera>()->SetOrthographicSize(5.0f);
    if (hud) {
        game::RegisterHudComponents();
        platform::GameObject* widgets =
            platform::Instantiate(*battle.Engine().resources().LoadPrefab(game::BattleHud::kTemplate), nullptr);
        game::BattleHud* controller = widgets->GetComponent<game::BattleHud>();
        battle.Engine().Frame(kFrame);
        controller->boosterContainer->Open();
    }
    auto renderer = platform::SdlRenderer::CreateOffscreen(1280, 720);
    battle.FillArmies();
    // Long enough for the two armies to meet mid-field with arrows in the air.
    for (int second = 0; second < 12; ++second) {
        battle.FillArmies();
        battle.RunSecond();
    }
    renderer->Render(battle.Engine());  // loads every picture once, outside the measurement
    // WONDERWAR_BENCH_FRAME names a PNG file to keep the frame measured in, to look at.
    if (const char* keep = std::getenv("WONDERWAR_BENCH_FRAME")) {
        renderer->SaveFramePng(std::string(keep) + (hud ? "-hud.png" : ".png"));
    }
    for (auto _ : state) renderer->Render(battle.Engine());
    state.counters["entities"] = static_cast<double>(battle.Entities());
}

void BM_CrowdedBattleFrame(benchmark::State& state) { CrowdedFrame(state, false); }
BENCHMARK(BM_CrowdedBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CrowdedBattleFrameWithHud(benchmark::State& state) { CrowdedFrame(state, true); }
BENCHMARK(BM_CrowdedBattleFrameWithHud)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
