/*
 * Wraps a CLI11 parser with a version flag and a footer of exit statuses, turns the outcome of
 * parsing into a status, and checks that standard output was really written. Parse returns nothing
 * when the program should go on; otherwise its status passes through Finish, so help text that
 * could not be written also ends in a failure.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Application.h"

namespace app {

CommandLine::CommandLine(CLI::App& app, std::string program, std::string_view moreStatuses)
    : app_(app), program_(std::move(program)) {
    app_.set_version_flag("--version",
                          fmt::format("{} {} (build {})", program_, platform::Application::version(),
                                      platform::Application::buildNumber()),
                          "Print the version and build number, then exit");
    std::string statuses = fmt::format("Exit status: {} done, {} an error at run time (a missing or damaged data file, "
                                       "an output that cannot be written), {} bad arguments",
                                       kDone, kFailed, kBadArguments);
    if (!moreStatuses.empty()) statuses += fmt::format(", {}", moreStatuses);
    app_.footer(statuses + ".");
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        app_.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Help and version are "errors" of exit code 0 to CLI11; everything else is a bad argument.
        const int code = app_.exit(e);
        return Finish(code == 0 ? kDone : kBadArguments);
    }
}

void CommandLine::ErrorLine(std::string_view line) {
    // Written by length, because a string_view need not end in a null character.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void CommandLine::Error(std::string_view message) const { ErrorLine(fmt::format("{}: {}", program_, message)); }

int CommandLine::Finish(int status) const {
    // The stream goes first, since its flush may only move bytes into the stdout buffer that
    // fflush then writes.
    std::cout.flush();
    // Cleared so that an error left by an earlier call is not reported as the cause.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    // An earlier write may have failed even if this flush succeeds, so the error states of both
    // streams count too.
    if (flushed && std::cout && !std::ferror(stdout)) return status;
    Error(error != 0 ? fmt::format("standard output could not be written: {}", std::strerror(error))
                     : std::string("standard output could not be written"));
    return kFailed;
}

}  // namespace app
