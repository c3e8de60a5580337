/*
 * Runs literal scripts through InputScript::Parse and temporary files through Load, then checks
 * the commands or the error that come out. A good script must yield its commands in order, and
 * each must survive being written by Format and parsed again. A bad line must throw
 * InputScriptError carrying the source name and the line number, for text and for files alike.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptError.h"
#include "support/TempFolder.h"

using namespace platform;
using Kind = InputScript::Command::Kind;

namespace {

TEST(InputScriptTest, EveryCommandReadsWithItsLine) {
    const InputScript script = InputScript::Parse(
        "# a comment\n"
        "\n"
        "wait 30\n"
        "click 640 360\n"
        "click Launcher/Play Button\r\n"
        "  key shift+Ctrl+Return\n"
        "key Escape\n"
        "type  two  spaces \n"
        "screenshot start\n"
        "expect-scene LevelScene\n"
        "expect-text Level 1 \n"
        "    # an indented comment\n"
        "quit\n",
        "s.txt");
    const auto& c = script.commands();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 30);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::ClickAt);
    EXPECT_EQ(c[1].x, 640);
    EXPECT_EQ(c[1].y, 360);
    EXPECT_EQ(c[2].kind, Kind::ClickElement);
    // The script ends this line with \r\n, so the carriage return has to go, while the space
    // inside the name stays.
    EXPECT_EQ(c[2].text, "Launcher/Play Button");
    EXPECT_EQ(c[3].kind, Kind::Key);
    EXPECT_EQ(c[3].key, SDLK_RETURN);
    // The script says "shift+Ctrl": modifier names match whatever their case, and a modifier
    // without a side becomes the left-hand one.
    EXPECT_EQ(c[3].modifiers, KMOD_LSHIFT | KMOD_LCTRL);
    EXPECT_EQ(c[3].line, 6);
    EXPECT_EQ(c[4].key, SDLK_ESCAPE);
    EXPECT_EQ(c[4].modifiers, 0);
    EXPECT_EQ(c[5].kind, Kind::Type);
    EXPECT_EQ(c[5].text, " two  spaces ") << "all but the one space after the word is typed";
    EXPECT_EQ(c[6].kind, Kind::Screenshot);
    EXPECT_EQ(c[6].text, "start");
    EXPECT_EQ(c[7].kind, Kind::ExpectScene);
    EXPECT_EQ(c[7].text, "LevelScene");
    EXPECT_EQ(c[8].kind, Kind::ExpectText);
    // Unlike the text of type, the trailing space is cut here.
    EXPECT_EQ(c[8].text, "Level 1");
    EXPECT_EQ(c[9].kind, Kind::Quit);
    EXPECT_EQ(c[9].line, 13);

    // Every command written out reads back as itself.
    for (const auto& command : c) {
        const InputScript again = InputScript::Parse(InputScript::Format(command), "again");
        ASSERT_EQ(again.commands().size(), 1u) << InputScript::Format(command);
        const auto& back = again.commands().front();
        EXPECT_EQ(back.kind, command.kind) << InputScript::Format(command);
        EXPECT_EQ(back.text, command.text) << InputScript::Format(command);
        EXPECT_EQ(back.key, command.key) << InputScript::Format(command);
        EXPECT_EQ(back.modifiers, command.modifiers) << InputScript::Format(command);
        EXPECT_EQ(back.frames, command.frames) << InputScript::Format(command);
    }
}

TEST(InputScriptTest, AFaultyLineIsAnErrorNamingTheScriptAndTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"jump 3", "s.txt:2: unknown command \"jump\""},
        {"wait", "s.txt:2: wait takes a number of frames"},
        {"wait -5", "s.txt:2: wait takes a number of frames"},
        {"wait 1.5", "s.txt:2: wait takes a number of frames"},
        {"wait 99999999999", "s.txt:2: wait takes a number of frames"},
        {"click", "s.txt:2: click needs X Y or the name of an element"},
        {"click Dialog//Ok", "s.txt:2: click \"Dialog//Ok\": a path names objects between single slashes"},
        {"click /Ok", "s.txt:2: click \"/Ok\""},
        {"key", "s.txt:2: key needs the name of a key"},
        {"key shift+", "s.txt:2: key \"shift+\": no key has that name"},
        {"key Escap", "s.txt:2: key \"Escap\": no key has that name"},
        {"type", "s.txt:2: type needs the text to type"},
        {"type ", "s.txt:2: type needs the text to type"},
        {"screenshot ../up", "s.txt:2: screenshot takes a plain file name"},
        {"screenshot", "s.txt:2: screenshot takes a plain file name"},
        {"expect-scene", "s.txt:2: expect-scene needs what to expect"},
        {"expect-text   ", "s.txt:2: expect-text needs what to expect"},
        {"quit now", "s.txt:2: quit takes nothing, not \"now\""},
    };
    for (const Case& c : cases) {
        try {
            // The faulty line sits between two good ones, so the expected line is 2, and a reader
            // that reported the first or last line would fail.
            InputScript::Parse(std::string("wait 1\n") + c.line + "\nquit\n", "s.txt");
            ADD_FAILURE() << c.line << " was read";
        } catch (const InputScriptError& e) {
            // rfind from position 0 yields 0 just when the message starts with the expected text,
            // so a table entry may stop early, as the one for "/Ok" does.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.line << ": " << e.what();
            EXPECT_EQ(e.line(), 2) << c.line;
            EXPECT_EQ(e.source(), "s.txt");
        }
    }
}

TEST(InputScriptTest, AFileIsNamedAsGiven) {
    testsupport::TempFolder folder("wonderwar-script");
    const auto file = folder.path() / "play.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(file) << "wait 2\nbogus\n";
    try {
        InputScript::Load(file);
        ADD_FAILURE() << "a bad line was read";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: unknown command \"bogus\" (known: wait, click, key, type, "
                                                          "screenshot, expect-scene, expect-text, quit)");
    }
    // A file that cannot be read fails with the same error type as a bad line, so a caller needs
    // one handler for both.
    EXPECT_THROW(InputScript::Load(folder.path() / "missing.txt"), InputScriptError);
    // Opening the stream truncates the file. An empty script is valid and holds no commands.
    std::ofstream(file) << "";
    EXPECT_TRUE(InputScript::Load(file).commands().empty());
}

}  // namespace
