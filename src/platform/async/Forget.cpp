/*
 * Reports the failure of a task that nobody waits for. ForgetState attaches a last continuation to
 * the task's state, and LogUnobserved turns a faulted state into one log line. With no engine
 * running, only a failure that has already happened is logged.
 */
#include "platform/async/Forget.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace platform::detail {

namespace {

std::string Demangle(const std::type_info* type) {
    if (!type) return "unknown type";
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type->name();
    // __cxa_demangle allocates its result with malloc, so the text is copied into `out` first and
    // then released with free, which accepts the null of a failed call.
    std::free(name);
    return out;
}

void LogUnobserved(const TaskStateBase& failed, std::source_location where) {
    std::string message;
    std::string type;
    try {
        // Rethrowing is how the stored exception's type and message are reached, as an
        // exception_ptr does not expose them.
        std::rethrow_exception(failed.error());
    } catch (const std::exception& e) {
        message = e.what();
        // typeid on this reference gives the class actually thrown, such as std::runtime_error,
        // rather than std::exception.
        type = Demangle(&typeid(e));
    } catch (...) {
        message = "non-standard exception";
        type = Demangle(abi::__cxa_current_exception_type());
    }
    const auto path = TaskTrace::Make("Forget", where, failed.errorTrace());
    Log::Error().error("Unobserved task error: {} [{}] | trace: {}", message, type, path->Format());
}

}  // namespace

void ForgetState(const std::shared_ptr<TaskStateBase>& state, std::source_location where) noexcept {
    if (!state) return;
    try {
        if (!Engine::HasCurrent()) {
            // No frame loop will ever run a continuation; report what is already known.
            if (state->status() == TaskStatus::Faulted) LogUnobserved(*state, where);
            return;
        }
        state->OnDone(CurrentQueue(), [where](TaskStateBase& done) {
            if (done.status() == TaskStatus::Faulted) LogUnobserved(done, where);
        });
    } catch (...) {
        // Forget is the end of a chain; there is nobody left to report a failure to.
    }
}

}  // namespace platform::detail
