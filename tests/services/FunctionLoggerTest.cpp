/*
 * Checks that a log call becomes one info line on the "debug" logger, made of file name, line,
 * member and optional message. The logger needs no engine, and its start-up task is complete on
 * return.
 */
#include "services/DefaultFunctionLogger.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace game {
namespace {

TEST(DefaultFunctionLoggerTest, WritesFileLineMemberAndMessageToTheDebugLog) {
    struct Case {
        const char* message;
        const char* member;
        const char* path;
        std::int32_t line;
        const char* expected;
    };
    // Folders are cut at either kind of slash and a bare file name stays whole. An empty message
    // also drops its colon, and a negative line number is printed as it is.
    const Case cases[] = {
        {"", "OnClick", "/home/dev/wonderwar/src/game/ui/MainMenu.cpp", 42, "MainMenu.cpp:42: OnClick"},
        {"play tapped", "OnClick", "src/game/ui/MainMenu.cpp", 7, "MainMenu.cpp:7: OnClick: play tapped"},
        {"", "Start", "C:\\build\\game\\Launcher.cpp", 300, "Launcher.cpp:300: Start"},
        {"x", "Start", "Launcher.cpp", -1, "Launcher.cpp:-1: Start: x"},
    };
    DefaultFunctionLogger logger;
    for (const auto& c : cases) {
        // A new capture per case, so the count of one excludes lines from earlier cases.
        platform::ScopedLogCapture capture;
        logger.Log(c.message, c.member, c.path, c.line);
        const auto lines = capture.sink().lines();
        ASSERT_EQ(lines.size(), 1u) << c.expected;
        EXPECT_EQ(lines[0].logger, "debug");
        EXPECT_EQ(lines[0].level, spdlog::level::info);
        EXPECT_EQ(lines[0].text, c.expected);
    }
}

TEST(DefaultFunctionLoggerTest, InitializeFinishesAtOnceWithTrue) {
    DefaultFunctionLogger logger;
    auto task = logger.Initialize();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace game
