#pragma once

namespace platform {

// SIGINT and SIGTERM for command-line tools that must tidy up before they exit: the handler only
// records the signal, and the tool's own loop asks for it between steps of its work.
class StopSignal final {
public:
    StopSignal() = delete;

    // Installs the handler for both signals, except one ignored on entry (a background job's
    // SIGINT, nohup), which stays ignored. Call before making anything a stop must remove.
    static void Catch();
    // The signal that asked the tool to stop, 0 while none has.
    static int Received();
};

}  // namespace platform
