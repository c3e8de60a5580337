#pragma once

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
};

}  // namespace platform
