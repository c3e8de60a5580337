/*
 * Keeps a stack of key handlers tied to their owners and offers a key to them from the newest to
 * the oldest, then to the fallback. Push and Remove change the stack, and Route drops entries
 * whose owner is gone before it asks anyone.
 */
#include "platform/input/KeyRouter.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"

namespace platform {

KeyRouter& KeyRouter::Instance() {
    static KeyRouter router;
    return router;
}

KeyRouter::HandlerId KeyRouter::Push(Component& owner, Handler handler) {
    if (!handler) return 0;
    entries_.push_back({++nextId_, Ref<Component>(&owner), std::move(handler)});
    return nextId_;
}

void KeyRouter::Remove(HandlerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void KeyRouter::Clear() {
    entries_.clear();
    fallback_ = nullptr;
}

bool KeyRouter::Route(KeyCode key) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // Handlers may push or remove while the loop runs, which would invalidate iterators into
    // entries_. The copy also keeps a handler that removes itself alive until it returns.
    const std::vector<Entry> snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // An earlier handler may have removed this one, or destroyed or hidden its owner.
        const Component* owner = it->owner.Get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        const HandlerId id = it->id;
        if (std::none_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; })) continue;
        if (it->handler(key)) return true;
    }
    if (!fallback_) return false;
    // Copied so that the fallback may replace or clear itself while it runs.
    const Handler fallback = fallback_;
    return fallback(key);
}

size_t KeyRouter::handlerCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.owner); }));
}

}  // namespace platform
