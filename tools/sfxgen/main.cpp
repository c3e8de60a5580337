/*
 * Reads the output folder and the number of jobs from the command line, has the clips written,
 * then prints how many files came back and their total size. An exception on the way ends in a
 * message on stderr and exit code 1.
 */
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "ClipGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"sfxgen: makes every sound and music clip of Wonder War as a WAV file"};
    std::string out;
    unsigned workers = 2;
    app.add_option("--out", out, "Folder the clips are written to (created if missing)")->required();
    app.add_option("--jobs", workers, "Clips made at once")->check(CLI::Range(1u, 64u));
    // This macro returns from main itself on bad arguments or --help, before anything is written.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto files = sfxgen::ClipGenerator::WriteAll(out, workers);
        std::uintmax_t bytes = 0;
        for (const auto& file : files) bytes += std::filesystem::file_size(file);
        fmt::print("sfxgen: {} clips, {:.1f} MB, in {}\n", files.size(), static_cast<double>(bytes) / 1e6, out);
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "sfxgen: {}\n", e.what());
        return 1;
    }
}
