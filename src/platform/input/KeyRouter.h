#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace platform {

class Component;

// Hands each key press to the screen or dialog on top. Screens and dialogs push a handler when
// they open; the latest pushed is asked first and may take the key (return true) or pass it on
// to the one below. A handler is asked only while its owner is active and enabled, and is
// dropped once its owner is destroyed. When nobody takes a key, the fallback (the program's own,
// such as quitting on Esc where no screen decides otherwise) is asked last.
class KeyRouter final {
public:
    using Handler = std::function<bool(KeyCode)>;
    using HandlerId = std::uint64_t;

    static KeyRouter& Instance();

    // Returns an id for Remove; an empty handler is not added (id 0).
    HandlerId Push(Component& owner, Handler handler);
    // Does nothing for an id that is not (or no longer) there.
    void Remove(HandlerId id);
    void SetFallback(Handler handler) { fallback_ = std::move(handler); }
    // Every handler and the fallback gone (tests, and a program shutting down).
    void Clear();

    // Asks the handlers from the top down, then the fallback; returns whether one took the key.
    // A handler may push and remove handlers while it runs: one it removes is not asked, one it
    // pushes is asked from the next key on.
    bool Route(KeyCode key);
    // Handlers whose owners are still there.
    size_t handlerCount() const;

private:
    struct Entry {
        HandlerId id = 0;
        Ref<Component> owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
    Handler fallback_;
    HandlerId nextId_ = 0;
};

}  // namespace platform
