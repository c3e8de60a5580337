/*
 * Turns the list of pictures found in the assets into PNG files, sharing the drawing among
 * threads. WriteAll scans and parses the names, has FrameCounts work out how many frames each
 * state has, and then lets workers call WriteOne, which picks the painter for one picture.
 * Failures are collected along the way and thrown as one ArtError at the end, after the remaining
 * pictures have been tried.
 */
#include "ArtGenerator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "ArtError.h"
#include "BackgroundPainter.h"
#include "HudPainter.h"
#include "Canvas.h"
#include "DialogPainter.h"
#include "Palette.h"
#include "PictureScanner.h"
#include "PropPainter.h"
#include "ScreenPainter.h"
#include "UnitPainter.h"

namespace artgen {

// The frame number is left out, so that all frames of one state share a key; FrameCounts stores
// under it and WriteAll looks up by it.
std::string ArtGenerator::StateKey(const PicturePath& p) {
    return fmt::format("{}/{}/{}/{}/{}", p.group, p.kind, p.skin, p.layer, p.name);
}

std::map<std::string, int> ArtGenerator::FrameCounts(const std::vector<PicturePath>& pictures) {
    std::map<std::string, int> counts;
    for (const auto& p : pictures) {
        // A new key starts at 0. Frames count from 0, so a state listing frames 0, 1 and 3 gets 4:
        // gaps count and order does not matter.
        int& count = counts[StateKey(p)];
        count = std::max(count, p.frame + 1);
    }
    return counts;
}

void ArtGenerator::WriteOne(const PicturePath& picture, int frameCount, const std::filesystem::path& file) {
    try {
        // The first match wins, so the order of these tests decides who draws a picture that two
        // painters know. For a background the frame number serves as the set number.
        if (picture.group == "Background") {
            Canvas canvas(BackgroundPainter::kWidth, BackgroundPainter::kHeight);
            BackgroundPainter::Draw(canvas, picture.frame, picture.layer);
            canvas.WritePng(file);
        } else if (DialogPainter::Knows(picture)) {
            const auto size = DialogPainter::CanvasSize(picture);
            Canvas canvas(size.width, size.height);
            DialogPainter::Draw(canvas, picture);
            canvas.WritePng(file);
        } else if (PropPainter::Knows(picture)) {
            const auto size = PropPainter::CanvasSize(picture);
            Canvas canvas(size.width, size.height);
            PropPainter::Draw(canvas, picture, frameCount);
            canvas.WritePng(file);
        } else if (ScreenPainter::Knows(picture)) {
            const auto size = ScreenPainter::CanvasSize(picture);
            Canvas canvas(size.width, size.height);
            ScreenPainter::Draw(canvas, picture, frameCount);
            canvas.WritePng(file);
        } else if (HudPainter::Knows(picture)) {
            const auto size = HudPainter::CanvasSize(picture);
            Canvas canvas(size.width, size.height);
            HudPainter::Draw(canvas, picture);
            canvas.WritePng(file);
        } else if (picture.group == "Units" && UnitPainter::Knows(picture.kind)) {
            const auto size = UnitPainter::CanvasSize(picture.kind);
            Canvas canvas(size.width, size.height);
            UnitPainter::Draw(canvas, picture.kind, picture.name, picture.frame, frameCount,
                              Palette::For(picture.kind, picture.skin));
            canvas.WritePng(file);
        } else {
            // Caught just below, where the picture's path is added.
            throw ArtError("nothing is known to draw for it");
        }
    } catch (const ArtError& e) {
        // A view into the exception's own text, valid only inside this handler; fmt::format copies
        // it before the new error leaves.
        const std::string_view what = e.what();
        // Painters that already name the path keep their message as it is.
        if (what.find(picture.path) != std::string_view::npos) throw;
        throw ArtError(fmt::format("picture path \"{}\": {}", picture.path, what));
    }
}

void ArtGenerator::WriteIcon(const std::filesystem::path& file, int size) {
    Canvas canvas(size, size);
    PropPainter::DrawIcon(canvas);
    canvas.WritePng(file);
}

std::vector<std::filesystem::path> ArtGenerator::WriteAll(const std::filesystem::path& assets,
                                                          const std::filesystem::path& out, unsigned workers) {
    std::vector<PicturePath> pictures;
    std::vector<std::string> sources;
    std::vector<std::string> errors;
    const auto found = PictureScanner::Scan(assets);
    for (const auto& picture : found) {
        try {
            // Parse comes first: when it throws, neither list grows, so pictures[i] and sources[i]
            // stay a pair.
            pictures.push_back(PicturePath::Parse(picture.path));
            sources.push_back(picture.source);
        } catch (const ArtError& e) {
            errors.push_back(fmt::format("{}: {}", picture.source, e.what()));
        }
    }
    const auto counts = FrameCounts(pictures);

    // Sized before the threads start, so each worker writes its own element without a lock.
    std::vector<std::filesystem::path> files(pictures.size());
    std::mutex errorsMutex;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker; a slow picture holds up
        // only the worker drawing it.
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            files[i] = out / (pictures[i].path + ".png");
            try {
                // Uses at(), which only reads, since the workers share the map.
                WriteOne(pictures[i], counts.at(StateKey(pictures[i])), files[i]);
            } catch (const std::exception& e) {
                // Catching here also matters because an exception leaving a thread's function
                // would end the program.
                std::lock_guard lock(errorsMutex);
                errors.push_back(fmt::format("{}: {}", sources[i], e.what()));
            }
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too: 4 workers means 3 extra threads, and 0 or 1 means none.
    for (unsigned w = 1; w < std::max(1u, workers); ++w) threads.emplace_back(work);
    work();
    for (auto& thread : threads) thread.join();

    if (!errors.empty()) {
        // Threads fail in varying order; sorting keeps the message the same from run to run.
        std::sort(errors.begin(), errors.end());
        std::string message = fmt::format("{} of {} pictures could not be drawn:", errors.size(), found.size());
        for (const auto& error : errors) message += "\n  " + error;
        throw ArtError(message);
    }
    return files;
}

}  // namespace artgen
