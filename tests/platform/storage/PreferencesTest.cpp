/*
 * Exercises a key-value store kept in a SQLite file: typed reads and writes, refusal of files it
 * did not make, recovery from a damaged page, the choice of data folder, and survival of finished
 * writes when the writing process is killed. The fixture gives each test a temporary folder and a
 * file path inside it, but creates no file. Several tests open the store in an inner scope, so
 * that its destructor has run before the file is read as bytes or opened again. QueryText looks at
 * the file over a separate SQLite connection, which keeps those checks independent of the class
 * under test.
 */
#include "platform/storage/Preferences.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace platform {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

// A file that cannot be opened gives an empty string, not an error, because the stream iterator is
// at its end at once.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file when this returns.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs one statement of constant text on a plain connection and returns its first column.
std::string QueryText(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error here; the check can't bring an empty
    // database into being.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns this text only until the statement is finalized, so it is copied into the
        // string first.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
        // A failure, or a query without rows, comes back as text, so a caller comparing with "ok"
        // or "wal" prints the SQLite message. The message must be read before the connection
        // closes.
        result = std::string("error: ") + sqlite3_errmsg(db);
    }
    // Finalizing comes first because sqlite3_close refuses to close a connection that still has a
    // statement. A statement left null by a failed prepare is accepted.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

class PreferencesTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder_{"wonderwar-prefs"};
    // Members are initialised in declaration order: the folder must exist before this reference is
    // bound, and the file path below is built from it.
    const std::filesystem::path& dir_ = folder_.path();
    std::filesystem::path file_ = dir_ / "prefs.sqlite3";
};

TEST_F(PreferencesTest, EachKindReadsBackAndOtherKindsReadAsTheDefault) {
    Preferences prefs(file_);
    prefs.SetInt("int", std::numeric_limits<std::int32_t>::min());
    // 0.1f is not exactly one tenth, and the comparison below is exact, so a store that rounded
    // the value would fail.
    prefs.SetFloat("float", 0.1f);
    // The s suffix keeps the zero byte and the "tail" after it; from a plain literal the string
    // would end at the zero byte. The record therefore shows that text is stored by length.
    const std::string record = "{\"Coins\":5000,\"name\":\"\xc3\xa9t\xc3\xa9\"}\0tail"s;
    prefs.SetString("text", record);
    // A stored empty text has to read back as empty, not as the "{}" default that a missing key
    // gives.
    prefs.SetString("empty", "");

    EXPECT_EQ(prefs.GetInt("int", 7), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetFloat("float", 7.0f), 0.1f);
    EXPECT_EQ(prefs.GetString("text", "{}"), record);
    EXPECT_EQ(prefs.GetString("empty", "{}"), "");

    EXPECT_EQ(prefs.GetInt("missing", 1), 1);
    EXPECT_EQ(prefs.GetString("missing", "{}"), "{}");
    // A value of another kind is not converted. Reading the integer as a float gives the caller's
    // 2.5, not -2147483648.0.
    EXPECT_EQ(prefs.GetInt("text", 3), 3);
    EXPECT_EQ(prefs.GetInt("float", 3), 3);
    EXPECT_EQ(prefs.GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("int", "d"), "d");
}

TEST_F(PreferencesTest, WritingReplacesTheValueWhateverItsKind) {
    Preferences prefs(file_);
    prefs.SetString("store_manager", "{\"Coins\":5000,\"Gems\":10}");
    prefs.SetString("store_manager", "{\"Coins\":1}");
    EXPECT_EQ(prefs.GetString("store_manager", "{}"), "{\"Coins\":1}");

    // One key holds one value, whatever its kind: after this the earlier text is gone and a text
    // read falls back to its default.
    prefs.SetInt("store_manager", 4);
    EXPECT_EQ(prefs.GetString("store_manager", "{}"), "{}");
    EXPECT_EQ(prefs.GetInt("store_manager", 0), 4);

    prefs.DeleteKey("store_manager");
    EXPECT_FALSE(prefs.HasKey("store_manager"));
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
}

TEST_F(PreferencesTest, KeysAndValuesAreDataNeverSql) {
    // Pasted into a statement, this would close the string literal and drop the table. It serves
    // as both key and value, so both have to be bound as data.
    const std::string hostile = "x'); DROP TABLE preferences; --";
    {
        Preferences prefs(file_);
        prefs.SetString(hostile, hostile);
        prefs.SetInt("music_enabled", 0);
    }
    Preferences reopened(file_);
    EXPECT_EQ(reopened.GetString(hostile, ""), hostile);
    // The default of 1 differs from the stored 0, so a lost row can't pass for a kept one.
    EXPECT_EQ(reopened.GetInt("music_enabled", 1), 0);
}

TEST_F(PreferencesTest, ValuesSurviveReopeningAndTheFileUsesWriteAheadLogging) {
    {
        Preferences prefs(file_);
        prefs.SetInt("sound_enabled", 0);
        prefs.SetString("level_manager", "{\"LastLevel\":12}");
    }
    // Write-ahead mode is recorded in the database file itself, so another connection still sees
    // it after the store has closed.
    EXPECT_EQ(QueryText(file_, "PRAGMA journal_mode"), "wal");
    Preferences reopened(file_);
    EXPECT_EQ(reopened.GetInt("sound_enabled", 1), 0);
    EXPECT_EQ(reopened.GetString("level_manager", "{}"), "{\"LastLevel\":12}");
}

TEST_F(PreferencesTest, AFileThatIsNotOursIsReportedAndLeftUntouched) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, which lets each row of the
        // table carry its own file maker.
        void (*make)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"text file",
         [](const std::filesystem::path& file) { WriteBytes(file, "coins=5000\ngems=3\n"); }},
        {"damaged header",
         [](const std::filesystem::path& file) {
             // The explicit length 16 keeps the zero byte that ends the signature. With 4080
             // filler bytes the file is 4096 long: it starts like a database, but its remaining
             // header fields are nonsense.
             WriteBytes(file, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'));
         }},
        {"another program's database",
         [](const std::filesystem::path& file) {
             // A well-formed database with a different table, so the refusal can't rest on the
             // signature alone.
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file; otherwise sqlite3_open in the last one would meet the
        // damaged header of the case before.
        std::filesystem::remove(file_);
        c.make(file_);
        const std::string before = ReadBytes(file_);
        try {
            Preferences prefs(file_);
            // Reached only if the constructor accepts the file. An exception of another type isn't
            // caught and fails the test too.
            ADD_FAILURE() << "opened a file that is not a preferences database";
        } catch (const PreferencesError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file_.string()));
            EXPECT_THAT(e.what(), HasSubstr("not a Wonder War preferences database"));
            EXPECT_THAT(e.what(), HasSubstr("move it aside or delete it"));
        }
        EXPECT_EQ(ReadBytes(file_), before);
        // Changes in write-ahead mode first go to a side file, so equal bytes in the main file
        // alone would not prove that nothing was written.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.sqlite3-wal"));
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedNamesItAndWhatToDo) {
    const std::filesystem::path asFolder = dir_ / "folder.sqlite3";
    std::filesystem::create_directory(asFolder);
    WriteBytes(dir_ / "plain", "x");
    // Its parent is a regular file, so no folder can be created there to hold the database.
    const std::filesystem::path underAFile = dir_ / "plain" / "prefs.sqlite3";

    for (const auto& file : {asFolder, underAFile}) {
        SCOPED_TRACE(file.string());
        try {
            Preferences prefs(file);
            ADD_FAILURE() << "opened " << file;
        } catch (const PreferencesError& e) {
            // The message has to name the path that is in the way: the folder itself in the first
            // case, but "plain", the parent, in the second.
            EXPECT_THAT(e.what(), HasSubstr(file == asFolder ? file.string() : file.parent_path().string()));
            EXPECT_THAT(e.what(), HasSubstr("WONDERWAR_DATA_DIR"));
        }
    }
}

TEST_F(PreferencesTest, GetStoredTellsEachValuesKindAndText) {
    {
        Preferences prefs(file_);
        prefs.SetString("record", "{\"LastLevel\":3}");
        prefs.SetInt("small", -7);
        // Creates the rows that the updates below change. An UPDATE for an absent key changes
        // nothing and still reports success.
        for (const char* key : {"wide", "real", "bytes"}) prefs.SetString(key, "");
    }
    // Values no Set writes, as a hand edit or another tool leaves them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // 8589934592 is two to the power 33, too wide for the 32-bit integers SetInt takes. The blob's
    // two bytes are the characters of "{}", which is why that text is expected below with the kind
    // Blob.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE preferences SET value = 8589934592 WHERE key = 'wide';"
                           "UPDATE preferences SET value = 2.5 WHERE key = 'real';"
                           "UPDATE preferences SET value = x'7b7d' WHERE key = 'bytes';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Preferences prefs(file_);
    using Kind = StoredValue::Kind;
    const std::pair<const char*, StoredValue> cases[] = {
        {"record", {Kind::Text, "{\"LastLevel\":3}"}}, {"small", {Kind::Integer, "-7"}},
        {"wide", {Kind::Integer, "8589934592"}},       {"real", {Kind::Float, "2.5"}},
        {"bytes", {Kind::Blob, "{}"}},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        const auto stored = prefs.GetStored(key);
        // Must stop the test on failure, since the next lines dereference the optional.
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->kind, expected.kind);
        EXPECT_EQ(stored->text, expected.text);
    }
    EXPECT_FALSE(prefs.GetStored("missing").has_value());
}

// Writes garbage over one page in the middle of the file, as a failing disk would.
void DamageMiddlePage(const std::filesystem::path& file) {
    // An "error: ..." text from QueryText is no number, so std::stoll throws and the test fails
    // here.
    const std::int64_t pageSize = std::stoll(QueryText(file, "PRAGMA page_size"));
    const std::int64_t pages = std::stoll(QueryText(file, "PRAGMA page_count"));
    // A failed assertion leaves only this helper, not the test that called it. The caller's
    // integrity check then finds an undamaged file and ends the test.
    ASSERT_GE(pages, 8) << "the fixture needs a file of several pages";
    // Opening for both reading and writing keeps the existing content; opening for writing alone
    // would truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Dividing first keeps the offset on a page boundary: with 21 pages it is 10 times the page
    // size. The first page, with the file header, stays intact.
    out.seekp(pages / 2 * pageSize);
    const std::string garbage(static_cast<std::size_t>(pageSize), '\x5a');
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST_F(PreferencesTest, ADamagedFileIsCopiedAsideAndItsReadableValuesCarriedOver) {
    constexpr int kValues = 400;
    // Padding to four digits makes the text order of the keys match their number order, value_0000
    // to value_0399.
    const auto keyOf = [](int i) { return fmt::format("value_{:04}", i); };
    // Doubled braces are how fmt writes a literal brace. The 120 padding characters spread 400
    // rows over enough pages for one in the middle to be damaged.
    const auto textOf = [](int i) { return fmt::format("{{\"Coins\":{},\"Pad\":\"{}\"}}", i, std::string(120, 'p')); };
    { Preferences made(file_); }
    {
        // One transaction on a plain connection: the same rows as the Set calls write, without a
        // sync for each.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO preferences (key, value) VALUES (?1, ?2)", -1, &insert, nullptr);
        for (int i = 0; i < kValues; ++i) {
            const std::string key = keyOf(i);
            const std::string text = textOf(i);
            // SQLITE_TRANSIENT makes SQLite take its own copy, as these strings end with each pass
            // of the loop.
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // Even rows hold text and odd rows integers, so recovery has to carry over the kind as
            // well as the value.
            if (i % 2 == 0) {
                sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int(insert, 2, i);
            }
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    {
        // A sound file opens as it is: no copy, no log line, not a byte changed by the check.
        platform::ScopedLogCapture log;
        const std::string before = ReadBytes(file_);
        { Preferences prefs(file_); }
        EXPECT_EQ(ReadBytes(file_), before);
        EXPECT_THAT(log.sink().texts("error"), ::testing::IsEmpty());
        // One entry means the database alone: neither a damaged copy nor a write-ahead side file
        // is left after closing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
    }
    DamageMiddlePage(file_);
    // Confirms that the overwritten page matters; garbage on a page SQLite doesn't check would
    // make the rest of the test meaningless.
    ASSERT_NE(QueryText(file_, "PRAGMA integrity_check"), "ok");
    // Taken before the store opens the file, since opening replaces the content that the copy is
    // compared with.
    const std::string damaged = ReadBytes(file_);

    platform::ScopedLogCapture log;
    Preferences prefs(file_);

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        // The prefix leaves out the database and its write-ahead side files, which exist while
        // prefs is open.
        if (name.starts_with("prefs.sqlite3.damaged-")) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_THAT(copies[0].filename().string(),
                ::testing::MatchesRegex(R"(prefs\.sqlite3\.damaged-[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}-[0-9]{2}-[0-9]{2})"));
    EXPECT_EQ(ReadBytes(copies[0]), damaged);

    const auto errors = log.sink().texts("error");
    ASSERT_THAT(errors, ::testing::SizeIs(1));
    EXPECT_THAT(errors[0], ::testing::AllOf(HasSubstr(file_.string()), HasSubstr("damaged"),
                                            HasSubstr(copies[0].string())));
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);

    // Only the values on the damaged page are gone, whichever end of the file they lay from.
    int carried = 0;
    for (int i = 0; i < kValues; ++i) {
        SCOPED_TRACE(keyOf(i));
        // A missing key is allowed and only lowers the count; a key that is present must have its
        // exact value.
        if (!prefs.HasKey(keyOf(i))) continue;
        ++carried;
        if (i % 2 == 0) {
            EXPECT_EQ(prefs.GetString(keyOf(i), ""), textOf(i));
        } else {
            EXPECT_EQ(prefs.GetInt(keyOf(i), -1), i);
        }
    }
    const std::int64_t pageSize = std::stoll(QueryText(file_, "PRAGMA page_size"));
    // A text row holds about 150 bytes and an integer row about a dozen, some 80 on average, so
    // dividing by 60 overstates the rows on a page. With pages of 4096 bytes this gives 68, and at
    // least 332 of the 400 values must survive.
    const int perPage = static_cast<int>(pageSize / 60);
    // At least one value has to be gone, or the damage missed the data and recovery proved
    // nothing.
    EXPECT_LT(carried, kValues);
    EXPECT_GE(carried, kValues - perPage);
    EXPECT_TRUE(prefs.HasKey(keyOf(0)));
    // A reader that gave up at the damaged page would keep the first key but lose this one.
    EXPECT_TRUE(prefs.HasKey(keyOf(kValues - 1)));

    prefs.SetInt("after", 1);
    EXPECT_EQ(QueryText(file_, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(QueryText(file_, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(prefs.GetInt("after", 0), 1);
}

// Sets or clears an environment variable for one scope.
class ScopedEnv final {
public:
    // Keeps the name as a pointer, so the caller's string must outlive this object. The old value
    // is copied, because a later setenv may invalidate what getenv returned. A null value clears
    // the variable, while an empty one sets it to empty.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set before, which is different from having
        // been set to an empty text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the old value a second time, when it too is destroyed.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PreferencesLocation, FollowsTheDataDirectoryRules) {
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;  // nullptr: no folder can be found
    };
    // The data directory is used as it stands, while the other two get a subfolder added. An empty
    // data directory counts as unset, and a relative XDG path is passed over in favour of the home
    // folder.
    const Case cases[] = {
        {"/tmp/ww-test", "/xdg", "/home/p", "/tmp/ww-test"},
        {nullptr, "/xdg", "/home/p", "/xdg/wonderwar"},
        {"", "/xdg", "/home/p", "/xdg/wonderwar"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/wonderwar"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/wonderwar"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("data dir {}, xdg {}, home {}", c.dataDir ? c.dataDir : "-",
                                 c.xdg ? c.xdg : "-", c.home ? c.home : "-"));
        // Every row sets or clears all three variables, so the environment of the person running
        // the tests can't change a result. The old values return at the end of each pass.
        ScopedEnv dataDir("WONDERWAR_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        if (c.expected) {
            EXPECT_EQ(Preferences::DataDirectory(), std::filesystem::path(c.expected));
            EXPECT_EQ(Preferences::DefaultFile(), std::filesystem::path(c.expected) / "prefs.sqlite3");
        } else {
            EXPECT_THROW(Preferences::DataDirectory(), PreferencesError);
        }
    }
}

// Every write whose call returned before the writer was killed must be there afterwards.
TEST_F(PreferencesTest, WritesThatReturnedSurviveTheWriterBeingKilled) {
    // The child sends each finished index through this pipe, so the parent knows which writes had
    // returned before the kill.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        try {
            Preferences prefs(file_);
            for (std::int32_t i = 0;; ++i) {
                prefs.SetInt(fmt::format("count_{}", i), i);
                prefs.SetString("last", std::to_string(i));
                // Sent only after both Set calls have returned, so a received index vouches for
                // its two writes.
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        } catch (...) {
            // _exit skips destructors and test teardown. A normal exit path in the child could
            // remove the temporary folder that the parent still uses.
            _exit(2);
        }
    }
    // The parent has to give up its own write end, or read would never report the end of the pipe
    // and the draining loop would hang.
    close(pipeFds[1]);

    std::vector<char> received;
    std::int32_t lastReported = -1;
    auto readReports = [&] {
        char buffer[512];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) return false;
        received.insert(received.end(), buffer, buffer + n);
        // A read can end inside an integer. With 10 bytes received this is 8, so the last complete
        // index is taken from offset 4 and the two spare bytes wait for the next read.
        const std::size_t whole = received.size() / sizeof(std::int32_t) * sizeof(std::int32_t);
        if (whole >= sizeof(std::int32_t)) {
            std::memcpy(&lastReported, received.data() + whole - sizeof(std::int32_t), sizeof lastReported);
        }
        return true;
    };
    // Kill while the writer is in the middle of its loop, not after it has gone quiet.
    while (lastReported < 150 && readReports()) {
    }
    kill(child, SIGKILL);
    // Collects reports still sitting in the pipe after the kill; they too stand for writes that
    // had returned.
    while (readReports()) {
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the kill ended the writer; exit codes 2 and 3 would mean an exception or a failed
    // report.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own with status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(lastReported, 150);

    // Checked before the store opens the file, so that its own recovery can't hide damage left by
    // the kill.
    EXPECT_EQ(QueryText(file_, "PRAGMA integrity_check"), "ok");
    Preferences reopened(file_);
    for (std::int32_t i = 0; i <= lastReported; ++i) {
        ASSERT_EQ(reopened.GetInt(fmt::format("count_{}", i), -1), i) << "write " << i << " was lost";
    }
    // May be ahead of the last report, as the kill can land between this write and its message.
    EXPECT_GE(std::stoi(reopened.GetString("last", "-1")), lastReported);
}

}  // namespace
}  // namespace platform
