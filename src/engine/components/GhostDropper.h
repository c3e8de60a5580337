#pragma once

#include <memory>
#include <string_view>

#include "engine/components/Ghost.h"
#include "engine/components/KillTrigger.h"

namespace platform {
class Prefab;
}

namespace engine {

// A kill trigger that leaves a ghost of its entity, and with it, for some kinds, the report
// that the ghost makes at its end.
class GhostDropper : public KillTrigger {
public:
    // Editor value: the ghost's template.
    const std::shared_ptr<const platform::Prefab>& GhostTemplate() const { return ghostTemplate_; }
    void SetGhostTemplate(std::shared_ptr<const platform::Prefab> ghostTemplate);

    // Never throws, as it runs inside the world's destruction pass: a ghost that cannot be made
    // is written to the error log, and its report is then made at once so the battle still ends.
    void Trigger() final;

protected:
    // What the ghost reports at its end; empty for nothing.
    virtual Ghost::FallToDieCallback EndCallback() const = 0;
    // The class name, for error messages.
    virtual std::string_view DropperName() const = 0;

private:
    std::shared_ptr<const platform::Prefab> ghostTemplate_{};
};

}  // namespace engine
