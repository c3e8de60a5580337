#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// A class's name as its authors write it, for messages: demangled, without namespaces
// (a template keeps its full name, whose arguments need theirs).
std::string ClassName(const std::type_info& type);

}  // namespace platform
