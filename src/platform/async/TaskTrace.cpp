/*
 * Builds and prints chains of immutable links that describe where tasks were made and how errors
 * travelled. Links are shared between chains, so marking or rerouting one makes a copy and leaves
 * the original untouched. Format walks the result from the newest link to the oldest.
 */
#include "platform/async/TaskTrace.h"

#include <string_view>

#include <fmt/format.h>

namespace platform {

namespace {

std::string_view FileName(const char* path) {
    std::string_view p(path ? path : "");
    const auto slash = p.find_last_of("/\\");
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

}  // namespace

// The label and function pointers are stored without copying the text, so both strings must
// outlive the trace.
TaskTrace::TaskTrace(const char* label, std::source_location where, Ptr next, bool raisedHere, const char* function)
    : label_(label),
      where_(where),
      function_(function ? function : where.function_name()),
      next_(std::move(next)),
      raisedHere_(raisedHere) {}

TaskTrace::Ptr TaskTrace::Make(const char* label, std::source_location where, Ptr next, const char* function) {
    return std::make_shared<const TaskTrace>(label, where, std::move(next), false, function);
}

TaskTrace::Ptr TaskTrace::RaisedAt(const Ptr& link) {
    if (!link) return nullptr;
    return std::make_shared<const TaskTrace>(link->label_, link->where_, link->next_, true, link->function_);
}

// Replaces what the link was built on with the error's own route: link A built on B, with error
// path C <- D, gives A <- C <- D. Without a link the path is returned unchanged.
TaskTrace::Ptr TaskTrace::Passing(const Ptr& link, Ptr errorPath) {
    if (!link) return errorPath;
    return std::make_shared<const TaskTrace>(link->label_, link->where_, std::move(errorPath), false, link->function_);
}

std::string TaskTrace::Format(std::size_t maxLinks) const {
    std::string out;
    std::size_t shown = 0;
    const TaskTrace* link = this;
    std::string_view lastFunction;
    for (; link && shown < maxLinks; link = link->next_.get(), ++shown) {
        if (shown > 0) out += " <- ";
        out += fmt::format("{} at {}:{}", link->label_, FileName(link->where_.file_name()), link->where_.line());
        const std::string_view function(link->function_ ? link->function_ : "");
        if (!function.empty() && function != lastFunction) {
            out += fmt::format(" in {}", function);
            lastFunction = function;
        }
        if (link->raisedHere_) out += " (raised here)";
    }
    // A link is left over only when the limit ended the loop: six links with maxLinks 4 print
    // four, then "<- ... 2 more".
    if (link) {
        std::size_t rest = 0;
        for (; link; link = link->next_.get()) ++rest;
        out += fmt::format(" <- ... {} more", rest);
    }
    return out;
}

}  // namespace platform
