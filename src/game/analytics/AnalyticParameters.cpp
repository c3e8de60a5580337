/*
 * Stores parameters in a vector searched from the front, which keeps the order of adding and suits
 * short lists.
 */
#include "game/analytics/AnalyticParameters.h"

namespace game {

AnalyticParameters& AnalyticParameters::Set(std::string_view name, AnalyticParameter value) {
    for (Entry& entry : entries_) {
        if (entry.first == name) {
            // The entry keeps its position, so setting a, b, then a again still gives a, b.
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::string(name), std::move(value));
    return *this;
}

const AnalyticParameter* AnalyticParameters::Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        // Points into the vector, so a later Set that appends may invalidate it.
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

std::vector<std::string> AnalyticParameters::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.first);
    return names;
}

}  // namespace game
