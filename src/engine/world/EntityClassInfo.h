#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// The link from an entity class to the class it derives from. C++ cannot walk base classes
// at run time, so each entity class states its base once with ENGINE_ENTITY_CLASS.
struct EntityClassInfo {
    const std::type_info* type = nullptr;
    // Null for Entity itself.
    const EntityClassInfo* base = nullptr;
};

}  // namespace engine

// Put in the body of every class derived (directly or not) from engine::Entity, naming the
// class and its direct base. Leaves the class body in the private section.
#define ENGINE_ENTITY_CLASS(Class, Base)                                                      \
public:                                                                                       \
    static const ::engine::EntityClassInfo& StaticClassInfo() {                               \
        static_assert(std::is_base_of_v<Base, Class>, #Class " must derive from " #Base);     \
        static const ::engine::EntityClassInfo info{&typeid(Class), &Base::StaticClassInfo()}; \
        return info;                                                                          \
    }                                                                                         \
    const ::engine::EntityClassInfo& ClassInfo() const override { return StaticClassInfo(); } \
                                                                                              \
private:
