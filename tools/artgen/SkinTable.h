#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// The skins the game dresses a kind of Units picture in, beyond the kind's own pictures: the
// game takes Textures/Units/<Kind>/<Skin>/<name>_<n> where it exists and the kind's own picture
// otherwise, so only skins that look different from the kind's own are listed.
//   allied kinds      Level1..Level3 (Level0 is their own look)
//   enemy twins       Enemy1..Enemy3 (Enemy0 is their own look)
//   Boss              either side: Level1..Level3 and Enemy0..Enemy3
//   Minion            either side: Enemy (the enemy's summons)
//   Statue            Level0..Level3 (the player's, by upgrade) and statue2..statue5 (the enemy's
//                     by level; statue1 is its own look)
//   SpearLegend, archer towers, Ghost and anything unknown: none
class SkinTable final {
public:
    SkinTable() = delete;

    static std::vector<std::string> VariantsOf(std::string_view kind);
};

}  // namespace artgen
