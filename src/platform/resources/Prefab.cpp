#include "platform/resources/Prefab.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/core.h>

#include "platform/resources/TemplateError.h"
#include "platform/json/JsonDocument.h"

namespace platform {

namespace {



// Strips the folders and the last extension: "ui/Panel.prefab.json" gives "Panel.prefab". A dot in
// first place is kept, so ".base" stays whole, and a path ending in a slash falls back to
// "GameObject".
std::string DefaultName(std::string_view sourceName) {
    const size_t slash = sourceName.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? sourceName : sourceName.substr(slash + 1);
    if (const size_t dot = last.rfind('.'); dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
    return last.empty() ? std::string("GameObject") : std::string(last);
}

// Checks the parts of a node that need no component registry, so typos in the structure are
// reported at load time with the JSON path of the mistake.
class ShapeChecker {
public:
    // Keeps a reference, so the file name must outlive the checker.
    explicit ShapeChecker(const std::string& file) : file_(file) {}

    // Recurses through children, with `where` growing into a path such as
    // "children[1].components[0]"; it is empty for the root.
    void CheckNode(const rapidjson::Value& node, const std::string& where, bool isRoot) {
        if (!node.IsObject()) Fail(where, "expected an object");
        // Decided before the loop because "prefab" may come after the keys whose meaning depends
        // on it.
        const bool nested = node.HasMember("prefab");
        if (nested && isRoot) Fail(where, "\"prefab\" is only allowed on children (nested template instances)");
        for (auto it = node.MemberBegin(); it != node.MemberEnd(); ++it) {
            const std::string_view key(it->name.GetString(), it->name.GetStringLength());
            const rapidjson::Value& value = it->value;
            const std::string at = Join(where, key);
            if (key == "name" || key == "prefab") {
                if (!value.IsString()) Fail(at, "expected a string");
            } else if (key == "active") {
                if (!value.IsBool()) Fail(at, "expected true or false");
            } else if (key == "position" || key == "scale") {
                CheckNumbers(value, at, {2, 3});
            } else if (key == "rotation") {
                // Rotation is either a single number or an array of exactly three.
                if (!value.IsNumber()) CheckNumbers(value, at, {3});
            } else if (key == "components" && !nested) {
                CheckEntries(value, at);
            } else if (key == "overrides" && nested) {
                CheckEntries(value, at);
            } else if (key == "children" && !nested) {
                if (!value.IsArray()) Fail(at, "expected an array of objects");
                for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                    CheckNode(value[i], fmt::format("{}[{}]", at, i), false);
                }
            } else if (nested && (key == "components" || key == "children")) {
                Fail(at, "a nested template instance takes \"overrides\", not its own components or children");
            } else {
                // Also reached by "overrides" on a node without "prefab", since that key is
                // accepted only on nested instances.
                Fail(at, "unknown key");
            }
        }
    }

private:
    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
    }

    // Only the "type" string is required of an entry; its other keys are not looked at here.
    void CheckEntries(const rapidjson::Value& value, const std::string& at) {
        if (!value.IsArray()) Fail(at, "expected an array of objects");
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            const std::string entry = fmt::format("{}[{}]", at, i);
            if (!value[i].IsObject()) Fail(entry, "expected an object");
            auto type = value[i].FindMember("type");
            if (type == value[i].MemberEnd() || !type->value.IsString()) Fail(entry, "needs a \"type\" string");
        }
    }

    void CheckNumbers(const rapidjson::Value& value, const std::string& at, std::initializer_list<size_t> sizes) {
        // Testing IsArray first matters, as Size() is valid only on arrays; a wrong size also
        // skips the element loop.
        const bool sizeOk = value.IsArray() && std::find(sizes.begin(), sizes.end(), value.Size()) != sizes.end();
        bool numbers = sizeOk;
        for (rapidjson::SizeType i = 0; numbers && i < value.Size(); ++i) numbers = value[i].IsNumber();
        if (!numbers) {
            std::string expected;
            // For sizes {2, 3} this builds "an array of 2 numbers or an array of 3 numbers".
            for (size_t n : sizes) expected += fmt::format("{}an array of {} numbers", expected.empty() ? "" : " or ", n);
            Fail(at, "expected " + expected);
        }
    }

    [[noreturn]] void Fail(const std::string& where, std::string_view what) const {
        throw TemplateError(fmt::format("{}: {}: {}", file_, where.empty() ? "root" : where, what));
    }

    const std::string& file_;
};

}  // namespace

std::shared_ptr<const Prefab> Prefab::Parse(std::string_view text, std::string sourceName) {
    std::shared_ptr<Prefab> prefab(new Prefab());
    prefab->sourceName_ = std::move(sourceName);
    const rapidjson::Value& doc =
        prefab->document_
            .emplace(prefab->sourceName_, text,
                     JsonDocument::Options{.trailingCommas = true,
                                           .fail = [](const std::string& message) { throw TemplateError(message); }})
            .root();
    ShapeChecker(prefab->sourceName_).CheckNode(doc, "", true);
    auto name = doc.FindMember("name");
    prefab->name_ = name != doc.MemberEnd() ? std::string(name->value.GetString(), name->value.GetStringLength())
                                            : DefaultName(prefab->sourceName_);
    auto active = doc.FindMember("active");
    prefab->active_ = active == doc.MemberEnd() || active->value.GetBool();
    return prefab;
}

}  // namespace platform
