/*
 * Builds animator controllers, which are named sets of frame sequences with a default state, from
 * JSON. Load finds the file and returns the cached controller while the file's time is unchanged;
 * otherwise Parse checks the text strictly, reads each state through ReadState and stores it with
 * AddState. Wrong content ends in an AnimatorError that says where the problem is. Loaded
 * controllers are shared and const, so several animators can play from one.
 */
#include "platform/render/AnimatorController.h"

#include <filesystem>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "platform/core/Engine.h"
#include "platform/render/AnimatorError.h"
#include "platform/resources/Resources.h"
#include "platform/json/JsonDocument.h"

namespace platform {

namespace {


// The view points into the JSON value, so it must not outlive the document. Taking the stored
// length keeps strings with embedded zero characters whole.
std::string_view StringOf(const rapidjson::Value& v) { return {v.GetString(), v.GetStringLength()}; }

// Words a value for the "got ..." part of error messages. Arrays show only their length, so a long
// one cannot flood the message.
std::string Describe(const rapidjson::Value& v) {
    switch (v.GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType: return "false";
        case rapidjson::kTrueType: return "true";
        case rapidjson::kObjectType: return "an object";
        case rapidjson::kArrayType: return fmt::format("an array of {}", v.Size());
        case rapidjson::kStringType: return fmt::format("the string \"{}\"", StringOf(v));
        case rapidjson::kNumberType: return fmt::format("the number {}", v.GetDouble());
    }
    return "an unknown value";
}


// Messages read source, field, problem, for example "Sword.json: states.run.loop: expected true or
// false, got null". Callers rely on this not returning and go on as if the check had passed.
[[noreturn]] void Fail(const std::string& source, std::string_view field, std::string_view message) {
    throw AnimatorError(fmt::format("{}: {}: {}", source, field, message));
}

// Reads one state, with `field` as its place in the file, such as "states.run". Only frames is
// required; without fps or loop the defaults of AnimatorState stay.
AnimatorState ReadState(const rapidjson::Value& value, const std::string& source, const std::string& field) {
    if (!value.IsObject()) Fail(source, field, "expected an object, got " + Describe(value));
    AnimatorState state;
    bool haveFrames = false;
    for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
        const std::string_view key = StringOf(it->name);
        const rapidjson::Value& v = it->value;
        const std::string at = fmt::format("{}.{}", field, key);
        if (key == "frames") {
            // An empty list is refused because a state must have at least one picture to show.
            if (!v.IsArray() || v.Empty()) Fail(source, at, "expected a non-empty array of picture paths, got " + Describe(v));
            for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
                if (!v[i].IsString() || v[i].GetStringLength() == 0) {
                    Fail(source, fmt::format("{}[{}]", at, i), "expected a picture path, got " + Describe(v[i]));
                }
                state.frames.emplace_back(StringOf(v[i]));
            }
            haveFrames = true;
        } else if (key == "fps") {
            // The negated comparison refuses 0 and negative numbers; 1e6 itself still passes. A
            // positive value too small for a float, such as 1e-60, becomes 0 in the conversion
            // below and is then refused by AddState.
            if (!v.IsNumber() || !(v.GetDouble() > 0.0) || v.GetDouble() > 1e6) {
                Fail(source, at, "expected a positive number, got " + Describe(v));
            }
            state.fps = static_cast<float>(v.GetDouble());
        } else if (key == "loop") {
            if (!v.IsBool()) Fail(source, at, "expected true or false, got " + Describe(v));
            state.loop = v.GetBool();
        } else {
            // Unknown keys are errors, so a misspelt "fps" is reported instead of quietly leaving
            // the default rate.
            Fail(source, at, "unknown key (a state has frames, fps, loop)");
        }
    }
    if (!haveFrames) Fail(source, field + ".frames", "missing");
    return state;
}

// `modified` is the file's time when the controller was loaded. It is compared for equality, so
// putting back an older file also causes a reload.
struct CachedController {
    std::filesystem::file_time_type modified{};
    std::shared_ptr<const AnimatorController> controller;
};

// Created on first use and kept until the program ends, with one entry per resolved file path.
std::unordered_map<std::string, CachedController>& Cache() {
    static std::unordered_map<std::string, CachedController> cache;
    return cache;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// Builds a controller from JSON text; `sourceName` appears in the errors and, without its ending,
// names the controller. The top-level keys may come in either order.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string sourceName) {
    const JsonDocument document(
        sourceName, text,
        {.trailingCommas = true, .fail = [](const std::string& message) { throw AnimatorError(message); }});
    const rapidjson::Value& doc = document.root();
    if (!doc.IsObject()) Fail(sourceName, "document", "expected an object, got " + Describe(doc));

    std::string name = sourceName;
    // Only an ending is cut: "Sword.json" has the match at 5, and 5 + 5 is its size of 10, so
    // "Sword" remains. "Sword.json.bak" stays as it is.
    if (auto dot = name.rfind(".json"); dot != std::string::npos && dot + 5 == name.size()) name.erase(dot);
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    const rapidjson::Value* defaultState = nullptr;
    bool haveStates = false;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const std::string_view key = StringOf(it->name);
        if (key == "states") {
            const rapidjson::Value& states = it->value;
            if (!states.IsObject() || states.MemberCount() == 0) {
                Fail(sourceName, "states", "expected an object of named states, got " + Describe(states));
            }
            for (auto s = states.MemberBegin(); s != states.MemberEnd(); ++s) {
                const std::string stateName(StringOf(s->name));
                if (stateName.empty()) Fail(sourceName, "states", "a state needs a name");
                // RapidJSON keeps repeated member names, and AddState would replace the earlier
                // state without a word, so duplicates are caught here.
                if (controller->FindState(stateName)) Fail(sourceName, "states." + stateName, "listed twice");
                controller->AddState(stateName, ReadState(s->value, sourceName, "states." + stateName));
            }
            haveStates = true;
        } else if (key == "default") {
            if (!it->value.IsString()) Fail(sourceName, "default", "expected a state name, got " + Describe(it->value));
            // Only remembered for now, since "default" may stand before "states". The pointer
            // stays valid because the document lives until the function returns.
            defaultState = &it->value;
        } else {
            Fail(sourceName, key, "unknown key (a controller has states and default)");
        }
    }
    if (!haveStates) Fail(sourceName, "states", "missing");
    if (defaultState) {
        const std::string_view wanted = StringOf(*defaultState);
        // Checked here so that the error names the file and field; SetDefaultState would throw
        // too, but with only the controller's name. Without a "default" key the first listed state
        // remains the default.
        if (!controller->FindState(wanted)) Fail(sourceName, "default", fmt::format("no state named \"{}\"", wanted));
        controller->SetDefaultState(wanted);
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    Resources& resources = Engine::Current().resources();
    const auto file = resources.Resolve(path);
    if (!file) throw ResourceError(fmt::format("animator controller \"{}\" not found under {}", path, resources.root().string()));
    std::error_code ec;
    // Read before the text: if the file changes in between, the cached time is the older one and
    // the next Load reads the file again.
    const auto modified = std::filesystem::last_write_time(*file, ec);
    const std::string key = file->string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end() && it->second.modified == modified) return it->second.controller;
    const std::string text = resources.LoadText(path);
    std::shared_ptr<const AnimatorController> controller =
        Parse(text, file->lexically_relative(resources.root()).generic_string());
    // Reached only when parsing succeeded, so a broken file is not cached and is tried again at
    // the next call. Animators that hold a replaced controller keep it alive through their own
    // pointer.
    cache[key] = CachedController{modified, controller};
    return controller;
}

// All checks come before the first change, so a refused state leaves the controller as it was. The
// first state added becomes the default.
void AnimatorController::AddState(std::string name, AnimatorState state) {
    if (name.empty()) throw AnimatorError(fmt::format("animator controller \"{}\": a state needs a name", name_));
    if (state.frames.empty()) {
        throw AnimatorError(fmt::format("animator controller \"{}\": state \"{}\" has no frames", name_, name));
    }
    if (!(state.fps > 0.0f)) {
        throw AnimatorError(fmt::format("animator controller \"{}\": state \"{}\" needs a positive fps, not {}", name_, name,
                                        state.fps));
    }
    if (defaultState_.empty()) defaultState_ = name;
    // Adding a known name replaces its state but keeps its place in order_: idle, run, idle leaves
    // the order idle, run. The map gets a copy of the name because order_ may still need it.
    auto [it, added] = states_.insert_or_assign(name, std::move(state));
    if (added) order_.push_back(std::move(name));
}

void AnimatorController::SetDefaultState(std::string_view name) {
    // Called only for its exception, so an unknown name leaves the old default in place.
    GetState(name);
    defaultState_ = std::string(name);
}

// Returns null for an unknown name. The pointer refers to the entry inside states_ and is valid
// only while the controller keeps that entry.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

const AnimatorState& AnimatorController::GetState(std::string_view name) const {
    if (const AnimatorState* state = FindState(name)) return *state;
    std::string known;
    // Lists the names in the order they were added, such as "idle, run", so the error shows what
    // could have been asked for.
    for (const auto& n : order_) known += (known.empty() ? "" : ", ") + n;
    throw AnimatorError(fmt::format("animator controller \"{}\" has no state \"{}\" (it has {})", name_, name,
                                    known.empty() ? "none" : known));
}

}  // namespace platform
