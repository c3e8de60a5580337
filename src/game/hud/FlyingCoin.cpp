/*
 * Launches a burst of copies of a template object from one point to a target and tells the caller
 * when it is done. Both public entries play the sound once, then hand over to Flight, which works
 * out the shared target and duration and builds one tween sequence per copy. A sequence waits,
 * shows its coin, moves it along a Bezier path, shrinks it and destroys it. Flight returns while
 * the sequences are still pending, so their callbacks test that the coin and its container still
 * exist.
 */
#include "game/hud/FlyingCoin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/combat/GeneratePoints.h"
#include "services/Audio.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace game {

using platform::Vector3;

namespace {

constexpr int kPathPoints = 16;

// Screen decoration only; kept apart from the battle's random sequence.
std::minstd_rand& Generator() {
    // The fixed seed gives the same scatter sequence on every run, and all flights draw from this
    // one generator in turn.
    static std::minstd_rand generator{0xc014};
    return generator;
}

float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(Generator()); }

// Changes the alpha and keeps the template's tint; an object without an Image is left as it is.
void SetAlpha(platform::GameObject& coin, float alpha) {
    if (auto* image = coin.GetComponent<platform::Image>()) {
        platform::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace

void FlyingCoin::FlyCoins(const platform::Transform& from, const platform::Transform& to,
                          const platform::GameObject& flyGold, platform::Transform& parent, std::int32_t numCoin,
                          std::function<void()> callback) {
    PlayScreenSound(Audio::CoinsFly);
    Flight(from.position(), to, flyGold, parent, numCoin, std::move(callback));
}

void FlyingCoin::FlyCoinsFromPoint(Vector3 startPoint, const platform::Transform& to,
                                   const platform::GameObject& flyGold, platform::Transform& parent,
                                   std::int32_t numCoin, std::function<void()> callback) {
    PlayScreenSound(Audio::CoinsFly);
    Flight(startPoint, to, flyGold, parent, numCoin, std::move(callback));
}

void FlyingCoin::Flight(Vector3 start, const platform::Transform& to, const platform::GameObject& flyGold,
                        platform::Transform& parent, std::int32_t numCoin, std::function<void()> callback) {
    platform::GameObject* container = platform::GameObject::Create("flyContainer", &parent);
    // Read once, so a target that moves during the flight does not bend the paths.
    const Vector3 target = to.position();
    const std::int32_t n = std::min(numCoin, kMaxCoins);
    if (n < 1) return;
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Works out to 1 second per 400 units, held between 0.8 and 1.0: 360 units take 0.9 s,
    // anything up to 320 takes 0.8 s.
    const float duration = std::clamp(distance * 0.25f / 100.0f, 0.8f, 1.0f);
    platform::Engine& engine = platform::Engine::Current();
    platform::TweenManager& tweens = engine.tweens();
    // One shared copy of the callback serves all the sequences, whose lambdas have to be copyable.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    platform::Ref<platform::GameObject> holder = container;

    for (std::int32_t i = 0; i < n; ++i) {
        platform::GameObject* coin = platform::Instantiate(flyGold, &container->transform());
        coin->transform().SetPosition(start);
        coin->SetActive(true);
        const bool last = i == n - 1;
        // The path begins 5% of the way to the target, up to 60 units off on each axis: with dx =
        // 400, x starts 20 units along, give or take 60. The control point at 70% scatters by 30.
        const Vector3 origin{start.x + 0.05f * dx + Uniform(-60.0f, 60.0f), start.y + 0.05f * dy + Uniform(-60.0f, 60.0f),
                             start.z};
        const Vector3 control{start.x + 0.7f * dx + Uniform(-30.0f, 30.0f), start.y + 0.7f * dy + Uniform(-30.0f, 30.0f),
                              start.z};
        std::vector<Vector3> path =
            engine::GeneratePoints::GenerateBezierPoints(origin, control, target, kPathPoints - 1);
        // Hidden until its wait is over, or the waiting coins would sit piled up at the start
        // point.
        SetAlpha(*coin, 0.0f);

        platform::Ref<platform::GameObject> copy = coin;
        platform::Sequence flight = tweens.CreateSequence();
        flight.SetLink(copy);
        // The wait grows with the index: coin 0 leaves at once, coin 10 after 0.1 to 0.3 s.
        flight.AppendInterval(static_cast<float>(i) * Uniform(0.01f, 0.03f));
        flight.AppendCallback([copy] {
            if (copy) SetAlpha(*copy, 1.0f);
        });
        flight.Append(tweens.Path(coin->transform(), std::move(path), duration).SetEase(platform::Ease::Linear));
        flight.Append(tweens.Scale(coin->transform(), 0.02f, 0.53f));
        flight.AppendCallback([copy, holder, last, done, &engine] {
            if (copy) {
                copy->SetActive(false);
                engine.Destroy(copy.Get());
            }
            if (!last) return;
            if (holder) engine.Destroy(holder.Get());
            // An empty callback is allowed; GemBar passes none.
            if (*done) (*done)();
        });
    }
}

}  // namespace game
