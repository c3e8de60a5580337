/*
 * Turns a type_info into a readable class name, or the raw type.name() when demangling fails.
 */
#include "platform/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // A '<' keeps the full name, since the last "::" may sit inside the arguments: a::B<c::D>
    // would be cut to D>.
    if (const size_t colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace platform
