#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <optional>

#include <rapidjson/document.h>

#include "platform/json/JsonDocument.h"

namespace platform {

// A parsed template (JSON). A node is
//   { "name": "Body", "active": true, "position": [x, y(, z)], "rotation": z or [x, y, z],
//     "scale": [x, y(, z)], "components": [ {"type": "Health", "<field>": value, ...} ],
//     "children": [ node or nested instance ] }
// with everything optional (a child's name defaults to "GameObject", the root's to the file's
// name). A nested instance of another template is
//   { "prefab": "Prefabs/Entities/Mine", "name", "active", "position", "rotation", "scale",
//     "overrides": [ {"type": "Mine", "<field>": value} ] }
// where overrides set fields on the first component of that type on the nested root, and
// their reference paths start at the outer template's root. Always shared: every instance
// keeps the template it was built from.
class Prefab final : public std::enable_shared_from_this<Prefab> {
public:
    // Parses and checks the document's shape; `sourceName` (the file) is named in every error.
    // Component types and fields are checked when the template is built. Throws TemplateError.
    static std::shared_ptr<const Prefab> Parse(std::string_view text, std::string sourceName);

    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& sourceName() const { return sourceName_; }
    // The root's "name", else the last segment of the source name without its extension.
    const std::string& name() const { return name_; }
    // The root's "active" flag (default true).
    bool active() const { return active_; }
    const rapidjson::Value& json() const { return document_->root(); }
    // The parsed text, which knows where each of its values stands.
    const JsonDocument& document() const { return *document_; }

private:
    Prefab() = default;

    std::string sourceName_;
    std::string name_;
    bool active_ = true;
    std::optional<JsonDocument> document_;
};

}  // namespace platform
