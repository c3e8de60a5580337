/*
 * Stores press listeners under ids that count up from 1, which leaves 0 free to mean that nothing
 * was added.
 */
#include "platform/ui/ButtonClickedEvent.h"

#include <algorithm>
#include <utility>

namespace platform {

ButtonClickedEvent::ListenerId ButtonClickedEvent::AddListener(Listener listener) {
    if (!listener) return 0;
    listeners_.push_back({++nextId_, std::move(listener)});
    return nextId_;
}

void ButtonClickedEvent::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void ButtonClickedEvent::Invoke() const {
    // Iterating a copy keeps the loop valid when a listener edits listeners_ or destroys this
    // event's owner.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) e.listener();
}

}  // namespace platform
