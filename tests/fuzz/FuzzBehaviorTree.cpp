// Behaviour-tree text, as Trees/*.bt holds it: anything but a BehaviorTreeError is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzQuiet.h"
#include "platform/behavior/BehaviorTreeError.h"
#include "platform/behavior/BehaviorTreeParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::BehaviorTreeParser(text, "Trees/Fuzz").Parse();
    } catch (const platform::BehaviorTreeError&) {
    }
    return 0;
}
