/*
 * Keeps a buy button's cost and cancel state in plain fields and mirrors them to whichever widgets
 * are attached, so the state reads the same with or without a screen. CreateHeadless builds the
 * smallest object tree the progress code needs, and ShowLike copies one button's state onto
 * another.
 */
#include "game/battle/CreateButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// The count is found by position: it must be the first child of the progress image. Null when
// there is no child or it has no text.
platform::Text* CountOf(const platform::Image& progress) {
    if (progress.transform().childCount() == 0) return nullptr;
    return progress.transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
}

}  // namespace

CreateButton* CreateButton::CreateHeadless(std::string name, platform::Transform* parent) {
    platform::GameObject* object = platform::GameObject::Create(std::move(name), parent);
    CreateButton* button = object->AddComponent<CreateButton>();
    platform::GameObject* progress = platform::GameObject::Create("Progress", &object->transform());
    auto* radial = progress->AddComponent<platform::Image>();
    radial->SetType(platform::ImageType::Filled);
    radial->SetFillMethod(platform::FillMethod::Radial);
    platform::GameObject::Create("Count", &progress->transform())->AddComponent<platform::Text>();
    progress->SetActive(false);
    button->createProgress = radial;
    return button;
}

// Cost and cancel state are written only when they differ, the progress on each call. If either
// button lacks a progress image, the copy ends after the first two.
void CreateButton::ShowLike(const CreateButton& shown) {
    if (shown.Cost() != cost_) SetCost(shown.Cost());
    if (shown.IsCancelShown() != cancelShown_) SetCancelShown(shown.IsCancelShown());
    const platform::Image* from = shown.createProgress.Get();
    platform::Image* to = createProgress.Get();
    if (!from || !to) return;
    to->gameObject().SetActive(from->gameObject().activeSelf());
    to->SetFillAmount(from->fillAmount());
    const platform::Text* count = CountOf(*from);
    platform::Text* shownCount = CountOf(*to);
    if (count && shownCount) shownCount->SetText(count->text());
}

void CreateButton::SetCost(std::int32_t cost) {
    cost_ = cost;
    if (platform::Text* text = costText.Get()) text->SetText(std::to_string(cost));
}

void CreateButton::SetCancelShown(bool shown) {
    cancelShown_ = shown;
    if (platform::GameObject* control = cancelButton.Get()) control->SetActive(shown);
}

}  // namespace game
