#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/world/ComponentPoolIndexer.h"
#include "engine/world/IObjectPool.h"
#include "platform/core/ClassName.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

namespace engine {

// Deactivated copies of one template, handed out and taken back in constant time. Copies
// are made one at a time on demand and are never destroyed by the pool.
template <class T>
class ComponentPool final : public IObjectPool<T> {
public:
    // Copies are built from the template `prototype` sits on, under `parent` (a scene root when null).
    explicit ComponentPool(T& prototype, platform::Transform* parent = nullptr)
        : template_(&prototype), parent_(parent) {}
    // Over the template object at a resource path, which must carry a T.
    explicit ComponentPool(std::string_view path, platform::Transform* parent = nullptr)
        : template_(FindOnTemplate(path)), parent_(parent) {}

    // Copies made so far, handed out or waiting.
    std::size_t Capacity() const { return activeList_.size() + inactiveList_.size(); }
    std::size_t ActiveCount() const { return activeList_.size(); }

    // Makes copies until Capacity reaches `capacity`.
    void Reserve(std::size_t capacity) {
        while (Capacity() < capacity) inactiveList_.emplace_back(Clone());
    }

    T* Instantiate() override {
        // A waiting copy can be gone when its scene was torn down around the pool.
        while (!inactiveList_.empty() && !inactiveList_.back()) inactiveList_.pop_back();
        if (inactiveList_.empty()) inactiveList_.emplace_back(Clone());
        T* copy = inactiveList_.back().Get();
        inactiveList_.pop_back();
        IndexerOf(*copy).Index = static_cast<std::int32_t>(activeList_.size());
        activeList_.emplace_back(copy);
        copy->gameObject().SetActive(true);
        return copy;
    }

    // Throws std::logic_error for an object this pool has not handed out.
    void Destroy(T& instance) override {
        auto* indexer = instance.gameObject().template GetComponent<ComponentPoolIndexer>();
        const std::int32_t i = indexer ? indexer->Index : -1;
        if (i < 0 || static_cast<std::size_t>(i) >= activeList_.size() || activeList_[static_cast<std::size_t>(i)] != &instance) {
            throw std::logic_error(fmt::format("ComponentPool: \"{}\" was not handed out by this pool",
                                               instance.gameObject().name()));
        }
        inactiveList_.emplace_back(&instance);
        indexer->Index = -1;
        const auto index = static_cast<std::size_t>(i);
        if (index + 1 != activeList_.size()) {
            activeList_[index] = activeList_.back();
            if (T* moved = activeList_[index].Get()) IndexerOf(*moved).Index = i;
        }
        activeList_.pop_back();
        instance.gameObject().SetActive(false);
    }

    // The component the copies are made from; null once its template object is gone.
    T* Template() const { return template_.Get(); }

private:
    static T* FindOnTemplate(std::string_view path) {
        platform::GameObject& object = platform::Engine::Current().resources().LoadTemplate(path);
        T* component = object.GetComponent<T>();
        if (!component) {
            throw std::logic_error(fmt::format("ComponentPool: the template \"{}\" has no {}", path, platform::ClassName(typeid(T))));
        }
        return component;
    }

    static ComponentPoolIndexer& IndexerOf(T& copy) {
        return *copy.gameObject().template GetComponent<ComponentPoolIndexer>();
    }

    T* Clone() {
        T* prototype = template_.Get();
        if (!prototype) throw std::logic_error("ComponentPool: the template object was destroyed");
        platform::GameObject* object = platform::Instantiate(prototype->gameObject(), parent_.Get());
        object->AddComponent<ComponentPoolIndexer>();
        object->SetActive(false);
        T* copy = object->GetComponent<T>();
        if (!copy) {
            throw std::logic_error(fmt::format("ComponentPool: a copy of \"{}\" lacks the pooled component",
                                               prototype->gameObject().name()));
        }
        return copy;
    }

    platform::Ref<T> template_;
    platform::Ref<platform::Transform> parent_;
    std::vector<platform::Ref<T>> activeList_;
    std::vector<platform::Ref<T>> inactiveList_;
};

}  // namespace engine
