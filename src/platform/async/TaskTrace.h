#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <string>

namespace platform {

// One link of an asynchronous chain: where a task was made ("Then at Launcher.cpp:40").
// A task's trace is its link followed by the links it was built on; an error's trace is the
// path it travelled, ending at the link that raised it. There is no stack-trace library on our
// toolchain, so these call sites are what an error log line can show of a failed chain.
class TaskTrace final {
public:
    using Ptr = std::shared_ptr<const TaskTrace>;

    // `function` replaces the name the compiler gives `where` (a co_await inside a coroutine
    // reports an internal frame function, so the coroutine's own name is passed instead).
    TaskTrace(const char* label, std::source_location where, Ptr next, bool raisedHere, const char* function = nullptr);

    static Ptr Make(const char* label, std::source_location where, Ptr next = nullptr, const char* function = nullptr);
    // `link` marked as the place the error was raised, continuing with what it was built on.
    static Ptr RaisedAt(const Ptr& link);
    // `link` as a stage that an error coming along `errorPath` passed through.
    static Ptr Passing(const Ptr& link, Ptr errorPath);

    const char* label() const { return label_; }
    const std::source_location& where() const { return where_; }
    const char* function() const { return function_; }
    const Ptr& next() const { return next_; }
    bool raisedHere() const { return raisedHere_; }

    // "Then at Launcher.cpp:40 in void Launcher::Start() <- Delay at Launcher.cpp:39 <- ..."
    // (newest link first; a function is named only where it changes). Very long chains are
    // cut after `maxLinks` links.
    std::string Format(std::size_t maxLinks = 32) const;

private:
    const char* label_;
    std::source_location where_;
    const char* function_;
    Ptr next_;
    bool raisedHere_;
};

}  // namespace platform
