#pragma once

#include <functional>

namespace game {

// Runs `work` in the frame after this one, wherever in the frame it is asked, on the main
// thread through the engine's dispatcher. The desktop's stand-ins for the ad network and the
// purchase service answer this way, as a real service answers later than it is asked.
void RunNextFrame(std::function<void()> work);

}  // namespace game
