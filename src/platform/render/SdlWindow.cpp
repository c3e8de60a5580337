/*
 * Opens an SDL window with a renderer and a drawing backend on top of it, and takes them down
 * again. Open fills one object step by step; when a step fails, it returns null and the destructor
 * undoes whatever the members show was started. A hardware renderer is tried first if allowed,
 * with the software one as fallback. The logical size also becomes the Screen's resolution, so the
 * UI is laid out in the same units that SDL scales into the window.
 */
#include "platform/render/SdlWindow.h"

#include <fmt/core.h>
#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Screen.h"

namespace platform {

void SdlWindow::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.string().c_str());
    if (!icon) {
        // A build or install without the icon still plays; the window keeps the system's icon.
        Log::Debug().info("video: no window icon from {} ({})", file.string(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    hasIcon_ = true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string* error) {
    // Logs before handing the text over, because the move empties it. The caller's error string is
    // optional.
    auto fail = [error](std::string why) -> std::unique_ptr<SdlWindow> {
        Log::Error().error("{}", why);
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (settings.width <= 0 || settings.height <= 0 || settings.logicalWidth <= 0 || settings.logicalHeight <= 0) {
        return fail(fmt::format("No window: a window of {} x {} showing {} x {} is not a window", settings.width,
                                settings.height, settings.logicalWidth, settings.logicalHeight));
    }
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(fmt::format("No display to open a window on ({}); running without one", SDL_GetError()));
    }
    // Set only after the start succeeded, so the destructor's quit matches it; SDL counts the
    // starts of each subsystem.
    self->videoStarted_ = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    self->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.width, settings.height, flags);
    if (!self->window_) return fail(fmt::format("No window could be opened ({}); running without one", SDL_GetError()));
    if (!settings.icon.empty()) self->SetIcon(settings.icon);

    if (settings.allowHardware) {
        // The 2D renderer draws in painter's order and clips with scissors: a depth or stencil
        // buffer the size of the window would go unused.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        const Uint32 accelerated =
            SDL_RENDERER_ACCELERATED | (settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, accelerated);
        if (!self->renderer_) {
            Log::Debug().info("video: no hardware renderer ({}); drawing in software", SDL_GetError());
        }
    }
    // Reached both when hardware is not allowed and when it failed. This renderer is made without
    // vsync, whatever the settings say.
    if (!self->renderer_) self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!self->renderer_) {
        return fail(fmt::format("No renderer for the window ({}); running without one", SDL_GetError()));
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(self->renderer_, &info);
    self->rendererName_ = info.name ? info.name : "";
    // Taken from the renderer itself, not from the branch above. info starts zeroed, so a failed
    // query leaves an empty name and counts as not software.
    self->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_RenderSetLogicalSize(self->renderer_, settings.logicalWidth, settings.logicalHeight) != 0) {
        return fail(fmt::format("The window cannot show {} x {} ({}); running without one", settings.logicalWidth,
                                settings.logicalHeight, SDL_GetError()));
    }
    self->logicalWidth_ = settings.logicalWidth;
    self->logicalHeight_ = settings.logicalHeight;
    // Comes after the last step that can fail, so an Open that returns null leaves the Screen as
    // it was.
    Screen::SetResolution(settings.logicalWidth, settings.logicalHeight);
    float dpi = 0.0f;
    // The density is optional: if the display reports none, or zero, the Screen keeps the value it
    // had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(self->window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    self->backend_ = std::make_unique<SdlRenderer>(self->renderer_, self->software_, true);
    Log::Debug().info("video: {} x {} window, {} renderer, drawing at {} x {}", settings.width, settings.height,
                      self->rendererName_, settings.logicalWidth, settings.logicalHeight);
    return self;
}

SdlWindow::~SdlWindow() {
    // The order matters: the backend's textures belong to the renderer, and the renderer draws to
    // the window, so each goes before what it depends on. The tests cover an Open that stopped
    // halfway.
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The desktop fullscreen flag includes this bit, so the test holds for the mode that Open and
// SetFullscreen use.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool SdlWindow::SetFullscreen(bool value) {
    if (SDL_SetWindowFullscreen(window_, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error().error("video: the window cannot go {} ({})", value ? "fullscreen" : "back to a window",
                           SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
