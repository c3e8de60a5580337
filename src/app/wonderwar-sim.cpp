#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Application.h"

int main(int argc, char** argv) {
    CLI::App app{"wonderwar-sim: plays a whole Wonder War battle headless"};
    CLI11_PARSE(app, argc, argv);
    fmt::print("wonderwar-sim {}: battles arrive with the battle assembly.\n", platform::Application::version());
    return 0;
}
