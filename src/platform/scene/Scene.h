#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A list of root objects. The engine keeps the active scene, the scene of objects that
// survive scene loads, and a hidden scene holding template objects (never updated).
class Scene final {
public:
    explicit Scene(std::string name, bool updated = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // False for the template store: its objects never run.
    bool updated() const { return updated_; }

private:
    friend class GameObject;
    friend class Engine;

    std::string name_;
    bool updated_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
