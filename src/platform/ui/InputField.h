#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace platform {

class Text;

// A line of text the player types into. One field at a time has the focus: pressing a field
// gives it the focus, pressing anything else takes it away (UIClickRouter), and while a field
// has it the input backend hands it the typed text (committed text of an input method
// included) and the keys, which then reach no screen. The text is shown through `textComponent`,
// with the input method's unfinished composition after it; `placeholder` shows while both are
// empty.
class InputField final : public Component {
public:
    // The field that has the focus, or null.
    static InputField* focused();

    const std::string& text() const { return text_; }
    // Cut to the character limit; does not call onValueChanged.
    void SetText(std::string text);
    // Characters (not bytes) at most; 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    // Throws std::invalid_argument when negative; the text is cut to it.
    void SetCharacterLimit(int limit);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    Ref<Text> textComponent;
    Ref<Text> placeholder;

    // Called with the new text after typing, deleting or pasting changed it.
    std::function<void(const std::string&)> onValueChanged;
    // Called with the text when the player presses Return; the field keeps the focus.
    std::function<void(const std::string&)> onSubmit;

    bool isFocused() const { return focused() == this; }
    // Takes the focus when interactable; returns whether it has it.
    bool Focus();
    // Gives the focus up (and drops an unfinished composition).
    void Blur();

    // Typed or pasted UTF-8: characters up to the limit are appended (line breaks and other
    // control characters are dropped; malformed bytes become U+FFFD). Returns whether the
    // text changed.
    bool Insert(std::string_view utf8);
    // Removes the last character; returns whether there was one.
    bool Backspace();
    // The input method's text being composed, shown but not part of the text yet.
    const std::string& composition() const { return composition_; }
    void SetComposition(std::string text);
    // A key pressed while focused: Backspace deletes, Return submits, Escape gives up the
    // focus. Returns true: a focused field takes every key.
    bool HandleKey(KeyCode key);

    void LateUpdate() override { Show(); }
    void OnDisable() override;
    // Puts the text (or the placeholder) on the Text components (LateUpdate does it every frame).
    void Show() const;

private:
    void Changed();

    std::string text_;
    std::string composition_;
    int characterLimit_ = 0;
    bool interactable_ = true;
};

}  // namespace platform
