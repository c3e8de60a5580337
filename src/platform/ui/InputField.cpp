/*
 * Keeps the edited text of one field and decides which field has the focus. Typed, pasted and
 * composed text passes through Cleaned, which drops control characters and counts decoded
 * characters rather than bytes. Insert and Backspace report through Changed, whereas SetText and
 * SetCharacterLimit alter the text silently. The text reaches the Text components only through
 * Show, so an edit becomes visible at the next LateUpdate or direct call.
 */
#include "platform/ui/InputField.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace platform {

namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// `text` re-encoded without control characters, at most `limit` characters (0: all).
std::string Cleaned(std::string_view text, size_t limit) {
    std::string out;
    size_t count = 0;
    for (char32_t c : TextLayout::Decode(text)) {
        if (IsControl(c)) continue;
        if (limit > 0 && count == limit) break;
        out += TextLayout::Encode(std::u32string_view(&c, 1));
        ++count;
    }
    return out;
}

size_t Characters(std::string_view text) { return TextLayout::Decode(text).size(); }

}  // namespace

InputField* InputField::focused() { return Focused().Get(); }

void InputField::SetText(std::string text) { text_ = Cleaned(text, static_cast<size_t>(characterLimit_)); }

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) throw std::invalid_argument(fmt::format("InputField: characterLimit {} is negative", limit));
    characterLimit_ = limit;
    text_ = Cleaned(text_, static_cast<size_t>(limit));
}

// A refused call leaves the focus with its present holder. On success the former holder is blurred
// first, so its composition is dropped too.
bool InputField::Focus() {
    if (!interactable_ || !isActiveAndEnabled() || !CanvasGroup::AllowsInteraction(gameObject())) return false;
    InputField* before = focused();
    if (before && before != this) before->Blur();
    Focused() = Ref<InputField>(this);
    return true;
}

void InputField::Blur() {
    composition_.clear();
    // Disabling runs this on unfocused fields as well, so the shared reference is reset only when
    // it points here.
    if (isFocused()) Focused().Reset();
}

bool InputField::Insert(std::string_view utf8) {
    const size_t have = Characters(text_);
    // A full field must stop here: the room left would be 0, which Cleaned takes as no limit.
    if (characterLimit_ > 0 && have >= static_cast<size_t>(characterLimit_)) return false;
    const std::string added = Cleaned(utf8, characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) - have : 0);
    if (added.empty()) return false;
    text_ += added;
    composition_.clear();
    Changed();
    return true;
}

bool InputField::Backspace() {
    if (text_.empty()) return false;
    // For "é" (C3 A9) the walk starts at A9, steps back to C3, and both bytes are erased.
    size_t end = text_.size() - 1;
    // Back over continuation bytes to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
    Changed();
    return true;
}

void InputField::SetComposition(std::string text) { composition_ = Cleaned(text, 0); }

bool InputField::HandleKey(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace:
            Backspace();
            break;
        case KeyCode::Return:
            if (onSubmit) onSubmit(text_);
            break;
        case KeyCode::Escape:
            Blur();
            break;
        default:
            break;
    }
    return true;
}

void InputField::OnDisable() { Blur(); }

void InputField::Changed() {
    if (onValueChanged) onValueChanged(text_);
}

void InputField::Show() const {
    const bool empty = text_.empty() && composition_.empty();
    if (Text* shown = textComponent.Get()) shown->SetText(text_ + composition_);
    if (Text* hint = placeholder.Get()) hint->SetEnabled(empty);
}

}  // namespace platform
