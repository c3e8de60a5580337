#include "platform/resources/PrefabBuilder.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/json/JsonValue.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/FieldContext.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateError.h"

namespace platform {

namespace {

std::string_view StringOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

// Null when the key is absent, so callers can test and use it in one `if`. The pointer leads into
// the template's document and lasts as long as that does.
const rapidjson::Value* Member(const rapidjson::Value& node, const char* key) {
    auto it = node.FindMember(key);
    return it == node.MemberEnd() ? nullptr : &it->value;
}

// Writes the numbers given over `current`; the template's shape was checked when it was parsed.
Vector3 Overlay(const rapidjson::Value& numbers, Vector3 current) {
    // Coordinates without a number keep their current value: [5, 6] over (1, 2, 3) gives (5, 6,
    // 3).
    float* parts[] = {&current.x, &current.y, &current.z};
    for (rapidjson::SizeType i = 0; i < numbers.Size() && i < 3; ++i) *parts[i] = static_cast<float>(numbers[i].GetDouble());
    return current;
}

// Name, active flag and local transform of a node; whatever it leaves out stays as it is.
void ApplyNodeBasics(const rapidjson::Value& node, GameObject& object, bool applyActive) {
    if (const auto* name = Member(node, "name")) object.SetName(std::string(StringOf(*name)));
    if (const auto* active = Member(node, "active"); active && applyActive) object.SetActive(active->GetBool());
    Transform& t = object.transform();
    if (const auto* position = Member(node, "position")) t.SetLocalPosition(Overlay(*position, t.localPosition()));
    if (const auto* rotation = Member(node, "rotation")) {
        // A bare number turns the object about z only; x and y are read back and kept.
        t.SetLocalEulerAngles(rotation->IsNumber()
                                  ? Vector3{t.localEulerAngles().x, t.localEulerAngles().y, static_cast<float>(rotation->GetDouble())}
                                  : Overlay(*rotation, t.localEulerAngles()));
    }
    if (const auto* scale = Member(node, "scale")) t.SetLocalScale(Overlay(*scale, t.localScale()));
}

// A field's value, named "Type.field" for errors that its reader raises through the value.
JsonValue FieldValueOf(const Prefab& source, const ComponentType& type, std::string_view field,
                       const rapidjson::Value& value) {
    std::string path = type.name();
    path += '.';
    path += field;
    return JsonValue(source.document(), value, std::move(path));
}

// The path is relative to `root`, which for a nested template is the nested root. Being noreturn
// lets FindType end with this call and no return value.
[[noreturn]] void FailAt(const Prefab& source, const GameObject& root, const GameObject& object, std::string_view what) {
    throw TemplateError(fmt::format("{}: object \"{}\": {}", source.sourceName(), FieldContext::PathFromRoot(root, object), what));
}

const ComponentType& FindType(const Prefab& source, const GameObject& root, const GameObject& object,
                              const rapidjson::Value& entry) {
    const std::string_view typeName = StringOf(entry["type"]);
    if (const ComponentType* type = ComponentRegistry::Instance().Find(typeName)) return *type;
    FailAt(source, root, object, fmt::format("unknown component type \"{}\"", typeName));
}

// Unknown fields are reported while building, before any field is set.
void CheckFieldNames(const Prefab& source, GameObject& root, GameObject& object, const ComponentType& type,
                     const rapidjson::Value& entry) {
    for (auto it = entry.MemberBegin(); it != entry.MemberEnd(); ++it) {
        const std::string_view field = StringOf(it->name);
        if (field == "type" || type.FindField(field)) continue;
        std::string known;
        for (const auto& name : type.fieldNames()) known += (known.empty() ? "" : ", ") + name;
        FieldContext(source, root, object, type.name(), field, FieldValueOf(source, type, field, it->value))
            .Fail(known.empty() ? fmt::format("unknown field ({} has no fields)", type.name())
                                : fmt::format("unknown field ({} has {})", type.name(), known));
    }
}

}  // namespace

GameObject& PrefabBuilder::Instantiate(const std::shared_ptr<const Prefab>& prefab, Transform* parent) {
    GameObject* root = GameObject::Create(prefab->name(), parent);
    // Switched off while it has no components yet, so the ones added later join an inactive tree.
    root->SetActive(false);
    // Each build gets a fresh builder, so no queue, note or nesting entry carries over from
    // another one.
    return PrefabBuilder().Run(prefab, *root);
}

GameObject& PrefabBuilder::BuildInto(const std::shared_ptr<const Prefab>& prefab, Scene& scene) {
    GameObject* root = GameObject::Create(prefab->name(), scene);
    root->SetActive(false);
    return PrefabBuilder().Run(prefab, *root);
}

GameObject& PrefabBuilder::Run(const std::shared_ptr<const Prefab>& prefab, GameObject& root) {
    // Lets the handler check that the root still exists before destroying it.
    Ref<GameObject> guard(&root);
    try {
        topRoot_ = &root;
        // The outermost template goes in first, so one that nests itself is caught at the first
        // nested level.
        nesting_.push_back(prefab->sourceName());
        BuildNode(prefab, prefab->json(), root, root, -1);
        root.SetSourcePrefab(prefab);
        ApplyFields();
    } catch (...) {
        if (guard) Engine::Current().DestroyImmediate(&root);
        throw;
    }
    // BuildNode skipped the top root's own flag, so it takes effect here; a template with
    // "active": false is returned inactive.
    if (prefab->active()) root.SetActive(true);
    return root;
}

// `source` is the template that `node` was written in, `instanceRoot` the root that its error and
// reference paths start from, and `note` the index of its nesting text, or -1 in the top template.
// A node's components are queued before its children are visited, so fields are later set parent
// first.
void PrefabBuilder::BuildNode(const std::shared_ptr<const Prefab>& source, const rapidjson::Value& node, GameObject& object,
                              GameObject& instanceRoot, int note) {
    // The top root stays inactive until every field is set.
    ApplyNodeBasics(node, object, &object != topRoot_);
    if (const auto* components = Member(node, "components")) {
        for (const auto& entry : components->GetArray()) {
            const ComponentType& type = FindType(*source, instanceRoot, object, entry);
            CheckFieldNames(*source, instanceRoot, object, type, entry);
            Component& component = type.AddTo(object);
            // `entry` points into the document of `source`; the shared pointer stored beside it
            // keeps that document alive until the fields are set.
            pending_.push_back({source, &instanceRoot, &object, &component, &type, &entry, note});
        }
    }
    if (const auto* children = Member(node, "children")) {
        for (const auto& child : children->GetArray()) {
            if (child.HasMember("prefab")) {
                BuildNested(source, child, object, instanceRoot, note);
                continue;
            }
            GameObject* created = GameObject::Create("GameObject", &object.transform());
            BuildNode(source, child, *created, instanceRoot, note);
        }
    }
}

void PrefabBuilder::BuildNested(const std::shared_ptr<const Prefab>& outer, const rapidjson::Value& node, GameObject& parent,
                                GameObject& outerRoot, int outerNote) {
    const std::string_view path = StringOf(node["prefab"]);
    std::shared_ptr<const Prefab> nested;
    try {
        // Failures are reworded for the file that asked: a missing template is reported against
        // the outer object holding the bad path, while a malformed one keeps its own message and
        // gains the place it was nested.
        nested = Engine::Current().resources().LoadPrefab(path);
    } catch (const ResourceError&) {
        FailAt(*outer, outerRoot, parent, fmt::format("nested template \"{}\" not found", path));
    } catch (const TemplateError& e) {
        throw TemplateError(fmt::format("{} (nested in {} under \"{}\")", e.what(), outer->sourceName(),
                                        FieldContext::PathFromRoot(outerRoot, parent)));
    }
    // Compares source names, not the paths as written, so two spellings that resolve to one file
    // match. With A and B being built, meeting A again reports "A -> B -> A".
    if (std::find(nesting_.begin(), nesting_.end(), nested->sourceName()) != nesting_.end()) {
        std::string chain;
        for (const auto& name : nesting_) chain += name + " -> ";
        FailAt(*outer, outerRoot, parent, fmt::format("template contains itself: {}{}", chain, nested->sourceName()));
    }

    GameObject* root = GameObject::Create(nested->name(), &parent.transform());
    // Named before the note is formatted, because the note quotes the path to this object.
    if (const auto* name = Member(node, "name")) root->SetName(std::string(StringOf(*name)));
    // Each note ends with the outer one, so a single index carries the whole chain: for C inside B
    // inside A, the note of C says "nested in B" and then "nested in A".
    notes_.push_back(fmt::format(" (nested in {} as \"{}\"){}", outer->sourceName(), FieldContext::PathFromRoot(outerRoot, *root),
                                 outerNote < 0 ? "" : notes_[static_cast<size_t>(outerNote)]));
    const int note = static_cast<int>(notes_.size()) - 1;
    nesting_.push_back(nested->sourceName());
    try {
        BuildNode(nested, nested->json(), *root, *root, note);
    } catch (const TemplateError& e) {
        throw TemplateError(e.what() + notes_[static_cast<size_t>(note)]);
    }
    // Removed once built, so a sibling may use the same template again. A throw skips this, which
    // does no harm because the whole build is then abandoned.
    nesting_.pop_back();
    root->SetSourcePrefab(nested);

    // Comes after the nested template's own values, so the outer node wins where it gives
    // something and the rest stays.
    ApplyNodeBasics(node, *root, true);
    if (const auto* overrides = Member(node, "overrides")) {
        for (const auto& entry : overrides->GetArray()) {
            const ComponentType& type = FindType(*outer, outerRoot, *root, entry);
            // Overrides change a component the nested template already added and never add one, so
            // this lookup must follow the nested BuildNode.
            Component* component = type.FindOn(*root);
            if (!component) {
                FailAt(*outer, outerRoot, *root,
                       fmt::format("override of {}: template \"{}\" has no {} on its root", type.name(), path, type.name()));
            }
            CheckFieldNames(*outer, outerRoot, *root, type, entry);
            // Queued behind the nested template's own entries, so the override is set last and
            // wins: a field given 10 there and 25 here ends at 25. Source, reference root and note
            // are the outer ones, since the text was written in the outer file.
            pending_.push_back({outer, &outerRoot, root, component, &type, &entry, outerNote});
        }
    }
}

void PrefabBuilder::ApplyFields() {
    for (const PendingFields& p : pending_) {
        for (auto it = p.entry->MemberBegin(); it != p.entry->MemberEnd(); ++it) {
            const std::string_view field = StringOf(it->name);
            if (field == "type") continue;
            const FieldContext ctx(*p.source, *p.referenceRoot, *p.object, p.type->name(), field,
                                   FieldValueOf(*p.source, *p.type, field, it->value));
            try {
                try {
                    (*p.type->FindField(field))(*p.component, ctx.value(), ctx);
                } catch (const TemplateError&) {
                    throw;
                } catch (const std::exception& e) {
                    ctx.Fail(e.what());
                }
            } catch (const TemplateError& e) {
                if (p.note < 0) throw;
                throw TemplateError(e.what() + notes_[static_cast<size_t>(p.note)]);
            }
        }
    }
}

}  // namespace platform
