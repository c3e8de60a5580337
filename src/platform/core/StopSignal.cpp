/*
 * Records the latest SIGINT or SIGTERM in a flag that the tool polls through Received.
 */
#include "platform/core/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void RecordStopSignal(int number) { received = number; }

}  // namespace

void StopSignal::Catch() {
    for (const int number : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        struct sigaction previous {};
        action.sa_handler = RecordStopSignal;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls such as read are resumed where possible, so a stop shows only
        // at the next Received.
        action.sa_flags = SA_RESTART;
        sigaction(number, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(number, &action, nullptr);
    }
}

int StopSignal::Received() { return received; }

}  // namespace platform
