/*
 * Plays a grid of levels, seeds and upgrade choices, one simulator process per battle, or reads
 * the records of an earlier sweep, and writes a balance report from them. main fills Settings and
 * Run does the work: PlayAll keeps a limited number of processes going and collects one line of
 * JSON from each, and BalanceSheet turns the lines into the report and the target checks. A stop
 * signal is polled between steps and thrown as Stopped, so PlayAll can end its battles and remove
 * its folder before Run turns the exception into an exit status.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "game/battle/BalanceSheet.h"
#include "platform/core/Application.h"
#include "platform/core/StopSignal.h"
#include "platform/resources/TextFile.h"

// POSIX leaves this declaration to the program. Spawn passes it on so that the battles inherit
// this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using game::BalanceRecord;
using game::BalanceSheet;

using app::CommandLine;

// Limits the default taken from the processor count; --jobs itself accepts up to 64.
constexpr unsigned kMostJobs = 12;
// How long a battle asked to stop may take to remove its data folder before it is killed.
constexpr double kStopGraceSeconds = 2.0;

struct Settings {
    // Empty means the wonderwar-sim beside this program; Run fills it in.
    std::string sim;
    std::string levels = "1-120";
    std::string seeds = "1-4";
    std::string upgrades = "model,none,max";
    // Battle time, handed to the simulator; runTimeout below is wall time, enforced here on the
    // process.
    double maxSeconds = 900.0;
    // 0 means not given. main replaces it before Run, as PlayAll would start nothing with 0 jobs.
    unsigned jobs = 0;
    double runTimeout = 600.0;
    std::string out = "docs/balance.md";
    std::string records;
    // When set, no battle is played and the report is made from this file.
    std::string fromRecords;
    std::string notes = "docs/balance-notes.md";
    std::string command = "wonderwar-balance";
};

// One battle to play: its place in the sweep and, once started, its process.
struct Battle {
    std::int32_t level = 0;
    std::uint32_t seed = 0;
    std::string upgrades;
    // Valid once Spawn has succeeded.
    pid_t pid = -1;
    // Taken at the spawn, so time spent queueing does not count towards the timeout.
    std::chrono::steady_clock::time_point started{};
    fs::path output;
    fs::path errors;
    // Set when SIGTERM has been sent, as `killed` is for SIGKILL, so that each is sent once.
    bool timedOut = false;
    bool killed = false;
};

// Thrown when a signal stops the sweep; no report is written.
struct Stopped {
    // The struct has no std::exception base, so the general error handler in Run does not take a
    // stop for a failure.
    int signal = 0;
    std::size_t finished = 0;
    std::size_t total = 0;
};

// Turns a received signal into an exception at points where unwinding can clean up.
void ThrowIfStopped(std::size_t finished, std::size_t total) {
    if (const int stoppedBy = platform::StopSignal::Received(); stoppedBy != 0) throw Stopped{stoppedBy, finished, total};
}

// "1-120", "1,5,8-10": whole numbers from `low` to `high`, ascending and without repeats.
std::vector<std::int64_t> ParseList(const std::string& text, std::int64_t low, std::int64_t high, const char* what) {
    std::vector<std::int64_t> values;
    std::stringstream parts(text);
    std::string part;
    auto number = [&](const std::string& digits) {
        std::size_t used = 0;
        std::int64_t value = 0;
        try {
            // stoll stops at the first character that is not a digit, and `used` tells how far it
            // got: "5x" uses 1 of 2 characters and is refused below.
            value = std::stoll(digits, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The empty text needs its own test, because after a failed conversion `used` is 0, which
        // equals its size.
        if (digits.empty() || used != digits.size() || value < low || value > high) {
            throw CLI::ValidationError(
                what, fmt::format("'{}' in '{}' is not a whole number from {} to {}", digits, text, low, high));
        }
        return value;
    };
    while (std::getline(parts, part, ',')) {
        // The split is at the first dash, so "-5" has an empty first number and "1-2-3" has "2-3"
        // as its second; number() refuses both.
        const std::size_t dash = part.find('-');
        const std::int64_t first = number(dash == std::string::npos ? part : part.substr(0, dash));
        const std::int64_t last = dash == std::string::npos ? first : number(part.substr(dash + 1));
        if (last < first) throw CLI::ValidationError(what, fmt::format("the range '{}' runs backwards", part));
        for (std::int64_t v = first; v <= last; ++v) values.push_back(v);
    }
    if (values.empty()) throw CLI::ValidationError(what, "names nothing");
    // Parts may overlap or come in any order: "3,1-2,2" collects 3, 1, 2, 2 and ends as 1, 2, 3.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Keeps the order of first mention and drops repeats, so "model,none,model" gives model, none. The
// names are not checked here; they go to the simulator as they are.
std::vector<std::string> ParseChoices(const std::string& text) {
    std::vector<std::string> choices;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        if (part.empty()) throw CLI::ValidationError("--upgrades", fmt::format("'{}' holds an empty choice", text));
        if (std::find(choices.begin(), choices.end(), part) == choices.end()) choices.push_back(part);
    }
    if (choices.empty()) throw CLI::ValidationError("--upgrades", "names nothing");
    return choices;
}

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> text = platform::TextFile::Read(file);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    // Moved explicitly, because returning *text would copy the string out of the optional.
    return std::move(*text);
}

// The first lines of a run's error output, for the failure message.
std::string Head(const fs::path& file) {
    // A file that cannot be opened gives an empty text, so the failure message is still printed
    // without it.
    std::ifstream in(file);
    std::string text;
    std::string line;
    for (int i = 0; i < 6 && std::getline(in, line); ++i) text += "\n    " + line;
    return text;
}

void Spawn(const Settings& settings, Battle& run) {
    const std::vector<std::string> args = {settings.sim,
                                           "--level",
                                           std::to_string(run.level),
                                           "--seed",
                                           std::to_string(run.seed),
                                           "--upgrades",
                                           run.upgrades,
                                           "--max-seconds",
                                           fmt::format("{}", settings.maxSeconds),
                                           "--json"};
    std::vector<char*> argv;
    // posix_spawn takes non-const pointers and a null at the end. They point into `args`, which
    // therefore has to live until the call returns.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Each open lands on a standard descriptor of the child: no input, and a file each for the
    // record and the errors.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The error comes back as the return value, not in errno. The path is used as given, without a
    // search of PATH.
    const int error = posix_spawn(&run.pid, settings.sim.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(fmt::format("cannot start {}: {}", settings.sim, std::strerror(error)));
    }
    run.started = std::chrono::steady_clock::now();
}

std::string Describe(const Battle& run) {
    return fmt::format("level {} seed {} upgrades {}", run.level, run.seed, run.upgrades);
}

// Asks the running battles to stop, so that each removes its own data folder, kills those still
// there after the grace period, and returns once every one has been waited for.
void StopAll(const std::vector<Battle>& runs, std::vector<std::size_t> running) {
    // All are asked before any is waited for, so they share one grace period instead of having one
    // each.
    for (std::size_t i : running) kill(runs[i].pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStopGraceSeconds);
    while (!running.empty() && std::chrono::steady_clock::now() < deadline) {
        // Drops battles that were reaped and also those waitpid reports an error for. `running` is
        // this function's own copy, so the caller's list is unchanged.
        std::erase_if(running, [&](std::size_t i) { return waitpid(runs[i].pid, nullptr, WNOHANG) != 0; });
        if (!running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::size_t i : running) {
        // A child not yet waited for keeps its process id, so this cannot hit an unrelated
        // process. The wait after it blocks until the child is gone.
        kill(runs[i].pid, SIGKILL);
        waitpid(runs[i].pid, nullptr, 0);
    }
}

// Plays every run, at most `jobs` at once; returns the records in sweep order and counts the
// failures, each reported on standard error.
std::vector<std::string> PlayAll(const Settings& settings, std::vector<Battle> runs, std::int32_t& failed) {
    std::string pattern = (fs::temp_directory_path() / "wonderwar-balance-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` then holds the real
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error(fmt::format("cannot create a folder from {}", pattern));
    const fs::path folder = pattern;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i].output = folder / fmt::format("{}.json", i);
        runs[i].errors = folder / fmt::format("{}.err", i);
    }
    // The highest levels last longest, so they start first and the sweep ends together.
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so battles of one level keep their sweep order: levels 1-2 with seeds 1-2 start as
    // 2/1, 2/2, 1/1, 1/2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return runs[a].level > runs[b].level; });

    // Indexed like `runs`, whatever order the battles end in. A slot left empty marks a failed
    // battle.
    std::vector<std::string> lines(runs.size());
    std::vector<std::size_t> running;
    std::size_t next = 0;
    std::size_t done = 0;
    const auto began = std::chrono::steady_clock::now();
    try {
        while (next < order.size() || !running.empty()) {
            ThrowIfStopped(done, runs.size());
            while (next < order.size() && running.size() < settings.jobs) {
                // If this throws, the index has not joined `running`, so StopAll never signals a
                // battle without a process. That matters because kill with a pid of -1 addresses
                // every process it may signal.
                Spawn(settings, runs[order[next]]);
                running.push_back(order[next]);
                ++next;
            }
            bool reaped = false;
            for (auto it = running.begin(); it != running.end();) {
                Battle& run = runs[*it];
                int status = 0;
                // WNOHANG gives 0 while the battle still runs, its pid once it has ended, and -1
                // on an error.
                const pid_t ended = waitpid(run.pid, &status, WNOHANG);
                if (ended == 0) {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - run.started).count();
                    // With a timeout of 600 s, SIGTERM goes out after 600 s and SIGKILL after 602
                    // s. The battle stays in the list until a later pass reaps it.
                    if (seconds > settings.runTimeout && !run.timedOut) {
                        kill(run.pid, SIGTERM);
                        run.timedOut = true;
                    } else if (run.timedOut && !run.killed && seconds > settings.runTimeout + kStopGraceSeconds) {
                        kill(run.pid, SIGKILL);
                        run.killed = true;
                    }
                    ++it;
                    continue;
                }
                if (ended < 0) throw std::runtime_error(fmt::format("waiting for {}: {}", Describe(run), std::strerror(errno)));
                if (platform::StopSignal::Received() != 0) {
                    // Most likely ended by the same stop (a terminal's Ctrl-C reaches the whole group), so
                    // it counts as neither played nor failed.
                    running.erase(it);
                    // Throws because of the signal just seen, so the iterator that erase
                    // invalidated is not used again.
                    ThrowIfStopped(done, runs.size());
                }
                reaped = true;
                ++done;
                // The file exists even if the battle printed nothing, because the spawn created
                // it.
                std::string line = ReadFile(run.output);
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
                // Tested first, so a battle stopped for time counts as failed even if it exited
                // with status 0 and left a record.
                if (run.timedOut) {
                    ++failed;
                    CommandLine::ErrorLine(fmt::format("wonderwar-balance: {} took longer than {:.0f} s and was stopped",
                                                       Describe(run), settings.runTimeout));
                } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line.empty() ||
                           line.find('\n') != std::string::npos) {
                    // A good run exits normally with status 0 and prints exactly one line. The
                    // status shown is the raw one from waitpid, in which an exit code of 1 reads
                    // as 256 on Linux.
                    ++failed;
                    CommandLine::ErrorLine(fmt::format("wonderwar-balance: {} failed (status {}):{}", Describe(run),
                                                       status, Head(run.errors)));
                } else {
                    lines[*it] = std::move(line);
                }
                it = running.erase(it);
                // The default sweep of 120 levels, 4 seeds and 3 choices is 1440 battles, so this
                // prints 28 times on the way and once at the end.
                if (done % 50 == 0 || done == runs.size()) {
                    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                    CommandLine::ErrorLine(fmt::format("wonderwar-balance: {} of {} battles played ({:.0f} s)", done,
                                                       runs.size(), wall));
                }
            }
            // Sleeps only when no battle ended in this pass; otherwise the freed slot is filled at
            // once.
            if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } catch (...) {
        // The battles must be gone before the folder is removed, since their output files are in
        // it.
        StopAll(runs, running);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
    // A folder that cannot be removed does not spoil the finished sweep.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return lines;
}

// Writes beside the target and renames over it, so a failed write leaves the previous file as it
// was.
void WriteFile(const fs::path& file, const std::string& text) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the check, so that a write error still hidden in the buffer shows in the
        // stream's state. The block then closes the file before the rename.
        out.flush();
        if (!out) throw std::runtime_error(fmt::format("{} cannot be written", partial.string()));
    }
    fs::rename(partial, file);
}

// Takes its own copy of the settings, because the simulator's path and the recorded sweep are
// written back into it.
int Run(Settings settings) {
    try {
        // The lists are parsed before any battle starts, so a mistake in one costs no playing
        // time. They must be valid even when a records file replaces them.
        const std::vector<std::int64_t> levels = ParseList(settings.levels, 1, BalanceSheet::kLevels, "--levels");
        std::vector<std::int64_t> seeds = ParseList(settings.seeds, 0, UINT32_MAX, "--seeds");
        const std::vector<std::string> choices = ParseChoices(settings.upgrades);

        BalanceSheet sheet;
        std::int32_t failed = 0;
        std::vector<std::string> lines;
        if (!settings.fromRecords.empty()) {
            std::istringstream in(ReadFile(settings.fromRecords));
            std::string line;
            // Blank lines are skipped but still counted, so the number in an error message matches
            // the file.
            for (std::int32_t number = 1; std::getline(in, line); ++number) {
                if (line.empty()) continue;
                sheet.Add(BalanceSheet::ParseRecord(line, fmt::format("{}:{}", settings.fromRecords, number)));
                lines.push_back(line);
            }
            // The report describes the sweep that made the records, whatever the options say.
            const BalanceSheet::Sweep sweep = sheet.RecordedSweep();
            settings.levels = sweep.levels;
            settings.seeds = sweep.seeds;
            settings.upgrades = sweep.upgrades;
            // Parsed again because the report's header lists the seeds one by one, and they must
            // be the recorded ones.
            seeds = ParseList(settings.seeds, 0, UINT32_MAX, "--seeds");
        } else {
            // The link names the running binary itself, so the simulator is found whatever the
            // current folder is.
            if (settings.sim.empty()) settings.sim = (fs::read_symlink("/proc/self/exe").parent_path() / "wonderwar-sim").string();
            if (access(settings.sim.c_str(), X_OK) != 0) {
                CommandLine::ErrorLine(fmt::format("wonderwar-balance: {} is not an executable simulator", settings.sim));
                return CommandLine::kBadArguments;
            }
            std::vector<Battle> runs;
            // Choice, then level, then seed: this is the order of the records, although PlayAll
            // starts the battles in another.
            for (const std::string& choice : choices) {
                for (std::int64_t level : levels) {
                    for (std::int64_t seed : seeds) {
                        Battle run;
                        run.level = static_cast<std::int32_t>(level);
                        run.seed = static_cast<std::uint32_t>(seed);
                        run.upgrades = choice;
                        runs.push_back(std::move(run));
                    }
                }
            }
            // PlayAll takes `runs` over, so this copy remains to name the battle when a record
            // cannot be parsed. Its indices match those of `played`.
            std::vector<Battle> described = runs;
            const std::vector<std::string> played = PlayAll(settings, std::move(runs), failed);
            for (std::size_t i = 0; i < played.size(); ++i) {
                // Already reported and counted in `failed` by PlayAll.
                if (played[i].empty()) continue;
                sheet.Add(BalanceSheet::ParseRecord(played[i], Describe(described[i])));
                lines.push_back(played[i]);
            }
        }

        // A stop that came after the last battle still leaves no report behind.
        const std::size_t finished = lines.size() + static_cast<std::size_t>(failed);
        // Both numbers are the same because nothing is left to play: 1437 records and 3 failures
        // read as 1440 of 1440.
        ThrowIfStopped(finished, finished);
        // A report of nothing would only hide the last good one.
        if (lines.empty()) {
            CommandLine::ErrorLine(
                fmt::format("wonderwar-balance: none of {} battles gave a record; no report written", finished));
            return CommandLine::kFailed;
        }
        if (!settings.records.empty()) {
            std::string text;
            // One record a line, the form that --from-records reads back.
            for (const std::string& line : lines) text += line + "\n";
            WriteFile(settings.records, text);
        }
        BalanceSheet::Header header;
        // In a report made from records, the levels, seeds and choices are the recorded ones by
        // now, while the battle limit is still the option's.
        header.command = fmt::format("{} (wonderwar-balance --levels {} --seeds {} --upgrades {} --max-seconds {})",
                                     settings.command, settings.levels, settings.seeds, settings.upgrades,
                                     settings.maxSeconds);
        for (std::int64_t seed : seeds) header.seeds.push_back(static_cast<std::uint32_t>(seed));
        header.maxSeconds = settings.maxSeconds;
        header.failedRuns = failed;
        // Missing notes are simply left out, but notes that exist and cannot be read stop the
        // report with an error.
        const std::string notes = settings.notes.empty() || !fs::exists(settings.notes) ? std::string()
                                                                                         : ReadFile(settings.notes);
        const std::string report = sheet.Markdown(header, notes);
        WriteFile(settings.out, report);

        std::int32_t met = 0;
        const std::vector<BalanceSheet::Target> targets = sheet.CheckTargets();
        for (const BalanceSheet::Target& target : targets) {
            // Targets that are not met are printed and counted but do not change the exit status;
            // only failed battles do.
            if (target.met) ++met;
            fmt::print("{:4} {}: {}\n", target.met ? "met" : "NOT", target.name, target.measured);
        }
        fmt::print("wonderwar-balance: {} battles, {} failed, {} of {} targets met; report in {}\n",
                   sheet.Records().size(), failed, met, targets.size(), settings.out);
        return failed == 0 ? CommandLine::kDone : CommandLine::kFailed;
    } catch (const Stopped& stop) {
        CommandLine::ErrorLine(fmt::format(
            "wonderwar-balance: stopped by signal {} after {} of {} battles finished; no report written", stop.signal,
            stop.finished, stop.total));
        // The shell convention for a death by signal: SIGINT, number 2, gives 130.
        return 128 + stop.signal;
    } catch (const CLI::ValidationError& e) {
        // This handler has to stand before the one for std::exception, which is a base of
        // ValidationError and would return kFailed instead.
        CommandLine::ErrorLine(fmt::format("wonderwar-balance: {}", e.what()));
        return CommandLine::kBadArguments;
    } catch (const std::exception& e) {
        CommandLine::ErrorLine(fmt::format("wonderwar-balance: {}", e.what()));
        return CommandLine::kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before the sweep's folder or any battle exists.
    platform::StopSignal::Catch();
    CLI::App app{fmt::format("wonderwar-balance {}: plays every level with several seeds and upgrade choices through "
                             "wonderwar-sim, in parallel, and writes the balance report",
                             platform::Application::version())};
    CommandLine cli(app, "wonderwar-balance", "128 + N when stopped by signal N");
    Settings settings;
    app.add_option("--sim", settings.sim, "The simulator to run (default: wonderwar-sim beside this program)");
    app.add_option("--levels", settings.levels, "Levels to play, e.g. 1-120 or 1,5,20-25")->capture_default_str();
    app.add_option("--seeds", settings.seeds, "Seeds per level, e.g. 1-4")->capture_default_str();
    app.add_option("--upgrades", settings.upgrades,
                   "Upgrade choices, comma-separated, each as wonderwar-sim --upgrades takes it")
        ->capture_default_str();
    app.add_option("--max-seconds", settings.maxSeconds, "Battle seconds after which a battle counts as cap_reached")
        ->check(CLI::Range(1.0, 7.0 * 24.0 * 3600.0))
        ->capture_default_str();
    // The range starts at 1, so a 0 after parsing can only mean that the option was not given.
    app.add_option("--jobs", settings.jobs, "Battles at once (default: the processors, at most 12)")
        ->check(CLI::Range(1u, 64u));
    app.add_option("--run-timeout", settings.runTimeout, "Wall seconds after which a battle's process is stopped")
        ->check(CLI::Range(1.0, 86400.0))
        ->capture_default_str();
    app.add_option("--out", settings.out, "The report to write")->capture_default_str();
    app.add_option("--records", settings.records, "Also keep every battle's JSON record in this file, one a line");
    app.add_option("--from-records", settings.fromRecords,
                   "Write the report from a records file of an earlier sweep instead of playing (levels, seeds and "
                   "upgrade choices are the records'; --max-seconds should be the sweep's)");
    app.add_option("--notes", settings.notes, "Markdown appended to the report (the tuning notes)")
        ->capture_default_str();
    app.add_option("--command", settings.command, "How the report names the command that made it")
        ->capture_default_str();
    // Help, the version and bad arguments end here, before any battle is started.
    if (const std::optional<int> done = cli.Parse(argc, argv)) return *done;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 job; 32
    // processors become 12.
    if (settings.jobs == 0) settings.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
    // If the summary on standard output was lost, kFailed replaces the status Run returned.
    return cli.Finish(Run(settings));
}
