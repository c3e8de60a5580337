/*
 * Lists the skins in which a kind gets extra pictures. Statue, Boss and Minion have their own
 * lists and are tested first, then kinds without variants are dropped, and what remains is split
 * by the "Enemy" suffix.
 */
#include "SkinTable.h"

#include <fmt/core.h>

#include "UnitPainter.h"

namespace artgen {
namespace {

// Appends `prefix` with each tier from `from` to 3, both included.
void Tiers(std::vector<std::string>& out, std::string_view prefix, int from) {
    for (int tier = from; tier <= 3; ++tier) out.push_back(fmt::format("{}{}", prefix, tier));
}

}  // namespace

std::vector<std::string> SkinTable::VariantsOf(std::string_view kind) {
    std::vector<std::string> skins;
    if (kind == "Statue") {
        Tiers(skins, "Level", 0);
        for (int look = 2; look <= 5; ++look) skins.push_back(fmt::format("statue{}", look));
    } else if (kind == "Boss") {
        Tiers(skins, "Level", 1);
        Tiers(skins, "Enemy", 0);
    } else if (kind == "Minion") {
        skins.emplace_back("Enemy");
    } else if (kind == "SpearLegend" || kind.starts_with("ArcherTower") || !UnitPainter::Knows(kind)) {
        // Legends and towers are only ever shown in their own look.
    } else if (kind.ends_with("Enemy")) {
        // Tier 0 is left out because it equals the kind's own pictures.
        Tiers(skins, "Enemy", 1);
    } else {
        Tiers(skins, "Level", 1);
    }
    return skins;
}

}  // namespace artgen
