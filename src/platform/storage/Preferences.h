#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace platform {

// Raised when the preferences file cannot be opened, is not ours, or a read or write fails.
// The message names the file and says what the player can do about it.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's key-value preferences: named integer, float and text values that survive
// restarts. Backed by one SQLite table in WAL mode (a rollback journal in the browser, see
// StorageSync) with synchronous=FULL, so a value whose Set returned is on disk even if the
// process is killed right after. Main thread only.
class Preferences final {
public:
    // Opens `file`, creating it (and its folder) when absent. A file that cannot be opened or
    // is not a preferences database is left untouched and reported as PreferencesError. A file
    // of ours that fails SQLite's quick check (a damaged page) is copied aside as
    // "<file>.damaged-<local date and time>", the values that can still be read are carried over
    // into a fresh file in its place, and one line in the error log says where the copy is.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's preferences, opened on first use at DefaultFile() and kept open for the run.
    static Preferences& Shared();

    // $WONDERWAR_DATA_DIR when set, else $XDG_DATA_HOME/wonderwar, else ~/.local/share/wonderwar.
    // Throws PreferencesError when none of these can be determined.
    static std::filesystem::path DataDirectory();
    // DataDirectory() / "prefs.sqlite3".
    static std::filesystem::path DefaultFile();

    const std::filesystem::path& file() const { return file_; }

    // A key holding a value of another kind reads as absent.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // What the key holds whatever its kind; nothing when the key is absent.
    std::optional<StoredValue> GetStored(std::string_view key) const;

    // Replaces whatever the key held, of any kind; durable when the call returns.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using ValuePtr = std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)>;
    // Keyed by the key's bytes; both key and value keep their SQLite kinds.
    using Rows = std::map<std::string, std::pair<ValuePtr, ValuePtr>>;

    void Open();
    void Connect();
    // True for an empty file that is ours to set up; throws when the file is another program's.
    bool CheckOwnership();
    bool IsDamaged();
    void ReplaceDamagedFile();
    Rows ReadableRows() const;
    std::filesystem::path CopyAside() const;
    std::filesystem::path WriteFreshFile(const Rows& rows) const;
    void CreateSchemaIfNew(bool isNew);
    sqlite3_stmt* Prepare(const char* sql);
    void Run(const char* sql);
    // Runs a one-row statement of constant text and returns its first column.
    std::int64_t QueryInt(const char* sql);
    // Steps `select_` for `key`; the caller reads the row and resets it.
    bool Find(std::string_view key) const;
    void Upsert(std::string_view key);
    [[noreturn]] void Fail(int code, std::string_view action) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
