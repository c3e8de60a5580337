/*
 * Checks how components demand others on the same object and what the error says when one is
 * missing. The message names the object, the missing classes in the order asked for, and, when a
 * component asks, that component's class too. Cart asks from Awake, so its error comes straight
 * out of AddComponent.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {

namespace parts {
class Wheel final : public Component {};
// Shares its name with platform::Engine; the inner namespace keeps the two apart, and the messages
// show the bare class name.
class Engine final : public Component {};
}  // namespace parts

// Needs both parts as soon as it wakes.
class Cart final : public Component {
public:
    void Awake() override { RequireComponents<parts::Wheel, parts::Engine>(); }
};

template <class F>
std::string ErrorOf(F&& call) {
    // Only a logic_error becomes text; any other exception escapes and fails the test.
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

class RequireComponentTest : public ::testing::Test {
protected:
    platform::Engine engine;
};

TEST_F(RequireComponentTest, ReturnsThePresentComponentAndNamesTheObjectAndTheMissingClass) {
    GameObject* object = GameObject::Create("Cart 1");
    auto* wheel = object->AddComponent<parts::Wheel>();
    EXPECT_EQ(&object->RequireComponent<parts::Wheel>(), wheel);
    EXPECT_EQ(&wheel->RequireComponent<parts::Wheel>(), wheel);

    EXPECT_EQ(ErrorOf([&] { object->RequireComponent<parts::Engine>(); }), "\"Cart 1\" has no Engine");
    EXPECT_EQ(ErrorOf([&] { wheel->RequireComponent<parts::Engine>(); }),
              "\"Cart 1\" has no Engine, which its Wheel needs");
}

TEST_F(RequireComponentTest, CheckingSeveralNamesEveryMissingOneInOrder) {
    GameObject* bare = GameObject::Create("Bare");
    EXPECT_EQ(ErrorOf([&] { bare->AddComponent<Cart>(); }), "\"Bare\" has no Wheel, Engine, which its Cart needs");

    GameObject* half = GameObject::Create("Half");
    // One of the two is present, so the message must list Wheel alone.
    half->AddComponent<parts::Engine>();
    EXPECT_EQ(ErrorOf([&] { half->AddComponent<Cart>(); }), "\"Half\" has no Wheel, which its Cart needs");

    GameObject* whole = GameObject::Create("Whole");
    whole->AddComponent<parts::Wheel>();
    whole->AddComponent<parts::Engine>();
    EXPECT_EQ(ErrorOf([&] { whole->AddComponent<Cart>(); }), "no error");
}

}  // namespace
