/*
 * Checks the two parsers behind screen templates: one turns JSON into a tree of elements with
 * rectangles, components and event wirings, the other turns a single reference value into a typed
 * form. Both report bad input with an empty result and an error text. The tree keeps references as
 * written, so a bad path in one is not noticed until it is parsed and resolved.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScreenTemplate.h"
#include "platform/ui/TemplateRef.h"

namespace quorva::ui {
namespace {

TEST(ScreenTemplate, ParsesTreeWithRectsComponentsAndWirings) {
    const auto parsed = parseScreenTemplate(R"({
      "template": "TopBarPrefab",
      "root": {
        "name": "TopBarPrefab",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 120]},
        "components": [{"class": "TopBarView", "refs": {"TxtName": "Info/Name#Text"},
                        "values": {"duration": 0.5}}],
        "children": [
          {"name": "Info", "active": false, "scale": [2, 2], "rotation": 90,
           "children": [{"name": "Name", "components": [{"class": "Text",
                                                         "values": {"text": "Player"}}]}]},
          {"name": "Close", "components": [{"class": "Button",
                                            "onClick": ["TopBarView.OnClose"]}]}
        ]
      }
    })");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const ScreenTemplate& t = *parsed.value;
    EXPECT_EQ(t.name, "TopBarPrefab");
    EXPECT_EQ(t.root.rect.anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(t.root.rect.sizeDelta, (Vec2{0, 120}));
    // The rect above gives no position, so it defaults to zero; its "size" key fills sizeDelta.
    EXPECT_EQ(t.root.rect.anchoredPosition, (Vec2{0, 0}));
    ASSERT_EQ(t.root.components.size(), 1U);
    EXPECT_EQ(t.root.components[0].refs["TxtName"], "Info/Name#Text");
    EXPECT_EQ(t.root.components[0].values["duration"], 0.5);
    ASSERT_EQ(t.root.children.size(), 2U);
    const TemplateElement& info = t.root.children[0];
    EXPECT_FALSE(info.active);
    EXPECT_EQ(info.scale, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(info.rotation, 90);
    EXPECT_EQ(info.children[0].components[0].values["text"], "Player");
    // The event key stands beside "class" in the JSON but ends up in a separate map from event
    // name to a list of methods, still as plain "Class.Method" text.
    EXPECT_EQ(t.root.children[1].components[0].events.at("onClick"),
              std::vector<std::string>{"TopBarView.OnClose"});
}

TEST(ScreenTemplate, ErrorsNameTheTemplateAndElementPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The path names the nearest element with a valid name: a nameless child of B is reported at
    // 'A/B', and the child 'B/C' at 'A', since a slash separates the steps of a path. '?' stands
    // in for a missing template name. Unknown keys are errors too, even the misspelled onClik with
    // its empty list, so a typing slip is reported and not dropped.
    const Case cases[] = {
        {"not json", "template: not valid JSON"},
        {R"({"root": {"name": "A"}})", "template '?': a template needs a 'template' name"},
        {R"({"template": "T"})", "template 'T': a template needs a 'root' element"},
        {R"({"template": "T", "root": {"name": "A", "children": [{"name": "B",
            "children": [{"active": true}]}]}})",
         "template 'T': element 'A/B': an element needs a 'name'"},
        {R"({"template": "T", "root": {"name": "A", "children": [{"name": "B/C"}]}})",
         "template 'T': element 'A': bad element name 'B/C'"},
        {R"({"template": "T", "root": {"name": "A", "components": [{"values": {}}]}})",
         "template 'T': element 'A': a component needs a 'class' name"},
        {R"({"template": "T", "root": {"name": "A", "rect": {"size": [1]}}})",
         "template 'T': element 'A': 'size' must be [x, y]"},
        {R"({"template": "T", "root": {"name": "A", "rect": {"width": 3}}})",
         "template 'T': element 'A': unknown rect field 'width'"},
        {R"({"template": "T", "root": {"name": "A", "components": [{"class": "Button",
            "onClick": ["NoMethod"]}]}})",
         "template 'T': element 'A': Button.onClick: '\"NoMethod\"' is not \"Class.Method\""},
        {R"({"template": "T", "root": {"name": "A", "components": [{"class": "Button",
            "onClik": []}]}})",
         "template 'T': element 'A': Button: unknown key 'onClik'"},
        {R"({"template": "T", "root": {"name": "A", "colour": 1}})",
         "template 'T': element 'A': unknown key 'colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto parsed = parseScreenTemplate(std::string_view(c.json));
        EXPECT_FALSE(parsed.value);
        // Compared as a whole, so a change to the parser's wording has to be made in the table as
        // well.
        EXPECT_EQ(parsed.error, c.message);
    }
}

}  // namespace
}  // namespace quorva::ui

namespace quorva::ui {
namespace {

// Null gives the default TemplateRef, "@" starts a sprite, template or colour, and other text is a
// path with an optional component after "#". Steps such as ".." are kept as they are, because
// parsing knows no tree to walk.
TEST(TemplateRef, ParsesEveryReferenceForm) {
    struct Case {
        nlohmann::json json;
        TemplateRef want;
    };
    // A colour's hex pairs are divided by 255: the last pair, 80, is 128, hence an alpha of
    // 128/255.
    const Case cases[] = {
        {nullptr, TemplateRef{}},
        {"", ElementRef{}},
        {".", ElementRef{}},
        {"Info/Name", ElementRef{{"Info", "Name"}, ""}},
        {"Info/Name#Text", ElementRef{{"Info", "Name"}, "Text"}},
        {"#Button", ElementRef{{}, "Button"}},
        {"../Sibling#Image", ElementRef{{"..", "Sibling"}, "Image"}},
        {"@sprite:border_male", SpriteRef{"border_male"}},
        {"@template:RowPrefab", TemplateNameRef{"RowPrefab"}},
        {"@color:#FF000080", ColorRef{{1, 0, 0, 128.0F / 255.0F}}},
        {"@color:white", ColorRef{Color::white()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.dump());
        const auto parsed = parseTemplateRef(c.json);
        ASSERT_TRUE(parsed.ref) << parsed.error;
        EXPECT_EQ(*parsed.ref, c.want);
    }
    // Refused are empty path steps, a missing or second component after "#", a sprite without a
    // name, a colour with too few digits and an unknown "@" kind.
    const char* bad[] = {"A//B", "A/", "/A", "A#", "A#B#C", "@sprite:", "@color:#12", "@font:x"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const auto parsed = parseTemplateRef(nlohmann::json(text));
        EXPECT_FALSE(parsed.ref);
        EXPECT_FALSE(parsed.error.empty());
    }
    // A number is neither null nor text, so it yields no reference.
    EXPECT_FALSE(parseTemplateRef(nlohmann::json(3)).ref);
}

}  // namespace
}  // namespace quorva::ui
