#include "platform/storage/StorageSync.h"

#ifdef __EMSCRIPTEN__
// Defined by the page's script library (web/library.js).
extern "C" void wonderwar_storage_committed();
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
void StorageSync::Committed() { wonderwar_storage_committed(); }
const char* StorageSync::JournalMode() { return "delete"; }
#else
void StorageSync::Committed() {}
const char* StorageSync::JournalMode() { return "wal"; }
#endif

}  // namespace platform
