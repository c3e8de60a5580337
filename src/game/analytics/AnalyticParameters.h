#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticParameter.h"

namespace game {

// The named parameters of one analytics event, kept in the order they were added, because a
// forwarding analytics service sends them in that order.
class AnalyticParameters final {
public:
    using Entry = std::pair<std::string, AnalyticParameter>;

    // Appends the parameter, or replaces the value of one already added under `name` in place.
    AnalyticParameters& Set(std::string_view name, AnalyticParameter value);
    AnalyticParameters& Set(std::string_view name, std::string_view value) { return Set(name, AnalyticParameter(value)); }
    AnalyticParameters& Set(std::string_view name, std::int32_t value) { return Set(name, AnalyticParameter(value)); }

    // Null when no parameter has this name.
    const AnalyticParameter* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::vector<std::string> Names() const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const AnalyticParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace game
