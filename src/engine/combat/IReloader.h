#pragma once

namespace engine {

// The timing of a weapon: it fills up with battle time and is emptied by each shot.
class IReloader {
public:
    virtual ~IReloader() = default;

    // 0 just after a shot, 1 once ready.
    virtual float Progress() const = 0;
    virtual bool IsReady() const = 0;
    // Starts the next wait; false, changing nothing, when not ready yet.
    virtual bool Reload() = 0;
    // Adds `delta` seconds of (possibly sped-up) battle time.
    virtual void Update(float delta) = 0;
};

}  // namespace engine
