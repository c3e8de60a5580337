#pragma once

#include <filesystem>
#include <string>

namespace platform {

// How the game's window opens. The logical size is what the game draws at; the window shows it
// as large as fits, with black bars where the shapes differ.
struct SdlWindowSettings {
    std::string title = "Wonder War";
    int width = 1280;
    int height = 720;
    int logicalWidth = 1280;
    int logicalHeight = 720;
    bool fullscreen = false;
    bool vsync = true;
    // False asks for SDL's software renderer straight away.
    bool allowHardware = true;
    // A PNG for the window's icon; none when empty, and a file that is missing or unreadable
    // leaves the system's icon with a line in the debug log.
    std::filesystem::path icon;
};

}  // namespace platform
