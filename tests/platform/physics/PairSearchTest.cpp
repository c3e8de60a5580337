#include <dlfcn.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using SearchFn = void (*)(b2ContactManager*);

constexpr const char* kSearchSymbol = "_ZN16b2ContactManager15FindNewContactsEv";

SearchFn LibrarySearch() { return reinterpret_cast<SearchFn>(dlsym(RTLD_NEXT, kSearchSymbol)); }

// Every begin and end the world reports, as "+a:b" and "-a:b" with the boxes' numbers.
class EventLog final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Add('+', *contact); }
    void EndContact(b2Contact* contact) override { Add('-', *contact); }

    std::vector<std::string> events;

private:
    void Add(char sign, b2Contact& contact) {
        events.push_back(sign + std::to_string(contact.GetFixtureA()->GetUserData().pointer) + ":" +
                         std::to_string(contact.GetFixtureB()->GetUserData().pointer));
    }
};

// A field of sensor boxes, most of them in two crowds of their own group, moved, regrouped,
// removed and added at random, the same in every copy made from one seed.
class Field {
public:
    explicit Field(unsigned seed) : random_(seed), world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(&log_);
        for (int i = 0; i < 160; ++i) Add();
    }

    // One round: the boxes move and change, then the contacts are brought up to date and the new
    // pairs searched for, by the given search.
    void Round(SearchFn search) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (b2Body* body : bodies_) {
            if (unit(random_) < 0.6f) {
                const b2Vec2 at = body->GetPosition();
                body->SetTransform(b2Vec2(at.x + (unit(random_) - 0.4f) * 0.6f, at.y), 0.0f);
            }
        }
        if (unit(random_) < 0.3f) {
            b2Fixture* fixture = bodies_[Pick()]->GetFixtureList();
            b2Filter filter = fixture->GetFilterData();
            filter.groupIndex = GroupAt(unit(random_));
            fixture->SetFilterData(filter);
        }
        if (unit(random_) < 0.2f) {
            const size_t gone = Pick();
            world_.DestroyBody(bodies_[gone]);
            bodies_.erase(bodies_.begin() + static_cast<long>(gone));
            Add();
        }
        auto& manager = const_cast<b2ContactManager&>(world_.GetContactManager());
        manager.Collide();
        if (search) {
            search(&manager);
        } else {
            manager.FindNewContacts();
        }
    }

    // The world's contacts in the order it keeps them, which is the order it reports them in.
    std::vector<std::string> Contacts() {
        std::vector<std::string> out;
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            out.push_back(std::to_string(c->GetFixtureA()->GetUserData().pointer) + ":" +
                          std::to_string(c->GetFixtureB()->GetUserData().pointer) +
                          (c->IsTouching() ? " touching" : ""));
        }
        return out;
    }

    const std::vector<std::string>& Events() const { return log_.events; }

private:
    static int16 GroupAt(float roll) { return roll < 0.45f ? int16{-1} : roll < 0.9f ? int16{-2} : int16{0}; }

    size_t Pick() { return std::uniform_int_distribution<size_t>(0, bodies_.size() - 1)(random_); }

    void Add() {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const float roll = unit(random_);
        const int16 group = GroupAt(roll);
        // Each group's crowd stands at its own end of the field and the rest between them.
        const float centre = group == -1 ? -8.0f : group == -2 ? 8.0f : 0.0f;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(centre + (unit(random_) - 0.5f) * 6.0f, (unit(random_) - 0.5f) * 0.4f);
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.3f + unit(random_) * 0.4f, 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.filter.groupIndex = group;
        fixture.userData.pointer = ++made_;
        body->CreateFixture(&fixture);
        bodies_.push_back(body);
    }

    std::mt19937 random_;
    EventLog log_;
    b2World world_;
    std::vector<b2Body*> bodies_;
    uintptr_t made_ = 0;
};

TEST(PairSearch, TheGameUsesItsOwnSearch) {
    const SearchFn library = LibrarySearch();
    ASSERT_NE(library, nullptr);
    EXPECT_NE(dlsym(RTLD_DEFAULT, kSearchSymbol), reinterpret_cast<void*>(library));
}

// Crowds of one group moving through each other and through the other crowd: the contacts, their
// order and every begin and end are the library's own, round after round.
TEST(PairSearch, FindsThePairsTheLibraryFindsInItsOrder) {
    const SearchFn library = LibrarySearch();
    ASSERT_NE(library, nullptr);
    for (unsigned seed : {1u, 2u, 3u}) {
        Field theirs(seed);
        Field ours(seed);
        size_t most = 0;
        for (int round = 0; round < 150; ++round) {
            theirs.Round(library);
            ours.Round(nullptr);
            ASSERT_EQ(ours.Contacts(), theirs.Contacts()) << "seed " << seed << ", round " << round;
            most = std::max(most, theirs.Contacts().size());
        }
        EXPECT_EQ(ours.Events(), theirs.Events()) << "seed " << seed;
        EXPECT_GT(most, 100u) << "seed " << seed;
        EXPECT_GT(theirs.Events().size(), 500u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace platform
