/*
 * Pins down a set of static helpers with small inputs and expected results: loose text conversion,
 * JSON merging and searching, typed list filtering, compile-time type tests, and lookup and
 * destruction in a scene tree. The value helpers need no setup, while the scene helpers share a
 * fixture with a root object and a clock that can step frames.
 */
#include "common/scene/AssetUtil.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

using nlohmann::ordered_json;

TEST(AssetUtil, ToBooleanReadsLooseTexts) {
    struct Row {
        std::optional<std::string_view> text;
        bool value;
    };
    // After trimming blanks and tabs, "false" in either case and "0" read as false. The other rows
    // read as true, including empty text, no text and "00".
    const Row rows[] = {
        {"true", true}, {" TRUE ", true},     {"FALSE", false}, {" false\t", false},
        {"0", false},   {" 0 ", false},       {"1", true},      {"yes", true},
        {"", true},     {std::nullopt, true}, {"00", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text.value_or("<none>")));
        EXPECT_EQ(AssetUtil::ToBoolean(row.text), row.value);
    }
}

TEST(AssetUtil, ConvertCamelToUnderscoreSplitsWordsAndCapitalRuns) {
    struct Row {
        const char* input;
        const char* output;
    };
    // An underscore goes before a run of capitals, even at the start, and before the run's last
    // capital when a small letter follows: "HTMLParser" splits before H and before P. A digit does
    // not split, so "ABC1" becomes "_abc1".
    const Row rows[] = {
        {"camelCase", "camel_case"},
        {"CamelCase", "_camel_case"},
        {"HTMLParser", "_html_parser"},
        {"parseHTML", "parse_html"},
        {"Level2Room", "_level2_room"},
        {"ABC1", "_abc1"},
        {"lower", "lower"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(AssetUtil::ConvertCamelToUnderscore(row.input), row.output);
    }
}

TEST(AssetUtil, MergeNeverOverwritesAndTouchesOnlySharedIndexes) {
    ordered_json target = {{"a", 1}, {"b", 2}};
    AssetUtil::Merge(target, ordered_json{{"b", 20}, {"c", 30}});
    EXPECT_EQ(target, (ordered_json{{"a", 1}, {"b", 2}, {"c", 30}}));

    ordered_json list = ordered_json::array({{{"x", 1}}});
    // Index 0 exists in both lists, so its objects are merged in turn: x stays 1 and y is added.
    // Index 1 exists only in the source, and the target list does not grow.
    AssetUtil::Merge(list, ordered_json::array({{{"x", 9}, {"y", 2}}, {{"z", 3}}}));
    EXPECT_EQ(list, ordered_json::array({{{"x", 1}, {"y", 2}}}));

    ordered_json none;  // null: nothing happens
    AssetUtil::Merge(none, ordered_json{{"a", 1}});
    EXPECT_TRUE(none.is_null());

    // The same rule holds for a typed map: a keeps 1 and only b is taken over.
    std::map<std::string, int> typed{{"a", 1}};
    AssetUtil::Merge(typed, std::map<std::string, int>{{"a", 5}, {"b", 2}});
    EXPECT_EQ(typed, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(AssetUtil, GetValueCollectsNestedValuesOnce) {
    ordered_json data = ordered_json::parse(R"({
        "name": "top",
        "rooms": [{"name": "a", "inner": {"name": "b"}}, {"name": "top"}, 5],
        "meta": {"name": {"name": "not searched"}}
    })");
    // Values come in document order, from arrays as well as from objects under other keys. The
    // second "top" is dropped as a duplicate and the plain 5 is passed over. A value found under
    // the key is taken whole and not searched further, which is why the object inside "meta"
    // appears as it is.
    EXPECT_EQ(AssetUtil::GetValue(data, "name"),
              ordered_json::array({"top", "a", "b", {{"name", "not searched"}}}));

    ordered_json list = ordered_json::array({"kept"});
    // This form appends to the caller's list and leaves "kept" in place. "top" is included here
    // because this list does not hold it yet.
    AssetUtil::GetValue(data["rooms"], "name", list);
    EXPECT_EQ(list, ordered_json::array({"kept", "a", "b", "top"}));
}

// The virtual destructor makes the type polymorphic, so a Card can be told from a Chip at run time
// through a pointer to Base.
struct Base {
    virtual ~Base() = default;
};
struct Card : Base {};
struct Chip : Base {};

TEST(AssetUtil, ListHelpers) {
    std::vector<std::shared_ptr<Base>> items{std::make_shared<Chip>(), std::make_shared<Card>(),
                                             std::make_shared<Card>()};
    EXPECT_EQ(AssetUtil::GetListObject<Card>(items), items[1]);
    EXPECT_EQ(AssetUtil::GetListObjects<Card>(items).size(), 2u);
    EXPECT_EQ(AssetUtil::GetListObject<Card>(std::vector<std::shared_ptr<Base>>{}), nullptr);
    // The first occurrence decides the position: 3, 1, 3, 2, 1 keeps 3, 1, 2 and is not sorted.
    EXPECT_EQ(AssetUtil::GetDistinctValues(std::vector<int>{3, 1, 3, 2, 1}),
              (std::vector<int>{3, 1, 2}));
}

TEST(AssetUtil, TypeTests) {
    // These are checked while compiling, so a wrong answer stops the build. The language counts
    // bool and char as integral, but here neither is an integer: char is text and bool is not even
    // a value type.
    static_assert(AssetUtil::IsInteger<std::uint8_t>() && AssetUtil::IsInteger<std::int64_t>());
    static_assert(!AssetUtil::IsInteger<bool>() && !AssetUtil::IsInteger<char>());
    static_assert(AssetUtil::IsFloat<float>() && AssetUtil::IsNumeric<double>());
    static_assert(AssetUtil::IsText<std::string>() && AssetUtil::IsText<char>());
    static_assert(!AssetUtil::IsValueType<bool>() && !AssetUtil::IsValueType<Card>());
    static_assert(AssetUtil::IsArray<int[3]>() && AssetUtil::IsArray<std::vector<Card>>());
    static_assert(!AssetUtil::IsArray<std::string>());
    EXPECT_EQ(AssetUtil::GetDevice(), "");
}

struct Marker : engine::Component {};

class AssetUtilScene : public ::testing::Test {
  protected:
    engine::ManualClock clock;
    engine::Scene scene{clock};
    // Made from `scene`, which in turn needs `clock`, so the three members must stay in this
    // order.
    engine::GameObject& root = scene.createObject("root");
};

TEST_F(AssetUtilScene, FindChildObjectSearchesInactiveDescendantsDepthFirst) {
    auto& a = root.createChild("a");
    auto& hidden = a.createChild("target");
    hidden.addComponent<Marker>();
    // This also takes the "target" below it out of the active tree, and the search still has to
    // return that one before its later namesake.
    a.setActive(false);
    root.createChild("target");  // later in depth-first order
    EXPECT_EQ(AssetUtil::FindChildObject(root, "target"), &hidden);
    EXPECT_EQ(AssetUtil::FindChildObject<Marker>(root, "target"), hidden.getComponent<Marker>());
    // The name matches, but that object carries no Marker, so the typed search gives null.
    EXPECT_EQ(AssetUtil::FindChildObject<Marker>(root, "a"), nullptr);
    EXPECT_EQ(AssetUtil::GetChildObject(root, "root"), &root);
    EXPECT_EQ(AssetUtil::GetChildObject(root, "Target"), nullptr);  // case matters
    EXPECT_EQ(AssetUtil::FindObject({&a, &hidden}, "target"), &hidden);
}

struct Picture : ui::Texture {
    std::string title = "avatar";
    const std::string& name() const override { return title; }
    int width() const override { return 64; }
    int height() const override { return 32; }
};

TEST(AssetUtilSprites, FindAndConvert) {
    auto a = std::make_shared<ui::Sprite>();
    a->name = "chip_1000";
    auto b = std::make_shared<ui::Sprite>();
    b->name = "Card_1";
    // The leading null entry makes the search step over an empty slot before it reaches a name.
    std::vector<ui::SpritePtr> list{nullptr, a, b};
    EXPECT_EQ(AssetUtil::FindSprite(list, "Card_1"), b);
    EXPECT_EQ(AssetUtil::FindSprite(list, "card_1"), nullptr);

    ui::SpritePtr whole = AssetUtil::TextureConvertSprite(std::make_shared<Picture>());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->name, "avatar");
    EXPECT_EQ(whole->rect, (ui::Rect{0, 0, 64, 32}));
    EXPECT_EQ(whole->pivot, (ui::Vec2{0, 0}));
}

TEST_F(AssetUtilScene, DestroyAllChildOfObjectKeepsTheObjectAndInactiveChildren) {
    root.createChild("one").createChild("grandchild");
    root.createChild("two");
    root.createChild("off").setActive(false);
    AssetUtil::DestroyAllChildOfObject(root);
    EXPECT_EQ(root.childCount(), 3u);  // destruction waits for the end of the frame
    // The frame carries out the pending destruction. "off" was inactive and not marked, while
    // "grandchild" goes along with its parent "one".
    engine::runFrames(scene, clock, 0.02);
    ASSERT_EQ(root.childCount(), 1u);
    EXPECT_EQ(root.child(0)->name(), "off");
    EXPECT_EQ(scene.find("root"), &root);
}

}  // namespace
}  // namespace quorva::common
