/*
 * Checks that a theme description is read, refused when it is wrong, and applied to widgets built
 * from templates. The parsing tests work on the sample JSON alone, whole or with one place
 * changed. The others build a StyledScreen, which hands the parsed theme to a TemplateLibrary and
 * creates a button and two texts under the canvas. From there pointer and selection events change
 * the button's state, a frame runs, and the image and label are compared with palette colours
 * looked up by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WidgetLook.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using nlohmann::json;
using testing::UiScene;

// The gaps in this sample are deliberate test input: "title" has no colour, "label" has no font,
// and the hover, pressed and focused states give no text colour. The tests expect each gap to be
// filled from a default, so filling one in here would leave that default unchecked.
json sampleTheme() {
    return json::parse(R"({
      "bodyFont": "Body",
      "fonts": {"Body": {"regular": "/f/body.otf", "bold": "/f/body-bold.otf"}},
      "palette": {"text": "#FFFFFFFF", "ink": "#102030FF", "go": "#00FF00FF",
                  "goHover": "#40FF40FF", "goDown": "#008000FF", "off": "#808080FF",
                  "ring": "#8080FFFF"},
      "radii": {"small": 8},
      "shadows": {"panel": {"offset": [0, -2], "blur": 4, "color": "ink"}},
      "text": {"title": {"font": "Display", "size": 40, "style": "bold"},
               "label": {"size": 20, "color": "ink"}},
      "widgets": {"button": {"sprite": "kit/button", "text": "label",
                             "states": {"normal": {"color": "go"},
                                        "hover": {"color": "goHover"},
                                        "pressed": {"color": "goDown", "sprite": "kit/down"},
                                        "focused": {"color": "ring"},
                                        "disabled": {"color": "off", "text": "off"}}}}
    })");
}

// The error is checked with EXPECT because ASSERT macros can't be used in a function that returns
// a value. A failed parse therefore comes back as null, and the caller has to test for it.
std::shared_ptr<const Theme> makeTheme() {
    std::string error;
    auto t = Theme::parse(sampleTheme(), error);
    EXPECT_EQ(error, "");
    return t;
}

TEST(Theme, ReadsPaletteTypeScaleFontsAndWidgetStates) {
    const auto theme = makeTheme();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->color("ink"), (Color{16 / 255.0F, 32 / 255.0F, 48 / 255.0F, 1}));
    EXPECT_EQ(theme->color("nothing"), std::nullopt);
    std::vector<std::string> fonts;
    for (const FontFile& f : theme->fonts()) {
        fonts.push_back(f.family + (f.bold ? " bold " : " regular ") + f.path);
    }
    // Bold is expected before regular although the sample writes them the other way round:
    // nlohmann::json keeps object keys sorted by name.
    EXPECT_EQ(fonts,
              (std::vector<std::string>{"Body bold /f/body-bold.otf", "Body regular /f/body.otf"}));
    EXPECT_EQ(theme->radius("small"), 8);
    ASSERT_NE(theme->shadow("panel"), nullptr);
    // The shadow names "ink" in the description but holds the resolved colour after parsing.
    EXPECT_EQ(theme->shadow("panel")->color, *theme->color("ink"));

    const TextLook* title = theme->text("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, "Display");
    EXPECT_EQ(title->style, FontStyle::Bold);
    EXPECT_EQ(title->color, *theme->color("text"));  // text colour by default
    EXPECT_EQ(theme->text("label")->font, "Body");   // the body font by default

    const WidgetStyle* button = theme->widget("button");
    ASSERT_NE(button, nullptr);
    const auto& s = button->states;
    // The states are stored by the numeric value of VisualState, so the enum serves as the index.
    const auto at = [&](VisualState v) { return s[static_cast<std::size_t>(v)]; };
    EXPECT_EQ(at(VisualState::Normal).sprite, "kit/button");
    EXPECT_EQ(at(VisualState::Normal).text, *theme->color("ink"));  // the label's colour
    EXPECT_EQ(at(VisualState::Pressed).sprite, "kit/down");
    EXPECT_EQ(at(VisualState::Hover).sprite, "kit/button");
    // A part left out is the normal part.
    EXPECT_EQ(at(VisualState::Disabled).text, *theme->color("off"));
    EXPECT_EQ(at(VisualState::Hover).text, *theme->color("ink"));
}

// Each case breaks one place of a valid sample, so the error can only come from that place. Only a
// part of the message is compared, which leaves its remaining wording free to change.
TEST(Theme, RefusesDescriptionsThatNameWhatIsNotThere) {
    struct Case {
        const char* name;
        const char* pointer;  // where the sample is changed
        json value;
        const char* error;
    };
    const Case cases[] = {
        {"bad palette colour", "/palette/ink", "blue", "palette.ink: a colour"},
        {"text colour not in the palette", "/text/label/color", "inky",
         "text.label: no palette colour 'inky'"},
        {"unknown weight", "/text/label/style", "heavy", "text.label: unknown style 'heavy'"},
        {"widget label style missing", "/widgets/button/text", "huge",
         "widgets.button: no text style 'huge'"},
        {"unknown state", "/widgets/button/states/active", json::object(),
         "widgets.button: unknown state 'active'"},
        {"state colour not in the palette", "/widgets/button/states/hover/color", "nope",
         "widgets.button.hover: no palette colour 'nope'"},
        {"font cut", "/fonts/Body/black", "/f/black.otf", "fonts.Body: expected"},
        {"section not an object", "/widgets", json::array(), "widgets: an object is expected"},
        {"entry not an object", "/shadows/panel", 4, "theme: "},
        {"states not an object", "/widgets/button/states", "all", "states must give"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample per case keeps one case's damage out of the next.
        json doc = sampleTheme();
        // Assigning through the pointer replaces a value that is there and adds a key that is not,
        // such as "active" among the states.
        doc[json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_EQ(Theme::parse(doc, error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A pointer assignment can't take a key away, so the missing "normal" state is tested apart
    // from the table.
    json noNormal = sampleTheme();
    noNormal["widgets"]["button"]["states"].erase("normal");
    std::string error;
    EXPECT_EQ(Theme::parse(noNormal, error), nullptr);
    EXPECT_NE(error.find("at least \"normal\""), std::string::npos) << error;
}

// Answers every name with a new sprite that carries just that name, so no image files are needed.
// Two requests for one name give different pointers; compare the names instead.
class KitSprites final : public SpriteSource {
  public:
    SpritePtr sprite(std::string_view name) const override {
        auto s = std::make_shared<Sprite>();
        s->name = std::string(name);
        return s;
    }
};

// A button styled by the theme, its label, and a text that names theme entries itself.
constexpr const char* kStyled = R"({"template": "Styled", "root": {"name": "Styled",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "children": [
    {"name": "Go", "rect": {"size": [200, 60]},
     "components": [{"class": "Image"}, {"class": "WidgetLook", "values": {"style": "button"}},
                    {"class": "Button"}],
     "children": [{"name": "Label", "components": [{"class": "Text", "values": {"text": "Go"}}]}]},
    {"name": "Heading", "rect": {"position": [0, 200], "size": [400, 60]},
     "components": [{"class": "Text", "values": {"textStyle": "title", "fontSize": 30,
                                                 "color": "go", "text": "Hi"}}]},
    {"name": "Plain", "rect": {"position": [0, -200], "size": [400, 60]},
     "components": [{"class": "Text", "values": {"text": "Hi"}}]}]}})";

// The library is given the address of sprites, so sprites is declared before it and outlives it.
// The theme is set before the template is instantiated, because the template's style and colour
// names are looked up in it.
struct StyledScreen {
    UiScene ui;
    KitSprites sprites;
    TemplateLibrary library{ClassRegistry::global(), &sprites};
    std::shared_ptr<const Theme> theme = makeTheme();
    engine::GameObject* root = nullptr;

    StyledScreen() {
        library.setTheme(theme);
        EXPECT_EQ(library.add(kStyled), "");
        std::string error;
        root = library.instantiate(ui.scene, "Styled", &ui.canvas, &error);
        EXPECT_EQ(error, "");
        ui.frame();
    }
    // The path starts below Canvas/Styled and must name an existing object, since the result is
    // dereferenced at once.
    engine::GameObject& at(const std::string& path) {
        return *ui.driver.find("Canvas/Styled/" + path);
    }
    // The key must be in the palette: an unknown one gives an empty optional.
    Color color(const char* key) const { return *theme->color(key); }
};

TEST(Theme, TemplatesTakeTextStylesAndColoursByName) {
    StyledScreen s;
    const Text& heading = *s.at("Heading").getComponent<Text>();
    EXPECT_EQ(heading.style().font, "Display");
    EXPECT_EQ(heading.fontStyle(), FontStyle::Bold);
    // The "title" style says 40 and the template 30.
    EXPECT_EQ(heading.fontSize(), 30);  // the template's own value wins
    EXPECT_EQ(heading.color(), s.color("go"));
    EXPECT_EQ(s.at("Plain").getComponent<Text>()->style().font, "Body");

    // A second library with the same theme takes templates that name missing entries. The message
    // is read from the result of build, and it names the class and the property at fault.
    TemplateLibrary library{ClassRegistry::global()};
    library.setTheme(s.theme);
    library.add(R"({"template": "T", "root": {"name": "T", "components": [
        {"class": "Text", "values": {"textStyle": "giant"}}]}})");
    EXPECT_NE(library.build("T").error.find("Text.textStyle: no text style \"giant\" in the theme"),
              std::string::npos)
        << library.build("T").error;
    library.add(R"({"template": "U", "root": {"name": "U", "components": [
        {"class": "Image", "values": {"color": "gilt"}}]}})");
    EXPECT_NE(library.build("U").error.find("bad colour 'gilt'"), std::string::npos);
}

// Walks one button through normal, hover, pressed, focused and disabled, then back. The events
// only change the state; the graphics are read after a further frame. The order matters, because
// hover and selection left over from one step decide what the next one shows.
TEST(Theme, AControlShowsTheLookOfItsState) {
    StyledScreen s;
    engine::GameObject& go = s.at("Go");
    const Image& image = *go.getComponent<Image>();
    const Text& label = *s.at("Go/Label").getComponent<Text>();
    EXPECT_EQ(image.color(), s.color("go"));
    EXPECT_EQ(image.sprite()->name, "kit/button");
    EXPECT_EQ(image.type(), ImageType::Sliced);
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_EQ(label.color(), s.color("ink"));

    EXPECT_TRUE(s.ui.driver.hover("Canvas/Styled/Go"));
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("goHover"));
    EXPECT_TRUE(s.ui.driver.press("Canvas/Styled/Go"));
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("goDown"));
    EXPECT_EQ(image.sprite()->name, "kit/down");
    // Released, the button stays selected: focused.
    s.ui.events.pointerUp(s.ui.events.pointerPosition());
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("ring"));
    EXPECT_EQ(image.sprite()->name, "kit/button");
    // The pointer has not moved since the press, so dropping the selection uncovers the hover
    // look. This also shows that focused wins over hover while both hold.
    s.ui.events.setSelected(nullptr);
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("goHover"));

    go.getComponent<Button>()->setInteractable(false);
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("off"));
    EXPECT_EQ(label.color(), s.color("off"));
    // Moved away while the button is disabled, so that enabling it gives the normal look and not
    // hover.
    s.ui.events.pointerMove({-1000, -1000});
    go.getComponent<Button>()->setInteractable(true);
    s.ui.frame();
    EXPECT_EQ(image.color(), s.color("go"));
}

// If the look were written again every frame, it would overwrite colours set by other code. With
// the state unchanged, red has to survive three frames.
TEST(Theme, ALookChangesItsGraphicOnlyWhenTheStateChanges) {
    StyledScreen s;
    Image& image = *s.at("Go").getComponent<Image>();
    image.setColor(Color::red());  // a tween's colour, say
    s.ui.frame(3);
    EXPECT_EQ(image.color(), Color::red());
}

}  // namespace
}  // namespace quorva::ui
