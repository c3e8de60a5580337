#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/SdlWindowSettings.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class SdlRenderer;

// The game's resizable window with its renderer: hardware accelerated where the system offers
// it, else SDL's software renderer, drawing at a fixed logical size letterboxed into the window.
// While it is open the Screen is the logical size. Give renderBackend() to the engine.
class SdlWindow final {
public:
    // Null when no window can be had (no display, or SDL refuses); then `error`, when given, is
    // one plain line saying why, also written to the error log, and the caller runs headless.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlRenderer& renderBackend() { return *backend_; }
    // SDL's name for the renderer ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }
    bool software() const { return software_; }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }

    // Whether the settings' icon was read and given to the window.
    bool hasIcon() const { return hasIcon_; }

    bool fullscreen() const;
    // Fullscreen at the desktop's resolution, or back to the window; false when SDL refuses (the
    // reason goes to the error log).
    bool SetFullscreen(bool value);
    bool ToggleFullscreen() { return SetFullscreen(!fullscreen()); }

private:
    SdlWindow() = default;
    void SetIcon(const std::filesystem::path& file);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> backend_;
    std::string rendererName_;
    bool software_ = false;
    bool hasIcon_ = false;
    bool videoStarted_ = false;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};

}  // namespace platform
