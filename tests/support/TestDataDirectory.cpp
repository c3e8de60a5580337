#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

// Points the game's preferences at a fresh folder for the whole test run, so no test reads
// or writes the player's real saved progress.
class TestDataDirectory final : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<testsupport::TempFolder>("wonderwar-tests");
        ASSERT_EQ(setenv("WONDERWAR_DATA_DIR", folder_->path().c_str(), 1), 0);
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<testsupport::TempFolder> folder_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new TestDataDirectory);

}  // namespace
