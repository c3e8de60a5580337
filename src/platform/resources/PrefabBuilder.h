#pragma once

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace platform {

class Component;
class ComponentType;
class GameObject;
class Prefab;
class Scene;
class Transform;

// Builds one object tree from a template. The whole tree, nested template instances included,
// is built under an inactive root; then every field is set (references find a complete tree);
// then the root is activated if the template says so, so Awake and OnEnable run once the tree
// is complete, in hierarchy order. A failed build leaves nothing behind.
class PrefabBuilder final {
public:
    // A live instance under `parent`, or a root of the active scene when `parent` is null.
    static GameObject& Instantiate(const std::shared_ptr<const Prefab>& prefab, Transform* parent);
    // A root of `scene`; used for template objects in the engine's template scene.
    static GameObject& BuildInto(const std::shared_ptr<const Prefab>& prefab, Scene& scene);

private:
    // Fields of one component entry (or of one override), set once the tree is complete.
    struct PendingFields {
        std::shared_ptr<const Prefab> source;
        GameObject* referenceRoot = nullptr;
        GameObject* object = nullptr;
        Component* component = nullptr;
        const ComponentType* type = nullptr;
        const rapidjson::Value* entry = nullptr;
        int note = -1;  // index into notes_ when the entry comes from a nested template
    };

    PrefabBuilder() = default;
    GameObject& Run(const std::shared_ptr<const Prefab>& prefab, GameObject& root);
    void BuildNode(const std::shared_ptr<const Prefab>& source, const rapidjson::Value& node, GameObject& object,
                   GameObject& instanceRoot, int note);
    void BuildNested(const std::shared_ptr<const Prefab>& outer, const rapidjson::Value& node, GameObject& parent,
                     GameObject& outerRoot, int outerNote);
    void ApplyFields();

    GameObject* topRoot_ = nullptr;
    std::vector<PendingFields> pending_;
    // Templates being built, outermost first, to stop a template that contains itself.
    std::vector<std::string> nesting_;
    // " (nested in <file> as \"<path>\")" for each nested instance, appended to its errors.
    std::vector<std::string> notes_;
};

}  // namespace platform
