#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "game/assets/AssetCheck.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Wonder War: a side-view army battle game"};
    bool checkAssets = false;
    app.add_flag("--check-assets", checkAssets,
                 "List every resource that the game data refers to but that is missing or cannot be loaded, then "
                 "exit (status 1 when there is any)");
    CLI11_PARSE(app, argc, argv);
    if (checkAssets) {
        platform::Engine engine;
        return game::AssetCheck::Run().Print();
    }
    fmt::print("Wonder War {} (build {})\n", platform::Application::version(), platform::Application::buildNumber());
    fmt::print("The battle engine is being built; run `make test` to exercise it.\n");
    return 0;
}
