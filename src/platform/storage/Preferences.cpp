#include "platform/storage/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/storage/StorageSync.h"

namespace platform {

namespace {

// Marks the file as ours ("WWAR"), so a foreign database at our path is never written to.
constexpr std::int64_t kApplicationId = 0x57574152;
constexpr const char* kMarkAsOurs = "PRAGMA application_id = 1465336146";
static_assert(kApplicationId == 1465336146);

// The value column has no declared type, so SQLite keeps each value's own kind.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Clears a statement's row and bindings when a lookup or write is done with it.
class ResetOnExit final {
public:
    // Declare it before the first bind or step, so that the statement is also cleared when Fail
    // throws. SQLite refuses new bindings on a statement that has been stepped and not reset.
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Extended result codes keep the primary code in their low byte, so the mask is needed:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsNotOurs(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string NotADatabaseMessage(const std::filesystem::path& file, std::string_view detail) {
    return fmt::format(
        "The preferences file {} is not a Wonder War preferences database ({}). It has been left "
        "untouched: move it aside or delete it to start with fresh preferences, or set "
        "WONDERWAR_DATA_DIR to use another folder.",
        file.string(), detail);
}

// Makes what was written to `path` (a file, or a folder's entries) durable; false when it cannot.
bool SyncPath(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Why the game may not read and write `file` (or create it in its folder); 0 when it may.
int AccessError(const std::filesystem::path& file) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int allowed = exists ? ::access(file.c_str(), R_OK | W_OK) : ::access(folder.c_str(), W_OK | X_OK);
    return allowed == 0 ? 0 : errno;
}

// The local date and time as a file name may hold it: 2026-12-30T18-40-00.
std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}

// The length is passed, so the view needs no terminating zero, and SQLITE_TRANSIENT makes SQLite
// copy the bytes before the call returns.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    try {
        Open();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so whatever Open had
        // acquired is released here. Handles it never reached are still null, which both SQLite
        // calls accept.
        for (sqlite3_stmt* s : {select_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
        sqlite3_close(db_);
        throw;
    }
}

Preferences::~Preferences() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (sqlite3_stmt* s : {select_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

Preferences& Preferences::Shared() {
    // A failed first open throws out of the initialiser, so the next call tries again.
    static Preferences shared(DefaultFile());
    return shared;
}

std::filesystem::path Preferences::DataDirectory() {
    // An empty variable counts as unset. This folder is used exactly as given, while the two
    // fallbacks below add their own subfolders.
    if (const char* dir = std::getenv("WONDERWAR_DATA_DIR"); dir && *dir) return dir;
    // Relative XDG_DATA_HOME values are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "wonderwar";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "wonderwar";
    }
    throw PreferencesError(
        "Cannot find a folder for the preferences: neither HOME nor XDG_DATA_HOME is set. Set "
        "WONDERWAR_DATA_DIR to the folder where the game may keep its saved progress.");
}

std::filesystem::path Preferences::DefaultFile() { return DataDirectory() / "prefs.sqlite3"; }

void Preferences::Open() {
    std::error_code ec;
    const auto folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw PreferencesError(fmt::format(
            "Cannot create the folder {} for the preferences file: {}. Make it writable, or set "
            "WONDERWAR_DATA_DIR to another folder.",
            folder.string(), ec.message()));
    }
    if (std::filesystem::exists(file_, ec) && !std::filesystem::is_regular_file(file_, ec)) {
        throw PreferencesError(fmt::format(
            "The preferences file {} is not a regular file. Move it aside, or set "
            "WONDERWAR_DATA_DIR to another folder.",
            file_.string()));
    }

    Connect();
    // Everything before the journal mode only reads, so a file that is not ours stays as it was;
    // a damaged one of ours is replaced only once a copy of it is kept.
    const bool isNew = CheckOwnership();
    if (!isNew && IsDamaged()) {
        ReplaceDamagedFile();
        Connect();
    }

    std::string mode;
    {
        const std::string pragma = fmt::format("PRAGMA journal_mode={}", StorageSync::JournalMode());
        StatementPtr journal(Prepare(pragma.c_str()), &sqlite3_finalize);
        const int rc = sqlite3_step(journal.get());
        if (rc != SQLITE_ROW) Fail(rc, fmt::format("switch to the {} journal mode", StorageSync::JournalMode()));
        if (const unsigned char* text = sqlite3_column_text(journal.get(), 0)) {
            mode = reinterpret_cast<const char*>(text);
        }
    }
    if (mode != StorageSync::JournalMode()) {
        // Still durable with a rollback journal under synchronous=FULL, only slower.
        Log::Error().warn("preferences {}: journal mode is {}, not {}", file_.string(), mode, StorageSync::JournalMode());
    }
    Run("PRAGMA synchronous=FULL");

    CreateSchemaIfNew(isNew);

    select_ = Prepare("SELECT value FROM preferences WHERE key = ?1");
    upsert_ = Prepare(
        "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM preferences");
    StorageSync::Committed();
}

void Preferences::Connect() {
    const int opened =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        // SQLite's own words ("unable to open database file") do not say why, and its last
        // system error is that of its read-only retry; asking for the access it needs does.
        if (const int error = AccessError(file_); error != 0) {
            detail += fmt::format(" ({})", std::generic_category().message(error));
        }
        throw PreferencesError(fmt::format(
            "Cannot open the preferences file {}: {}. Check that it and its folder are writable, "
            "or set WONDERWAR_DATA_DIR to another folder.",
            file_.string(), detail));
    }
    // SQLite falls back to reading a file it may not write, and the first saved change would
    // fail in the middle of play; the player hears of it now instead.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        const int error = AccessError(file_);
        throw PreferencesError(fmt::format(
            "Cannot open the preferences file {} for writing: {}. Check that it and its folder are "
            "writable, or set WONDERWAR_DATA_DIR to another folder.",
            file_.string(), error != 0 ? std::generic_category().message(error) : "it opens read-only"));
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game writing at the same moment is waited for, not reported.
    sqlite3_busy_timeout(db_, 2000);
}

bool Preferences::CheckOwnership() {
    const std::int64_t applicationId = QueryInt("PRAGMA application_id");
    const std::int64_t objects = QueryInt("SELECT count(*) FROM sqlite_schema");
    const bool isNew = applicationId == 0 && objects == 0;
    if (!isNew && applicationId != kApplicationId) {
        throw PreferencesError(NotADatabaseMessage(file_, "it belongs to another program"));
    }
    return isNew;
}

bool Preferences::IsDamaged() {
    StatementPtr check(Prepare("PRAGMA quick_check(1)"), &sqlite3_finalize);
    const int rc = sqlite3_step(check.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
        return !verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok";
    }
    if ((rc & 0xff) == SQLITE_CORRUPT) return true;
    Fail(rc, "check the preferences");
}

void Preferences::ReplaceDamagedFile() {
    const Rows rows = ReadableRows();
    // Nothing is replaced unless the damaged file is safely kept: its unreadable values may
    // still be saved by hand from the copy.
    const std::filesystem::path copy = CopyAside();
    const std::filesystem::path fresh = WriteFreshFile(rows);

    sqlite3_close(db_);
    db_ = nullptr;
    // A journal left beside the fresh file would be replayed into it.
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ec);
    std::filesystem::rename(fresh, file_, ec);
    if (ec) {
        throw PreferencesError(fmt::format(
            "The preferences file {} is damaged; a copy of it is kept at {}, but the fresh file {} "
            "could not take its place: {}. Check that the folder is writable.",
            file_.string(), copy.string(), fresh.string(), ec.message()));
    }
    SyncPath(file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path());

    Log::Error().error(
        "The preferences file {} is damaged: a copy of it is kept at {}, and the {} values that "
        "could still be read were carried over into a fresh file; the game goes on with them.",
        file_.string(), copy.string(), rows.size());
}

Preferences::Rows Preferences::ReadableRows() const {
    // A damaged page stops a scan where it lies, so the rows are read from both ends.
    Rows rows;
    for (const char* sql : {"SELECT key, value FROM preferences ORDER BY key",
                            "SELECT key, value FROM preferences ORDER BY key DESC"}) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
            sqlite3_finalize(raw);
            return rows;
        }
        StatementPtr scan(raw, &sqlite3_finalize);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(scan.get(), 0));
            std::string name(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(scan.get(), 0)));
            if (rows.contains(name)) return rows;  // The two scans have met.
            ValuePtr key(sqlite3_value_dup(sqlite3_column_value(scan.get(), 0)), &sqlite3_value_free);
            ValuePtr value(sqlite3_value_dup(sqlite3_column_value(scan.get(), 1)), &sqlite3_value_free);
            if (!key || !value) throw std::bad_alloc();
            rows.emplace(std::move(name), std::pair(std::move(key), std::move(value)));
        }
        if (rc == SQLITE_DONE) return rows;
    }
    return rows;
}

std::filesystem::path Preferences::CopyAside() const {
    const std::string base = fmt::format("{}.damaged-{}", file_.string(), LocalTimeStamp());
    std::filesystem::path copy = base;
    for (int n = 2; std::filesystem::exists(copy); ++n) copy = fmt::format("{}-{}", base, n);

    // Writes not yet moved into the file itself live in its log, which the copy keeps too.
    const std::filesystem::path log = file_.string() + "-wal";
    const std::filesystem::path copyLog = copy.string() + "-wal";
    std::error_code ec;
    const bool hasLog = std::filesystem::exists(log, ec) && std::filesystem::file_size(log, ec) > 0;
    bool copied = std::filesystem::copy_file(file_, copy, ec) && SyncPath(copy);
    if (copied && hasLog) copied = std::filesystem::copy_file(log, copyLog, ec) && SyncPath(copyLog);
    if (!copied) {
        throw PreferencesError(fmt::format(
            "The preferences file {} is damaged, and it could not be copied aside to {}: {}. It has "
            "been left as it is: free some disk space and start the game again, or move the file "
            "aside yourself.",
            file_.string(), copy.string(), ec ? ec.message() : "the copy could not be written to disk"));
    }
    return copy;
}

std::filesystem::path Preferences::WriteFreshFile(const Rows& rows) const {
    const std::filesystem::path fresh = file_.string() + ".rebuilding";
    // Whatever an earlier attempt cut short is made again from the start.
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(fresh.string() + suffix, ignored);
    }

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Closed only once its statement is finalised too, however the writing ends.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    const auto fail = [&](int code) {
        const std::string detail = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        db.reset();
        std::filesystem::remove(fresh, ignored);
        return PreferencesError(fmt::format(
            "The preferences file {} is damaged, and the fresh file {} for its readable values could "
            "not be written: {}. Check that the disk is not full and the folder is writable.",
            file_.string(), fresh.string(), detail));
    };
    if (opened != SQLITE_OK) throw fail(opened);
    for (const char* sql : {"PRAGMA synchronous=FULL", "BEGIN IMMEDIATE", kCreateTable, kMarkAsOurs}) {
        if (const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) throw fail(rc);
    }
    sqlite3_stmt* insert = nullptr;
    if (const int rc = sqlite3_prepare_v2(db.get(), "INSERT INTO preferences (key, value) VALUES (?1, ?2)", -1,
                                          &insert, nullptr);
        rc != SQLITE_OK) {
        throw fail(rc);
    }
    StatementPtr inserting(insert, &sqlite3_finalize);
    for (const auto& [name, row] : rows) {
        ResetOnExit reset(insert);
        sqlite3_bind_value(insert, 1, row.first.get());
        sqlite3_bind_value(insert, 2, row.second.get());
        if (const int rc = sqlite3_step(insert); rc != SQLITE_DONE) throw fail(rc);
    }
    inserting.reset();
    if (const int rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) throw fail(rc);
    return fresh;
}

void Preferences::CreateSchemaIfNew(bool isNew) {
    if (!isNew) return;
    // One transaction, so a crash leaves either no table and no mark, or both. A second copy
    // of the game that saw the same empty file waits here and finds the table made.
    Run("BEGIN IMMEDIATE");
    try {
        Run(kCreateTable);
        Run(kMarkAsOurs);
        Run("COMMIT");
    } catch (...) {
        // Run is avoided here because it could throw a second error and hide the one being
        // handled. A failed rollback is ignored and the first error goes on to the caller.
        sqlite3_stmt* rollback = nullptr;
        if (sqlite3_prepare_v2(db_, "ROLLBACK", -1, &rollback, nullptr) == SQLITE_OK) {
            sqlite3_step(rollback);
        }
        sqlite3_finalize(rollback);
        throw;
    }
}

// The caller owns the returned statement and must finalize it. The connection must already be
// open.
sqlite3_stmt* Preferences::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(rc, "read the preferences table");
    }
    return statement;
}

void Preferences::Run(const char* sql) {
    StatementPtr statement(Prepare(sql), &sqlite3_finalize);
    int rc = sqlite3_step(statement.get());
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) Fail(rc, "set up the preferences");
}

// A statement that yields no row ends in Fail, so use this only for queries that are sure to
// return one.
std::int64_t Preferences::QueryInt(const char* sql) {
    StatementPtr statement(Prepare(sql), &sqlite3_finalize);
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) Fail(rc, "read the preferences");
    return sqlite3_column_int64(statement.get(), 0);
}

// The message is copied first, as later SQLite calls on this connection may replace it. The action
// completes the phrase "Could not ...", so callers pass a bare verb phrase.
void Preferences::Fail(int code, std::string_view action) const {
    const std::string detail = sqlite3_errmsg(db_);
    if (IsNotOurs(code)) throw PreferencesError(NotADatabaseMessage(file_, detail));
    throw PreferencesError(fmt::format(
        "Could not {} in the preferences file {}: {}. Check that the disk is not full and the "
        "file is writable.",
        action, file_.string(), detail));
}

// Leaves the statement on its row so that the caller can read the column. Callers therefore hold a
// ResetOnExit before calling this.
bool Preferences::Find(std::string_view key) const {
    BindKey(select_, key);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(rc, fmt::format("read \"{}\"", key));
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    ResetOnExit reset(select_);
    if (!Find(key)) return defaultValue;
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return defaultValue;
    const std::int64_t value = sqlite3_column_int64(select_, 0);
    // SQLite integers have 64 bits. A stored 2147483648 is one above the int32 maximum and gives
    // the default instead of wrapping to a negative number.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<std::int32_t>(value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset(select_);
    if (!Find(key)) return defaultValue;
    // A stored integer 3 is not converted: it gives the default. A float set as 1.0 stays a float,
    // because the column has no declared type that would change it.
    if (sqlite3_column_type(select_, 0) != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(sqlite3_column_double(select_, 0));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset(select_);
    if (!Find(key)) return std::string(defaultValue);
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) return std::string(defaultValue);
    // The text is fetched before its size, so the byte count refers to the UTF-8 form. Using that
    // count keeps any zero bytes inside the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
}

std::optional<StoredValue> Preferences::GetStored(std::string_view key) const {
    ResetOnExit reset(select_);
    if (!Find(key)) return std::nullopt;
    StoredValue stored;
    switch (sqlite3_column_type(select_, 0)) {
        case SQLITE_INTEGER: stored.kind = StoredValue::Kind::Integer; break;
        case SQLITE_FLOAT: stored.kind = StoredValue::Kind::Float; break;
        case SQLITE_TEXT: stored.kind = StoredValue::Kind::Text; break;
        default: stored.kind = StoredValue::Kind::Blob; break;
    }
    // Numbers come back as SQLite writes them in text; text and blobs as their bytes.
    const auto* bytes = stored.kind == StoredValue::Kind::Blob
                            ? static_cast<const char*>(sqlite3_column_blob(select_, 0))
                            : reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    if (bytes) stored.text.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    return stored;
}

void Preferences::Upsert(std::string_view key) {
    ResetOnExit reset(upsert_);
    BindKey(upsert_, key);
    const int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) Fail(rc, fmt::format("save \"{}\"", key));
    StorageSync::Committed();
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    sqlite3_bind_int64(upsert_, 2, value);
    Upsert(key);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // Widening to double is exact, so GetFloat returns the same float. SQLite turns NaN into NULL,
    // which the NOT NULL column refuses, so Upsert throws for it.
    sqlite3_bind_double(upsert_, 2, static_cast<double>(value));
    Upsert(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    sqlite3_bind_text64(upsert_, 2, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Upsert(key);
}

// True for a value of any kind, so a key may exist while a getter of another kind returns its
// default.
bool Preferences::HasKey(std::string_view key) const {
    ResetOnExit reset(select_);
    return Find(key);
}

void Preferences::DeleteKey(std::string_view key) {
    ResetOnExit reset(delete_);
    BindKey(delete_, key);
    const int rc = sqlite3_step(delete_);
    if (rc != SQLITE_DONE) Fail(rc, fmt::format("delete \"{}\"", key));
    StorageSync::Committed();
}

void Preferences::DeleteAll() {
    ResetOnExit reset(deleteAll_);
    const int rc = sqlite3_step(deleteAll_);
    if (rc != SQLITE_DONE) Fail(rc, "delete every value");
    StorageSync::Committed();
}

}  // namespace platform
