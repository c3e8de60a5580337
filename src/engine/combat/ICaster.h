#pragma once

namespace engine {

class Shootable;

// Keeps a continuous effect alive while its weapon shoots (the statue's laser).
class ICaster {
public:
    virtual ~ICaster() = default;

    virtual void Begin(Shootable& shootable) = 0;
    virtual void End() = 0;
    virtual void Update(Shootable& shootable) = 0;
};

}  // namespace engine
