#pragma once

namespace platform {

// Makes the engine layer's components (physics, behaviour trees, and what is drawn or played)
// known to templates by their class names, with the fields that hold resource paths marked as
// such. Call once at start-up; safe to call again.
void RegisterPlatformComponents();

}  // namespace platform
