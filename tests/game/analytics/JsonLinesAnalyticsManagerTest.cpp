/*
 * Checks an analytics service that appends events to a file as lines of JSON and passes them on to
 * another service. The tests read the file back and look at the inner recording service, so both
 * paths are covered. Trouble on one path must not disturb the other: a file that cannot be opened
 * or written still lets events through, and an inner service that throws still leaves its lines in
 * the file. The last test covers the choice, made from an environment variable, between wrapping a
 * service and returning it as it is.
 */
#include "game/analytics/JsonLinesAnalyticsManager.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "game/analytics/NullAnalyticsManager.h"
#include "game/analytics/RecordingAnalyticsManager.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A file that cannot be opened gives an empty list, so the caller's check on the lines fails and
// not this helper. The newline that ends the last line does not add an empty entry.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonLinesAnalyticsManagerTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"wonderwar-analytics"};
    // This refers to the path inside folder, so folder has to be declared first.
    const std::filesystem::path& dir = folder.path();
    std::shared_ptr<RecordingAnalyticsManager> inner = std::make_shared<RecordingAnalyticsManager>();
};

TEST_F(JsonLinesAnalyticsManagerTest, WritesOneLinePerEventAndForwardsIt) {
    const auto file = dir / "events.jsonl";
    // The temporary stream closes at the end of this statement, so the earlier line is on disk
    // before the log opens the same file.
    std::ofstream(file) << R"({"conversion":"from an earlier run"})" << '\n';
    {
        JsonLinesAnalyticsManager log(file, inner);
        ASSERT_TRUE(log.IsLogging());
        log.TrackEvent("track_play",
                       AnalyticParameters().Set("Category", "scene_playing").Set("Level", 3).Set("Result", "play_fail"));
        log.TrackEvent("track_click", AnalyticParameters().Set("Category", "dialog_rate").Set("ButtonName", "Say \"hi\"\n"));
        log.TrackConversion("conversion_1_purchased");
    }
    const auto lines = ReadLines(file);
    // Four lines are the earlier one, two events and one conversion. A log that truncated the file
    // would leave three, and a newline written unescaped from the button name would make five.
    ASSERT_THAT(lines, SizeIs(4)) << "earlier lines are kept and each event is one line";
    EXPECT_EQ(lines[1],
              R"({"action":"track_play","parameters":{"Category":"scene_playing","Level":3,"Result":"play_fail"}})");
    EXPECT_EQ(lines[3], R"({"conversion":"conversion_1_purchased"})");
    // This line is parsed and not compared as text, because JSON allows more than one spelling for
    // an escaped character. What counts is that the quotes and the newline come back unchanged.
    rapidjson::Document escaped;
    escaped.Parse(lines[2].c_str());
    ASSERT_FALSE(escaped.HasParseError());
    EXPECT_STREQ(escaped["parameters"]["ButtonName"].GetString(), "Say \"hi\"\n");

    ASSERT_THAT(inner->events(), SizeIs(2));
    EXPECT_EQ(inner->events()[0].action, "track_play");
    EXPECT_EQ(inner->events()[0].parameters.Names(), (std::vector<std::string>{"Category", "Level", "Result"}));
    EXPECT_THAT(inner->conversions(), ElementsAre("conversion_1_purchased"));
}

// The parent folder does not exist, so opening fails in the constructor. That is logged as one
// error and not thrown, and the object stays usable as a plain forwarder.
TEST_F(JsonLinesAnalyticsManagerTest, AFileThatCannotBeOpenedIsReportedAndEventsStillFlow) {
    platform::ScopedLogCapture capture;
    JsonLinesAnalyticsManager log(dir / "missing" / "events.jsonl", inner);
    EXPECT_FALSE(log.IsLogging());
    EXPECT_THAT(capture.sink().texts("error"),
                ElementsAre(AllOf(HasSubstr("missing/events.jsonl"), HasSubstr("cannot be opened"))));
    log.TrackConversion("conversion_clicked_ad");
    EXPECT_THAT(inner->conversions(), ElementsAre("conversion_clicked_ad"));
}

TEST_F(JsonLinesAnalyticsManagerTest, AFailedWriteIsReportedOnceAndLoggingStops) {
    // On Linux this device opens normally but refuses writes as if the disk were full, which
    // separates a failed write from a failed open. Systems without it skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    platform::ScopedLogCapture capture;
    JsonLinesAnalyticsManager log("/dev/full", inner);
    ASSERT_TRUE(log.IsLogging());
    log.TrackConversion("conversion_clicked_ad");
    // The first failure has already ended logging, so this second conversion is not tried on the
    // file and adds no second error. It still reaches the inner service.
    log.TrackConversion("conversion_clicked_banner");
    EXPECT_FALSE(log.IsLogging());
    EXPECT_THAT(capture.sink().texts("error"),
                ElementsAre(AllOf(HasSubstr("\"/dev/full\""), HasSubstr("cannot be written"))));
    EXPECT_THAT(inner->conversions(), ElementsAre("conversion_clicked_ad", "conversion_clicked_banner"));
}

// A forwarding target that fails, as an outside analytics service might.
class ThrowingAnalyticsManager final : public AnalyticsManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    void TrackEvent(std::string_view, const AnalyticParameters&) override { throw std::runtime_error("offline"); }
    // An int is not a std::exception, so a handler for that type alone would let this one through.
    void TrackConversion(std::string_view) override { throw 42; }
};

// The inner service throws on both calls, and the reporter must notice neither. The first error
// can quote the exception's text, "offline", while the thrown int has no text and the message is
// only expected to name the conversion.
TEST_F(JsonLinesAnalyticsManagerTest, ErrorsOfTheForwardedServiceNeverReachTheReporter) {
    platform::ScopedLogCapture capture;
    const auto file = dir / "events.jsonl";
    JsonLinesAnalyticsManager log(file, std::make_shared<ThrowingAnalyticsManager>());
    EXPECT_NO_THROW(log.TrackEvent("track_play", AnalyticParameters().Set("Level", 1)));
    EXPECT_NO_THROW(log.TrackConversion("conversion_3_purchased"));
    EXPECT_THAT(capture.sink().texts("error"),
                ElementsAre(AllOf(HasSubstr("\"track_play\""), HasSubstr("offline")),
                            HasSubstr("\"conversion_3_purchased\"")));
    // The log object is still alive here, so its lines must reach the file as they are written and
    // not when it is destroyed.
    EXPECT_THAT(ReadLines(file), SizeIs(2)) << "the log still has both";
}

TEST_F(JsonLinesAnalyticsManagerTest, TheEnvironmentDecidesWhetherEventsAreLogged) {
    const char* before = std::getenv(JsonLinesAnalyticsManager::EnvironmentVariable);
    // The text is copied because later setenv and unsetenv calls may invalidate the pointer from
    // getenv. From then on the pointer only tells whether the variable was set at all.
    const std::string saved = before ? before : "";
    const auto restore = [&] {
        if (before) {
            setenv(JsonLinesAnalyticsManager::EnvironmentVariable, saved.c_str(), 1);
        } else {
            unsetenv(JsonLinesAnalyticsManager::EnvironmentVariable);
        }
    };
    const auto null = std::make_shared<NullAnalyticsManager>();

    unsetenv(JsonLinesAnalyticsManager::EnvironmentVariable);
    // The same pointer must come back, so a run without logging has no wrapper around its service.
    EXPECT_EQ(JsonLinesAnalyticsManager::FromEnvironment(null), null);
    setenv(JsonLinesAnalyticsManager::EnvironmentVariable, "", 1);
    EXPECT_EQ(JsonLinesAnalyticsManager::FromEnvironment(null), null);

    const auto file = dir / "from-env.jsonl";
    setenv(JsonLinesAnalyticsManager::EnvironmentVariable, file.c_str(), 1);
    const auto wrapped = JsonLinesAnalyticsManager::FromEnvironment(null);
    // The environment is put back before the assertion below, which leaves the test when it fails
    // and would otherwise pass the changed variable on to later tests.
    restore();
    const auto* log = dynamic_cast<JsonLinesAnalyticsManager*>(wrapped.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->file(), file);
    const auto ready = wrapped->Initialize();
    ASSERT_TRUE(ready.IsCompletedSuccessfully());
    EXPECT_TRUE(ready.Result());
    wrapped->TrackConversion("conversion_visited_iap_shop_dialog");
    EXPECT_THAT(ReadLines(file), ElementsAre(R"({"conversion":"conversion_visited_iap_shop_dialog"})"));
}

}  // namespace
}  // namespace game
