// Template documents, as Prefabs/**/*.json hold them, parsed and built with the engine's own
// components: anything but a TemplateError is a fault, and a failed build leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzQuiet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"
#include "platform/scene/Scene.h"

namespace {

platform::Engine* engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    engine = new platform::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::GameObject* built = platform::Instantiate(*platform::Prefab::Parse(text, "Prefabs/Fuzz.json"));
        engine->DestroyImmediate(built);
    } catch (const platform::TemplateError&) {
        if (!engine->activeScene().roots().empty()) std::abort();
    }
    return 0;
}
