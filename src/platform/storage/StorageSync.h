#pragma once

namespace platform {

// In a browser page the data folder lives in memory, mirrored into the browser's storage: each
// committed write asks for the mirror to be brought up to date (the page does it in the
// background, one copy at a time). On the desktop the file system keeps writes by itself.
class StorageSync final {
public:
    static void Committed();
    // The journal mode the preferences database uses here: write-ahead logging on the desktop;
    // in the browser a rollback journal, which leaves one consistent file after each commit to
    // be mirrored (a database with its -wal and -shm files is not copied in one step).
    static const char* JournalMode();
};

}  // namespace platform
