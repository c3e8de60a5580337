/*
 * Builds one booster from a configuration node and hands it out as a finished, read-only value.
 * The type text is checked first, then the elements are read in document order, and the
 * constructor parses the same text again into the stored kind.
 */
#include "engine/strategy/EntityBooster.h"

#include <utility>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigRanges.h"

namespace engine {

EntityBooster::EntityBooster(std::string_view type, std::string name, std::string description, std::int32_t price,
                             std::vector<ElementBooster> elements)
    : type_(ParseBoosterType(type)),
      name_(std::move(name)),
      description_(std::move(description)),
      price_(price),
      elements_(std::move(elements)) {}

EntityBooster EntityBooster::Read(const ConfigNode& node) {
    const ConfigNode typeNode = node.Member("type");
    const std::string type = typeNode.AsString();
    // Tested here so that an unknown kind is reported at its node in the document; the
    // constructor's own parse knows only the text.
    if (!TryParseBoosterType(type)) typeNode.Fail(fmt::format("names no booster kind: \"{}\"", type));
    std::vector<ElementBooster> elements;
    for (const ConfigNode& element : node.Member("elements").Elements()) elements.push_back(ElementBooster::Read(element));
    return EntityBooster(type, node.GetString("name"), node.GetString("description"), node.GetInt("price", 0, game::ConfigRanges::MaxCoins),
                         std::move(elements));
}

}  // namespace engine
