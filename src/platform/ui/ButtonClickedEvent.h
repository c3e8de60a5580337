#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The listeners of a button press, called in the order they were added.
class ButtonClickedEvent final {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // Returns an id for RemoveListener; an empty listener is not added (id 0).
    ListenerId AddListener(Listener listener);
    // Does nothing for an id that is not (or no longer) there.
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners present when it starts: one that adds or removes listeners changes
    // the next press, and one that destroys the button does not stop the rest.
    void Invoke() const;

private:
    struct Entry {
        ListenerId id = 0;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace platform
