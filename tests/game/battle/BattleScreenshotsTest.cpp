/*
 * Runs a battle while saving pictures of it, then checks which files were written and that they
 * load at the promised size. Update is called after each step and decides whether a picture is
 * due; Finish adds the closing one. A second test checks that an unusable folder or interval is
 * refused on construction.
 */
#include "game/battle/BattleScreenshots.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "game/battle/StageTestSupport.h"
#include "support/TempFolder.h"

namespace {

using game::BattleScreenshots;

class BattleScreenshotsTest : public stagetest::StageTest {
protected:
    testsupport::TempFolder folder{"wonderwar-screenshots"};
};

TEST_F(BattleScreenshotsTest, PicturesAreWrittenEverySoManyBattleSecondsAndAtTheEnd) {
    StartSession(1);
    // Neither folder exists yet, so both levels have to be created.
    const std::filesystem::path shots = folder.path() / "made" / "here";
    BattleScreenshots pictures(*session, shots, 1);
    for (int i = 0; i < 150; ++i) {
        Step();
        pictures.Update();
    }
    pictures.Finish();
    // The second call must add nothing. The 150 steps pass second 2 but not second 3, so the
    // closing picture is named after second 2 again and its path is listed twice.
    pictures.Finish();
    const std::vector<std::filesystem::path> expected = {shots / "frame_00001.png", shots / "frame_00002.png",
                                                         shots / "frame_00002.png"};
    EXPECT_EQ(pictures.Written(), expected);
    for (const auto& file : expected) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, BattleScreenshots::kWidth);
        EXPECT_EQ(picture->h, BattleScreenshots::kHeight);
        SDL_FreeSurface(picture);
    }
}

TEST_F(BattleScreenshotsTest, AFolderThatCannotBeMadeIsNamedInTheError) {
    StartSession(1);
    const std::filesystem::path file = folder.path() / "taken";
    // The temporary stream closes at the end of this statement, so a plain file stands at the path
    // before it is tried as a folder and as a parent.
    std::ofstream(file) << "not a folder";
    for (const std::filesystem::path& place : {file, file / "below"}) {
        SCOPED_TRACE(place);
        try {
            BattleScreenshots pictures(*session, place, 5);
            ADD_FAILURE() << "made";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(place.string()), std::string::npos) << e.what();
        }
    }
    // The folder is usable here, which leaves the interval of 0 as the reason for the refusal.
    EXPECT_THROW(BattleScreenshots(*session, folder.path(), 0), std::invalid_argument);
}

}  // namespace
