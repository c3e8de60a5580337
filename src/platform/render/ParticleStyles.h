#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/ParticleStyle.h"

namespace platform {

// The look of each particle effect by the name its ParticleSystem gives (`effect`). It starts
// with the game's effects: "Booster" (rising gold sparkles), "DigSpeed" (green dust round a
// miner), "GiantStrike" and "BossStrike" (a burst of dust where the blow lands) and "SunBeam"
// (a tall column of light over the statue). An effect with another name is drawn in the plain
// default look and reported to the error log once.
class ParticleStyles final {
public:
    ParticleStyles();

    void Set(std::string effect, const ParticleStyle& style) { styles_[std::move(effect)] = style; }
    const ParticleStyle& Find(std::string_view effect);
    bool Has(std::string_view effect) const { return styles_.find(effect) != styles_.end(); }

private:
    std::map<std::string, ParticleStyle, std::less<>> styles_;
    ParticleStyle fallback_{};
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
