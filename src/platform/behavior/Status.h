#pragma once

#include <string_view>

namespace platform::bt {

// Outcome of one tick of a node.
enum class Status { Running, Succeeded, Failed };

constexpr std::string_view ToString(Status status) {
    switch (status) {
        case Status::Running: return "Running";
        case Status::Succeeded: return "Succeeded";
        case Status::Failed: return "Failed";
    }
    return "?";
}

}  // namespace platform::bt
