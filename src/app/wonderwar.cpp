#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/Application.h"

int main(int argc, char** argv) {
    CLI::App app{"Wonder War: a side-view army battle game"};
    CLI11_PARSE(app, argc, argv);
    fmt::print("Wonder War {} (build {})\n", platform::Application::version(), platform::Application::buildNumber());
    fmt::print("The battle engine is being built; run `make test` to exercise it.\n");
    return 0;
}
