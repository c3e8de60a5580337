/*
 * Looks a shop item up in a small fixed table, so selling a new item takes a new row and a larger
 * array size here besides its enumerator.
 */
#include "game/monetisation/IapItem.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<IapItem, std::string_view>, 6> kProducts{{
    {IapItem::NoAds, "no_ads"},
    {IapItem::Gem1, "gem_pack_1"},
    {IapItem::Gem2, "gem_pack_2"},
    {IapItem::Gem3, "gem_pack_3"},
    {IapItem::Gem4, "gem_pack_4"},
    {IapItem::Gem5, "gem_pack_5"},
}};

}  // namespace

std::optional<std::string_view> ProductIdOf(IapItem item) {
    for (const auto& [value, id] : kProducts) {
        if (value == item) return id;
    }
    return std::nullopt;
}

}  // namespace game
