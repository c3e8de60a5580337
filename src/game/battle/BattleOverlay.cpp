/*
 * Builds the battle's heads-up text in code and keeps it in step with a BattleSession, which it
 * reads and does not change. Show creates the objects under this component's transform, keeps Refs
 * to them and does a first Refresh. From then on Refresh asks the static line functions for fresh
 * strings and writes them into the texts. A missing session or an empty Ref is skipped, so a frame
 * may run before Show.
 */
#include "game/battle/BattleOverlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "vocabulary/ControlCommand.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/BattleSession.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace game {

using engine::FactionType;
using platform::Color;
using platform::TextAnchor;
using platform::Vector2;

namespace {

constexpr Color kGold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr Color kLight{0.96f, 0.96f, 0.92f, 1.0f};
constexpr Color kDefeat{0.92f, 0.3f, 0.24f, 1.0f};
// Dark enough to read white text over a bright sky, light enough to see the field through.
constexpr Color kPanel{0.0f, 0.0f, 0.0f, 0.45f};

// Where a rect sits in its parent. Anchor and pivot are fractions with (0, 0) at the bottom left
// and (1, 1) at the top right; position and size are in canvas units.
struct Place {
    Vector2 anchor;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
};

// Both anchors get the same point, so `size` is the rect's real width and height. A caller that
// wants a stretched rect moves the anchors apart afterwards.
platform::RectTransform& MakeRect(const char* name, platform::Transform& parent, const Place& place) {
    platform::GameObject* object = platform::GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin(place.anchor);
    rect->SetAnchorMax(place.anchor);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return *rect;
}

// Text is no raycast target, so it does not catch clicks meant for controls under it.
platform::Text* MakeText(const char* name, platform::Transform& parent, const Place& place, int size, Color color,
                         TextAnchor alignment) {
    platform::Text* text = MakeRect(name, parent, place).gameObject().AddComponent<platform::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// Rounds before formatting because {:.0f} alone sends exact ties to the even number: 0.125 gives
// 12.5 and reads 13%, not 12%.
std::string Percent(float fraction) { return fmt::format("{:.0f}%", std::round(fraction * 100.0f)); }

}  // namespace

// Call once: each call builds another set of objects and points the Refs at the new ones. Siblings
// draw in the order they are made, so the strip and the band come before the texts that lie on
// them.
void BattleOverlay::Show(const BattleSession* session) {
    session_ = session;
    platform::Transform& root = transform();

    // A strip along the top edge behind the texts there.
    platform::RectTransform& strip = MakeRect("Strip", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {0, 64}});
    // Anchors at 0 and 1 with a width of 0 make the strip exactly as wide as its parent; the
    // height stays 64.
    strip.SetAnchorMin({0.0f, 1.0f});
    strip.SetAnchorMax({1.0f, 1.0f});
    auto* panel = strip.gameObject().AddComponent<platform::Image>();
    panel->SetColor(kPanel);
    panel->SetRaycastTarget(false);

    // Each text uses its corner as both anchor and pivot, so offsets run inward from it. The
    // second row starts 36 down and is 26 high, ending at 62, inside the strip's 64.
    const Vector2 topLeft{0.0f, 1.0f};
    const Vector2 topRight{1.0f, 1.0f};
    gold_ = MakeText("Gold", root, {topLeft, topLeft, {20, -6}, {400, 32}}, 26, kGold, TextAnchor::UpperLeft);
    army_ = MakeText("Army", root, {topLeft, topLeft, {20, -36}, {400, 26}}, 19, kLight, TextAnchor::UpperLeft);
    level_ = MakeText("Level", root, {topRight, topRight, {-20, -6}, {640, 32}}, 24, kLight, TextAnchor::UpperRight);
    status_ = MakeText("Status", root, {topRight, topRight, {-20, -36}, {640, 26}}, 18, kLight, TextAnchor::UpperRight);
    const Vector2 centre{0.5f, 0.5f};
    // Shares the result's centre, 60 above the middle, and is 170 high against the text's 150,
    // which leaves a margin of 10 above and below.
    platform::RectTransform& band = MakeRect("ResultBand", root, {centre, centre, {0, 60}, {0, 170}});
    band.SetAnchorMin({0.0f, 0.5f});
    band.SetAnchorMax({1.0f, 0.5f});
    band_ = band.gameObject().AddComponent<platform::Image>();
    band_->SetColor(kPanel);
    band_->SetRaycastTarget(false);
    result_ = MakeText("Result", root, {centre, centre, {0, 60}, {900, 150}}, 110, kGold, TextAnchor::MiddleCenter);
    // Fills the texts at once and hides the band while there is no result.
    Refresh();
}

void BattleOverlay::SetHudShown(bool shown) {
    // Clear of the pause button in the top right corner.
    const float right = shown ? -110.0f : -20.0f;
    for (platform::Text* text : {gold_.Get(), army_.Get()}) {
        if (text) text->gameObject().SetActive(!shown);
    }
    // The heights repeat those in Show, because the setter takes both coordinates; change them in
    // both places.
    for (auto [text, y] : {std::pair{level_.Get(), -6.0f}, std::pair{status_.Get(), -36.0f}}) {
        if (auto* rect = text ? text->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
            rect->SetAnchoredPosition({right, y});
        }
    }
}

std::string BattleOverlay::GoldLine(const BattleSession& session) {
    return fmt::format("Gold {}", session.Gold(FactionType::Ally));
}

std::string BattleOverlay::ArmyLine(const BattleSession& session) {
    return fmt::format("Army {}/{}", session.ArmyCount(), session.MaxSoldier());
}

std::string BattleOverlay::LevelLine(const BattleSession& session) {
    return fmt::format("Level {} \u00b7 {}", session.Level(), engine::ToString(session.Mode()));
}

std::string BattleOverlay::StatusLine(const BattleSession& session) {
    std::string line = fmt::format("Wonders {} : {} \u00b7 {} vs {}", Percent(session.StatueHealth(FactionType::Ally)),
                                   Percent(session.StatueHealth(FactionType::Enemy)),
                                   engine::ToString(session.AllyCommand()), engine::ToString(session.EnemyCommand()));
    // Rounded up, so 0.2 s still reads "1 s left" and 0 appears when the time is really out. A
    // countdown that overshot below zero is held at 0.
    if (const std::optional<float> left = session.TimeRemaining()) {
        line += fmt::format(" \u00b7 {:.0f} s left", std::ceil(std::max(0.0f, *left)));
    }
    return line;
}

std::string BattleOverlay::ResultLine(const BattleSession& session) {
    switch (session.GetResult()) {
        case BattleSession::Result::Win: return "Victory";
        case BattleSession::Result::Loss: return "Defeat";
        // No default case, so a compiler that checks enum switches can point out a new result.
        case BattleSession::Result::None: break;
    }
    return {};
}

// Const because it changes the texts and not this component's own fields.
void BattleOverlay::Refresh() const {
    if (!session_) return;
    if (platform::Text* text = gold_.Get()) text->SetText(GoldLine(*session_));
    if (platform::Text* text = army_.Get()) text->SetText(ArmyLine(*session_));
    if (platform::Text* text = level_.Get()) text->SetText(LevelLine(*session_));
    if (platform::Text* text = status_.Get()) text->SetText(StatusLine(*session_));
    if (platform::Text* text = result_.Get()) {
        text->SetText(ResultLine(*session_));
        // Gold also covers the undecided state, where the text is empty and the colour does not
        // show.
        text->SetColor(session_->GetResult() == BattleSession::Result::Loss ? kDefeat : kGold);
    }
    if (platform::Image* band = band_.Get()) band->gameObject().SetActive(session_->Finished());
}

}  // namespace game
