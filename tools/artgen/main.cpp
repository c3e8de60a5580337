/*
 * Command-line entry of the picture tool: it parses the options, then either lists the scanned
 * paths or has ArtGenerator draw them all, with an icon on request. Failures thrown along the way
 * end as one line on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "ArtGenerator.h"
#include "PictureScanner.h"

int main(int argc, char** argv) {
    CLI::App app{"artgen: draws every picture the Wonder War data names as a PNG file"};
    std::string assets;
    std::string out;
    unsigned workers = 2;
    bool list = false;
    std::string icon;
    app.add_option("--assets", assets, "The game's assets folder, whose animators and templates are scanned")
        ->required();
    app.add_option("--out", out, "Folder the pictures are written to, as <out>/<picture path>.png")->required();
    app.add_option("--jobs", workers, "Pictures drawn at once")->check(CLI::Range(1u, 64u));
    app.add_flag("--list", list, "Only print the picture paths found, one a line");
    app.add_option("--icon", icon, "Also draw the game's 256x256 icon into this PNG file");
    // On a bad option or a help request this macro returns from main itself, so nothing below
    // runs.
    CLI11_PARSE(app, argc, argv);

    try {
        if (list) {
            // Returns before anything is written, though --out is still required.
            for (const auto& found : artgen::PictureScanner::Scan(assets)) fmt::print("{}\n", found.path);
            return 0;
        }
        auto files = artgen::ArtGenerator::WriteAll(assets, out, workers);
        if (!icon.empty()) {
            artgen::ArtGenerator::WriteIcon(icon, 256);
            // Counts the icon in the totals printed below.
            files.emplace_back(icon);
        }
        std::uintmax_t bytes = 0;
        // Throws if a file is missing, which also ends in exit code 1.
        for (const auto& file : files) bytes += std::filesystem::file_size(file);
        fmt::print("artgen: {} pictures, {:.1f} MB, in {}\n", files.size(), static_cast<double>(bytes) / 1e6, out);
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "artgen: {}\n", e.what());
        return 1;
    }
}
