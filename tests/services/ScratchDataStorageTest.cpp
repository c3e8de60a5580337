/*
 * Exercises a storage that reads through to a saved storage but keeps writes in its own layer. A
 * single test follows that layering in order: read saved values, overwrite them, inspect what a
 * key holds, then look at the wrapped storage to see that nothing reached it. Later checks depend
 * on the writes made earlier in the test.
 */
#include "services/ScratchDataStorage.h"

#include <memory>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "support/StoreTestSupport.h"

namespace {

TEST(ScratchDataStorageTest, ReadsTheSavedValuesAndKeepsItsWritesToItself) {
    auto saved = std::make_unique<storetest::MemoryStorage>();
    // Taken before the pointer is moved away. The move transfers ownership without relocating the
    // object, so the reference can still look behind the scratch layer.
    storetest::MemoryStorage& original = *saved;
    original.ints["LastLevel"] = 7;
    original.texts["upgrades"] = "saved";
    game::ScratchDataStorage scratch(std::move(saved));

    EXPECT_EQ(scratch.GetInt("LastLevel", 1), 7);
    EXPECT_EQ(scratch.GetString("upgrades", ""), "saved");
    EXPECT_EQ(scratch.GetInt("absent", 3), 3);

    scratch.SetInt("LastLevel", 40);
    scratch.SetString("upgrades", "scratch");
    scratch.SetFloat("volume", 0.5f);
    EXPECT_EQ(scratch.GetInt("LastLevel", 1), 40);
    EXPECT_EQ(scratch.GetString("upgrades", ""), "scratch");
    EXPECT_EQ(scratch.GetFloat("volume", 1.0f), 0.5f);
    // A key rewritten with another kind of value no longer holds the saved one.
    scratch.SetString("LastLevel", "forty");
    // The result is the default 1, not the saved 7: the text written over the key hides the saved
    // integer even though it cannot answer as one.
    EXPECT_EQ(scratch.GetInt("LastLevel", 1), 1);

    // What a key holds, whatever its kind: the scratch write first, else the saved value.
    using Kind = platform::StoredValue::Kind;
    // Put straight into the wrapped storage after the scratch layer was built, so finding it below
    // shows that saved values are looked up on demand, not copied at construction.
    original.ints["coins"] = 12;
    scratch.SetInt("gems", -3);
    const std::tuple<const char*, Kind, const char*> held[] = {
        {"LastLevel", Kind::Text, "forty"}, {"gems", Kind::Integer, "-3"},
        {"volume", Kind::Float, "0.5"},     {"coins", Kind::Integer, "12"}};
    for (const auto& [key, kind, text] : held) {
        SCOPED_TRACE(key);
        const auto stored = scratch.GetStored(key);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->kind, kind);
        EXPECT_EQ(stored->text, text);
    }
    EXPECT_FALSE(scratch.GetStored("absent").has_value());

    EXPECT_EQ(original.ints.at("LastLevel"), 7);
    EXPECT_EQ(original.texts.at("upgrades"), "saved");
    EXPECT_TRUE(original.writes.empty());
    EXPECT_THROW(game::ScratchDataStorage(nullptr), std::invalid_argument);
}

}  // namespace
