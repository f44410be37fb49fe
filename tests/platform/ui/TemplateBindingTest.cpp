/*
 * Follows a template from JSON text to live objects. A library parses it, builds a prototype whose
 * fields and event methods are bound through the class registry, and copies that prototype into a
 * scene. The tests check that a copy's references and wirings stay inside that copy, that a failed
 * build names the element and field at fault, and that prototypes are released once their copies
 * are gone. Most of them use one card template, which needs CardView to be registered before it is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::ui {
namespace {

using testing::UiScene;

// A view as screens write them: fields bound by the template, methods wired by name.
class CardView final : public View<CardView> {
  public:
    engine::Ref<Text> title;
    engine::Ref<Button> close;
    engine::Ref<Image> icon;                // falls back to the view's own image
    engine::Ref<engine::GameObject> light;  // falls back to the child "Light"
    std::vector<engine::Ref<Toggle>> tabs;
    Color accent;
    float duration = 0;
    SpritePtr badge;
    TemplateHandle row;
    // Filled by the wired methods, so a test can tell which copy was called and in what order.
    std::vector<std::string> calls;

    void onClose() { calls.push_back("close"); }
    void onTab(bool on) { calls.push_back(on ? "tab on" : "tab off"); }
};

// Makes a new sprite for each successful lookup and keeps none, so a sprite lives only as long as
// something bound to it. The release test depends on this to see a picture go.
class SpriteTable final : public SpriteSource {
  public:
    SpritePtr sprite(std::string_view name) const override {
        if (name != "badge_gold") {
            return nullptr;
        }
        auto s = std::make_shared<Sprite>();
        s->name = std::string(name);
        return s;
    }
};

// The registry is global, so the static flag limits registration to the first call; later calls
// only return the registry. The class is registered with its full dotted name, yet templates may
// also use the short one: the card below says both CardView and Game.CardView.
ClassRegistry& registry() {
    static bool once = [] {
        ClassRegistry::global()
            .add<CardView>("Game.CardView")
            .ref("TxtTitle", &CardView::title, Need::Required)
            .ref("BtnClose", &CardView::close, Need::Optional)
            .ref("Icon", &CardView::icon, Need::Required, Fallback::self())
            .ref("Light", &CardView::light, Need::Optional, Fallback::child("Light"))
            .refs("Tabs", &CardView::tabs, Need::Optional)
            .color("Accent", &CardView::accent, Need::Optional)
            .sprite("Badge", &CardView::badge, Need::Optional)
            .templateRef("Row", &CardView::row, Need::Optional)
            .value("duration", &CardView::duration)
            .method("OnClose", &CardView::onClose)
            .method("OnTab", &CardView::onTab);
        return true;
    }();
    (void)once;
    return ClassRegistry::global();
}

// The refs leave out Icon and Light, so those two fields are filled by their fallbacks. BtnClose
// names just an element, and the field's type picks the Button there although an Image comes
// first. Both tabs reach the same group, one naming the component and one only the element, but
// only tab A is wired to OnTab.
const char* kCard = R"({
  "template": "CardPrefab",
  "root": {
    "name": "CardPrefab",
    "rect": {"size": [300, 200]},
    "components": [
      {"class": "Image"},
      {"class": "CardView",
       "refs": {"TxtTitle": "Header/Title#Text", "BtnClose": "Header/Close",
                "Tabs": ["Tabs/A#Toggle", "Tabs/B"], "Accent": "@color:#FF8800FF",
                "Badge": "@sprite:badge_gold", "Row": "@template:RowPrefab"},
       "values": {"duration": 0.5}}
    ],
    "children": [
      {"name": "Header", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "children": [
        {"name": "Title", "components": [{"class": "Text", "values": {"text": "Hello"}}]},
        {"name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [40, 40]},
         "components": [{"class": "Image"},
                        {"class": "Button", "onClick": ["CardView.OnClose"]}]}]},
      {"name": "Light", "active": false},
      {"name": "Tabs", "components": [{"class": "ToggleGroup"}], "children": [
        {"name": "A", "components": [{"class": "Toggle", "refs": {"group": "..#ToggleGroup"},
                                      "onValueChanged": ["Game.CardView.OnTab"]}]},
        {"name": "B", "components": [{"class": "Toggle", "refs": {"group": ".."}}]}]}
    ]
  }
})";

const char* kRow = R"({"template": "RowPrefab", "root": {"name": "RowPrefab"}})";

// The card and row templates in a library over the sprite table.
struct CardLibrary {
    // Declared before the library, which is given its address: members are built in this order and
    // destroyed in reverse, so the table outlives its user.
    SpriteTable sprites;
    TemplateLibrary library{registry(), &sprites};
    // GoogleTest's fatal ASSERT macros cannot be used in a constructor, hence EXPECT. An empty
    // string from add means success.
    CardLibrary() {
        EXPECT_EQ(library.add(kRow), "");
        EXPECT_EQ(library.add(kCard), "");
    }
};

TEST(TemplateLibrary, BindsFieldsAndCopiesPointIntoTheirOwnTree) {
    CardLibrary cards;
    TemplateLibrary& library = cards.library;
    const auto viewOf = [](engine::GameObject* o) { return o->getComponent<CardView>(); };
    UiScene ui;
    engine::GameObject* first = library.instantiate(ui.scene, "CardPrefab", &ui.canvas);
    engine::GameObject* second = library.instantiate(ui.scene, "CardPrefab", &ui.canvas);
    // The streamed text is evaluated only if the assertion fails; build then supplies the reason.
    ASSERT_NE(first, nullptr) << library.build("CardPrefab").error;
    ASSERT_NE(second, nullptr);
    second->setName("CardPrefab2");  // the driver finds elements by name

    for (engine::GameObject* copy : {first, second}) {
        auto* view = copy->getComponent<CardView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->title);
        EXPECT_TRUE(view->title->gameObject().isDescendantOf(*copy));
        EXPECT_EQ(view->title->text(), "Hello");
        // Comes from the self fallback: the Image beside the view on the card's root.
        EXPECT_EQ(view->icon.get(), copy->getComponent<Image>());
        ASSERT_TRUE(view->light);
        // The child fallback finds "Light" even though the template makes it inactive.
        EXPECT_EQ(view->light->parent(), copy);
        ASSERT_EQ(view->tabs.size(), 2U);
        EXPECT_TRUE(view->tabs[1]->gameObject().isDescendantOf(*copy));
        // "..#ToggleGroup" and ".." must end at the same group, or the toggles below would not
        // switch each other off.
        EXPECT_EQ(view->tabs[0]->group(), view->tabs[1]->group());
        // The hex pair 88 is 136, so green is 136/255.
        EXPECT_EQ(view->accent, (Color{1, 136.0F / 255.0F, 0, 1}));
        EXPECT_FLOAT_EQ(view->duration, 0.5F);
        ASSERT_TRUE(view->badge);
        EXPECT_EQ(view->badge->name, "badge_gold");
        EXPECT_EQ(view->row.name(), "RowPrefab");
    }
    // Equal values would mean that the copies share one label instead of each having its own.
    EXPECT_NE(first->getComponent<CardView>()->title, second->getComponent<CardView>()->title);

    // Wired methods reach the view of the same copy.
    EXPECT_FALSE(ui.driver.click("Canvas/CardPrefab/Header/Close"));  // covered by the second
    ASSERT_TRUE(ui.driver.click("Canvas/CardPrefab2/Header/Close"));
    EXPECT_EQ(second->getComponent<CardView>()->calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(first->getComponent<CardView>()->calls.empty());
    // Turning A on logs "tab on". Turning B on makes the group switch A off, which logs "tab off";
    // B itself has no wiring and adds nothing.
    first->getComponent<CardView>()->tabs[0]->setIsOn(true);
    first->getComponent<CardView>()->tabs[1]->setIsOn(true);
    EXPECT_EQ(first->getComponent<CardView>()->calls,
              (std::vector<std::string>{"tab on", "tab off"}));

    // The close button sits at the card's top-right corner, inside the canvas.
    auto& closeRect = *viewOf(second)->close->gameObject().getComponent<RectTransform>();
    // The card is 300 x 200 around the canvas centre (400, 300). The header fills it and the
    // button is centred on the header's top-right corner, so it lands at (550, 400).
    EXPECT_EQ(closeRect.screenCenter(), (Vec2{400 + 150, 300 + 100}));

    // The handle bound to the view can make a row by itself later; the caller gives only the scene
    // and the parent.
    engine::GameObject* made = viewOf(first)->row.instantiate(ui.scene, first);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "RowPrefab");
}

// Each case changes one piece of the valid card and expects one exact message: the template, the
// path of the element, then the class and the field or event where there is one. Messages use the
// registered name Game.CardView even where the JSON says CardView.
TEST(TemplateLibrary, BindingErrorsNameTemplateElementAndField) {
    // Called for its effect: the libraries below take the global registry directly, and this test
    // may run alone, with no earlier test to register CardView.
    registry();
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    };
    // Only the first match in the text is replaced. Removing the Image entry therefore takes the
    // root's and leaves the close button's, so the icon's fallback finds nothing. A reference that
    // names a component of another kind "is not a Text", while one that names only an element "has
    // no Text".
    const Case cases[] = {
        {"missing required field", R"("TxtTitle": "Header/Title#Text", )", "",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.TxtTitle: required, not set"},
        {"path that is not there", "Header/Title#Text", "Header/Titel#Text",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.TxtTitle: "
         "'Header/Titel#Text' not found"},
        {"wrong component kind", "Header/Title#Text", "Header/Close#Button",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.TxtTitle: "
         "'Header/Close#Button' is not a Text"},
        {"element without the kind", "Header/Title#Text", "Header/Close",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.TxtTitle: "
         "'Header/Close' has no Text"},
        {"required fallback finds nothing", R"({"class": "Image"},)", "",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.Icon: required, not set"},
        {"unknown method", "CardView.OnClose", "CardView.OnClse",
         "template 'CardPrefab': element 'CardPrefab/Header/Close': Button.onClick: "
         "Game.CardView has no method 'OnClse'"},
        {"method of a class that has none", "\"onClick\": [\"CardView.OnClose\"]",
         "\"onClick\": [\"Toggle.OnClose\"]",
         "template 'CardPrefab': element 'CardPrefab/Header/Close': Button.onClick: "
         "Toggle has no method 'OnClose'"},
        {"unknown value", R"("values": {"duration": 0.5})", R"("values": {"duraton": 0.5})",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView: unknown value 'duraton'"},
        {"value of the wrong kind", R"("duration": 0.5)", R"("duration": "slow")",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.duration: "
         "wrong kind of value \"slow\""},
        {"missing sprite", "@sprite:badge_gold", "@sprite:badge_lead",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.Badge: "
         "sprite 'badge_lead' not found"},
        {"missing template", "@template:RowPrefab", "@template:ColumnPrefab",
         "template 'CardPrefab': element 'CardPrefab': Game.CardView.Row: "
         "template 'ColumnPrefab' not found"},
        {"unknown component class", R"({"class": "ToggleGroup"})", R"({"class": "TogleGroup"})",
         "template 'CardPrefab': element 'CardPrefab/Tabs': unknown component class "
         "'TogleGroup'"},
        {"bad path in a built-in reference", R"("group": ".."})", R"("group": "../Nope"})",
         "template 'CardPrefab': element 'CardPrefab/Tabs/B': Toggle.group: '../Nope' not found"},
    };
    // Outside the loop, so that it outlives the libraries that are given its address.
    SpriteTable sprites;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = kCard;
        // Every case starts from the valid template.
        const std::size_t at = json.find(c.from);
        // Without this check, a case whose text no longer occurs in the card would have nothing to
        // replace.
        ASSERT_NE(at, std::string::npos) << c.from;
        json.replace(at, c.from.size(), c.to);
        TemplateLibrary library(ClassRegistry::global(), &sprites);
        ASSERT_EQ(library.add(kRow), "");
        // Succeeds for the faulty cards too: adding checks the form of the JSON, while classes,
        // methods, paths, sprites and other templates are looked up when the card is built.
        ASSERT_EQ(library.add(json), "");
        UiScene ui;
        std::string error;
        // A failed build returns null and puts the reason in the last argument.
        EXPECT_EQ(library.instantiate(ui.scene, "CardPrefab", &ui.canvas, &error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

// A closed screen's template lets go of its prototype, and of the pictures it holds, once no
// copy of it is left; one made ahead and not yet copied stays; the next copy makes it again.
TEST(TemplateLibrary, ReleasesPrototypesWhoseCopiesAreAllGone) {
    CardLibrary cards;
    TemplateLibrary& library = cards.library;
    // Built without making a copy; this is the prototype that has to survive the releases below.
    ASSERT_NE(library.build("RowPrefab").prototype, nullptr);
    UiScene ui;
    engine::GameObject* first = library.instantiate(ui.scene, "CardPrefab", &ui.canvas);
    engine::GameObject* second = library.instantiate(ui.scene, "CardPrefab", &ui.canvas);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A weak pointer, so the test itself does not keep the picture alive. The copies hold it too,
    // which is why it is checked only after both are destroyed and the prototype is released.
    const std::weak_ptr<const Sprite> badge =
        library.build("CardPrefab").prototype->getComponent<CardView>()->badge;
    // The row and the card. Neither can go yet: the card has two living copies and the row is
    // still waiting for its first.
    EXPECT_EQ(library.heldPrototypes(), 2U);
    EXPECT_EQ(library.releaseUnused(), 0U);

    ui.scene.destroyImmediate(*first);
    EXPECT_EQ(library.releaseUnused(), 0U);  // the second copy still lives
    ui.scene.destroyImmediate(*second);
    // The result counts the prototypes dropped by this call, here the card alone.
    EXPECT_EQ(library.releaseUnused(), 1U);
    EXPECT_EQ(library.heldPrototypes(), 1U);  // the row, made ahead
    EXPECT_TRUE(badge.expired());

    // Releasing drops the prototype but not the parsed template, so the card can be built again
    // without another add.
    engine::GameObject* again = library.instantiate(ui.scene, "CardPrefab", &ui.canvas);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getComponent<CardView>()->title->text(), "Hello");
    EXPECT_EQ(library.heldPrototypes(), 2U);
}

TEST(TemplateLibrary, PublishesBuiltTemplatesAsBuiltinResources) {
    TemplateLibrary library;
    ASSERT_EQ(library.add(kRow), "");
    // Accepted because the JSON is well formed; the unknown class shows only when the template is
    // built.
    ASSERT_EQ(library.add(R"({"template": "Broken", "root": {"name": "B",
                          "components": [{"class": "Nope"}]}})"),
              "");
    engine::Resources resources;
    // Each template that builds is entered under the prefix followed by its name. One that fails
    // is left out and does not stop the others.
    library.publish(resources, "Prefabs/");
    EXPECT_NE(resources.findTemplate("Prefabs/RowPrefab"), nullptr);
    EXPECT_EQ(resources.findTemplate("Prefabs/Broken"), nullptr);
}

// A side panel stretched to the screen's height: its title sits at the top and its bar at the
// bottom of the screen, not where they were in the parentless prototype.
TEST(TemplateLibrary, InstancesPlaceTheirElementsInTheRealRectangle) {
    // Needs no registry or sprites of its own, as the template consists of rectangles only.
    TemplateLibrary library;
    ASSERT_EQ(library.add(R"({"template": "SidePrefab", "root": {"name": "Side",
        "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [200, 0]},
        "children": [
          {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "size": [0, 40]}},
          {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                   "position": [0, 10], "size": [0, 40]}}]}})"),
              "");
    UiScene ui;
    engine::GameObject* side = library.instantiate(ui.scene, "SidePrefab", &ui.canvas);
    ASSERT_NE(side, nullptr);
    // The panel covers x from 600 to 800, so both centres are at 700. The title hangs 40 down from
    // the top, 600 - 20 = 580; the bar starts 10 above the bottom, 10 + 20 = 30.
    EXPECT_EQ(RectTransform::of(*side->findChild("Title")).screenCenter(), (Vec2{700, 580}));
    EXPECT_EQ(RectTransform::of(*side->findChild("Bar")).screenCenter(), (Vec2{700, 30}));
}

}  // namespace
}  // namespace quorva::ui
