#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace app {

// What the three programs share on the command line: --version, one rule for exit statuses, and
// output that is checked, so that a full disk or a closed terminal is an error and never an abort
// or a silent success.
class CommandLine final {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    // Adds --version (the version and build number) and ends the help with the exit statuses;
    // `moreStatuses` is appended to them, e.g. what a stop by a signal returns.
    CommandLine(CLI::App& app, std::string program, std::string_view moreStatuses = {});

    // The status to exit with when the program is done after parsing (help, version: kDone; bad
    // arguments: kBadArguments, with CLI11's message on standard error), empty when it goes on.
    std::optional<int> Parse(int argc, char** argv);

    // One line on standard error, prefixed with the program's name. Never throws: with standard
    // error itself unwritable there is nowhere left to tell.
    void Error(std::string_view message) const;
    static void ErrorLine(std::string_view line);

    // Flushes standard output; returns `status`, or kFailed (saying so on standard error) when
    // anything written to it was lost.
    int Finish(int status) const;

private:
    CLI::App& app_;
    std::string program_;
};

}  // namespace app
