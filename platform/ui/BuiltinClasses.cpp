/*
 * Registers the UI component classes that a JSON template can name, with the fields each accepts
 * and the way a field's value reaches its component. registerBuiltinClasses() adds the classes one
 * by one and chains field handlers onto the builder it gets back; the helpers above it supply
 * handlers shared by several classes, for enumerations, padding, references and common fields. A
 * handler receives the component, the JSON value and a bind context, and returns an error text,
 * where an empty string means success. The order of the fields matters in places, as with a text
 * style and the values that override it.
 */
#include <array>
#include <string_view>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/WidgetLook.h"

namespace quorva::ui {
namespace {

using nlohmann::json;

// A small table from the names used in templates to enumerators. It is searched from front to
// back, and its order is also the order in which an error message lists the accepted names.
template <class E, std::size_t N>
using Names = std::array<std::pair<std::string_view, E>, N>;

// Reads an enumeration by name.
template <class C, class E, std::size_t N, class Set>
auto named(const Names<E, N>& names, Set set) {
    // The table is captured by reference, so it has to outlive the registry that keeps the
    // handler; the tables below are constants at namespace scope for this reason. Passing a local
    // table would leave the handler with a dangling reference.
    return [&names, set](C& c, const json& j, BindContext&) -> std::string {
        // Null means the field was not given: the setter is not called and the component keeps the
        // value it has.
        if (j.is_null()) {
            return {};
        }
        if (j.is_string()) {
            for (const auto& [name, value] : names) {
                // The comparison is exact, so case matters: "Sliced" does not match "sliced".
                if (name == j.get_ref<const std::string&>()) {
                    set(c, value);
                    return {};
                }
            }
        }
        // Reached for an unknown name and for a value that is no string at all. dump() writes the
        // value as JSON, so strings keep their quotes: for navigation "auto" the text is: expected
        // one of none, automatic, explicit, not "auto".
        std::string known;
        for (const auto& [name, value] : names) {
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        return "expected one of " + known + ", not " + j.dump();
    };
}

// The count in each table's type has to match its rows. Too small does not compile, but too large
// leaves a row with an empty name, which an empty string in a template would then match. Adding an
// enumerator means adding a row and raising the count.
constexpr Names<NavigationMode, 3> kNavigation{{{"none", NavigationMode::None},
                                                {"automatic", NavigationMode::Automatic},
                                                {"explicit", NavigationMode::Explicit}}};
constexpr Names<ImageType, 4> kImageTypes{{{"simple", ImageType::Simple},
                                           {"sliced", ImageType::Sliced},
                                           {"filled", ImageType::Filled},
                                           {"tiled", ImageType::Tiled}}};
constexpr Names<FillMethod, 3> kFillMethods{{{"horizontal", FillMethod::Horizontal},
                                             {"vertical", FillMethod::Vertical},
                                             {"radial360", FillMethod::Radial360}}};
constexpr Names<FontStyle, 4> kFontStyles{{{"normal", FontStyle::Normal},
                                           {"bold", FontStyle::Bold},
                                           {"italic", FontStyle::Italic},
                                           {"boldItalic", FontStyle::BoldItalic}}};
// One name sets both directions, the vertical part first. There is no short form: "center" alone
// is rejected, "middleCenter" is the name to use.
constexpr Names<TextAlignment, 9> kAlignments{{{"upperLeft", TextAlignment::UpperLeft},
                                               {"upperCenter", TextAlignment::UpperCenter},
                                               {"upperRight", TextAlignment::UpperRight},
                                               {"middleLeft", TextAlignment::MiddleLeft},
                                               {"middleCenter", TextAlignment::MiddleCenter},
                                               {"middleRight", TextAlignment::MiddleRight},
                                               {"lowerLeft", TextAlignment::LowerLeft},
                                               {"lowerCenter", TextAlignment::LowerCenter},
                                               {"lowerRight", TextAlignment::LowerRight}}};
constexpr Names<TextOverflow, 3> kOverflows{{{"overflow", TextOverflow::Overflow},
                                             {"shrink", TextOverflow::Shrink},
                                             {"ellipsis", TextOverflow::Ellipsis}}};
// Some names here are shorter than their enumerators, such as "integer" for IntegerNumber and
// "email" for EmailAddress. Templates depend on the text on the left, so renaming an enumerator
// must leave it as it is.
constexpr Names<ContentType, 8> kContentTypes{{{"standard", ContentType::Standard},
                                               {"integer", ContentType::IntegerNumber},
                                               {"decimal", ContentType::DecimalNumber},
                                               {"alphanumeric", ContentType::Alphanumeric},
                                               {"name", ContentType::Name},
                                               {"email", ContentType::EmailAddress},
                                               {"password", ContentType::Password},
                                               {"pin", ContentType::Pin}}};
constexpr Names<RenderMode, 3> kRenderModes{{{"overlay", RenderMode::ScreenOverlay},
                                             {"camera", RenderMode::ScreenCamera},
                                             {"world", RenderMode::World}}};
constexpr Names<FitMode, 3> kFitModes{{{"unconstrained", FitMode::Unconstrained},
                                       {"min", FitMode::MinSize},
                                       {"preferred", FitMode::PreferredSize}}};
constexpr Names<GridConstraint, 3> kConstraints{{{"flexible", GridConstraint::Flexible},
                                                 {"columns", GridConstraint::FixedColumns},
                                                 {"rows", GridConstraint::FixedRows}}};

// Returns an error text like the field handlers, so they can pass its result on directly. Null
// leaves the padding as it is.
std::string readPadding(Padding& p, const json& j) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_array() || j.size() != 4) {
        return "padding must be [left, right, top, bottom]";
    }
    // Every entry is checked before the first is read, so a bad array such as [8, 8, "4", 4]
    // yields the error text and leaves the old padding whole.
    for (const auto& v : j) {
        if (!v.is_number()) {
            return "padding must be [left, right, top, bottom]";
        }
    }
    p = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return {};
}

// Fields common to the controls a user can operate: Button, Toggle, Slider, InputField and
// Dropdown. Any class passed here needs setInteractable() and setNavigation(), since the handlers
// are compiled against C itself and not a common base.
template <class C>
void selectable(ClassBuilder<C>& b) {
    b.template value<bool>("interactable", [](C& c, bool v) { c.setInteractable(v); })
        .custom("navigation", true, Need::Optional,
                named<C>(kNavigation, [](C& c, NavigationMode m) { c.setNavigation(m); }));
}

// Fields common to Image, RawImage and Text. For Text the moment of the call matters: it comes
// after "textStyle", so that a colour given in the template wins over the colour of the style.
template <class C>
void graphic(ClassBuilder<C>& b) {
    b.template value<Color>("color", [](C& c, Color v) {
         c.setColor(v);
     }).template value<bool>("raycastTarget", [](C& c, bool v) { c.setRaycastTarget(v); });
}

// Fields common to the horizontal and the vertical layout group. They are written straight into
// the group's settings, with no setter in between, so nothing here asks for a new layout.
template <class C>
void linear(ClassBuilder<C>& b) {
    b.template value<float>("spacing", [](C& c, float v) { c.settings.spacing = v; })
        .custom(
            "padding", true, Need::Optional,
            [](C& c, const json& j, BindContext&) { return readPadding(c.settings.padding, j); })
        .template value<Vec2>("alignment",
                              [](C& c, Vec2 v) {
                                  // Here alignment is a pair of numbers copied one by one, unlike
                                  // the named alignment of a Text.
                                  c.settings.alignment = {v.x, v.y};
                              })
        .template value<bool>("controlWidth", [](C& c, bool v) { c.settings.controlWidth = v; })
        .template value<bool>("controlHeight", [](C& c, bool v) { c.settings.controlHeight = v; })
        .template value<bool>("expandWidth", [](C& c, bool v) { c.settings.expandWidth = v; })
        .template value<bool>("expandHeight", [](C& c, bool v) { c.settings.expandHeight = v; });
}

// A reference field of a built-in component given through its setter.
template <class C, class T>
auto refSetter(void (*set)(C&, T*)) {
    // `set` is a plain function pointer, so the lambdas passed in must not capture anything.
    // Callers also have to spell out C and T, because the compiler cannot deduce them from a
    // lambda that still needs converting to a pointer.
    return [set](C& c, const json& j, BindContext& ctx) -> std::string {
        // A reference left out is no error here, even where the field is marked as required; the
        // handler just leaves the component unchanged.
        if (j.is_null()) {
            return {};
        }
        // A GameObject is the element itself and not a component on it, so it is bound directly,
        // with no component lookup and no cast.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            engine::GameObject* o = nullptr;
            std::string e = detail::bindElement(o, j, ctx);
            if (e.empty()) {
                set(c, o);
            }
            return e;
        } else {
            // bindComponent() works with the Component base, so the wanted type goes in through
            // the lookup lambda and the class name passed after it.
            engine::Component* found = nullptr;
            std::string e = detail::bindComponent(
                found, j, ctx,
                [](engine::GameObject& at) -> engine::Component* { return at.getComponent<T>(); },
                detail::kindName(ctx.registry, typeid(T)));
            if (!e.empty()) {
                return e;
            }
            // Gets back from the base pointer to T. The cast also yields null when nothing was
            // found, so the setter is only called with a real component and both cases end in the
            // same message.
            T* typed = dynamic_cast<T*>(found);
            if (typed == nullptr) {
                return "'" + j.get<std::string>() + "' is not a " +
                       detail::kindName(ctx.registry, typeid(T));
            }
            set(c, typed);
            return {};
        }
    };
}

}  // namespace

// In these chains the flag after a custom field's name is false for fields that refer to other
// elements and true for those read from the value itself, the theme or the sprites. Keep to that
// pattern when adding a field. Setters with a "WithoutNotify" form are used for starting values,
// so that building a screen does not look like user input.
void registerBuiltinClasses(ClassRegistry& r) {
    r.add<Canvas>("Canvas")
        .value<int>("sortingOrder", [](Canvas& c, int v) { c.setSortingOrder(v); })
        .custom("renderMode", true, Need::Optional,
                named<Canvas>(kRenderModes, [](Canvas& c, RenderMode m) { c.setRenderMode(m); }))
        .value<Vec2>("referenceResolution",
                     [](Canvas& c, Vec2 v) { c.setReferenceResolution(v, 0); });
    r.add<CanvasGroup>("CanvasGroup")
        .value<float>("alpha", [](CanvasGroup& c, float v) { c.setAlpha(v); })
        .value<bool>("interactable", [](CanvasGroup& c, bool v) { c.setInteractable(v); })
        .value<bool>("blocksRaycasts", [](CanvasGroup& c, bool v) { c.setBlocksRaycasts(v); });
    // These two have no fields to set; they are registered by name alone, as are ListItem and
    // ScrollerCell further down.
    r.add<RectMask>("RectMask");
    r.add<PointerEvents>("PointerEvents");

    // The builder is kept in a variable so that graphic() can take it by reference and the chain
    // can go on afterwards. The same form returns wherever a shared helper is used.
    auto image = r.add<Image>("Image");
    graphic(image);
    image
        .custom("sprite", true, Need::Optional,
                [](Image& c, const json& j, BindContext& ctx) -> std::string {
                    if (j.is_null()) {
                        return {};
                    }
                    if (!j.is_string()) {
                        return "a sprite name is expected";
                    }
                    // Templates give the bare sprite name, while bindSprite() is handed the
                    // prefixed form: "icon" becomes "@sprite:icon".
                    SpritePtr s;
                    std::string e =
                        detail::bindSprite(s, json("@sprite:" + j.get<std::string>()), ctx);
                    c.setSprite(std::move(s));
                    return e;
                })
        .custom("type", true, Need::Optional,
                named<Image>(kImageTypes, [](Image& c, ImageType t) { c.setType(t); }))
        .custom("fillMethod", true, Need::Optional,
                named<Image>(kFillMethods, [](Image& c, FillMethod m) { c.setFillMethod(m); }))
        .value<int>("fillOrigin", [](Image& c, int v) { c.setFillOrigin(v); })
        .value<bool>("fillClockwise", [](Image& c, bool v) { c.setFillClockwise(v); })
        .value<float>("fillAmount", [](Image& c, float v) { c.setFillAmount(v); })
        .value<bool>("preserveAspect", [](Image& c, bool v) { c.setPreserveAspect(v); });
    // Only the shared graphic fields can be set from a template; no field here gives the image its
    // content.
    auto raw = r.add<RawImage>("RawImage");
    graphic(raw);

    auto text = r.add<Text>("Text");
    // First, so that the template's own values override the step of the type scale.
    text.custom("textStyle", true, Need::Optional,
                [](Text& c, const json& j, BindContext& ctx) -> std::string {
                    // Checked before the value is looked at, so without a theme even an unknown
                    // style name passes without an error.
                    if (ctx.theme == nullptr) {
                        return {};  // no theme: the text keeps its own look
                    }
                    if (j.is_null()) {
                        // With no style named, only the font comes from the theme; size, font
                        // style and colour stay as they are.
                        c.style().font = ctx.theme->bodyFont();
                        return {};
                    }
                    // A value that is not a string takes the same path as an unknown name and ends
                    // in the same message.
                    const TextLook* look =
                        j.is_string() ? ctx.theme->text(j.get<std::string>()) : nullptr;
                    if (look == nullptr) {
                        return "no text style " + j.dump() + " in the theme";
                    }
                    // The style sets font, size, font style and colour together. Fields registered
                    // further down then replace single parts: a style of size 24 with "fontSize"
                    // 30 ends at 30 and keeps the style's font.
                    c.style().font = look->font;
                    c.setFontSize(look->size);
                    c.setFontStyle(look->style);
                    c.setColor(look->color);
                    return {};
                });
    graphic(text);
    text.value<std::string>("text", [](Text& c, std::string v) { c.setText(std::move(v)); })
        .value<int>("fontSize", [](Text& c, int v) { c.setFontSize(v); })
        .value<std::string>("font", [](Text& c, std::string v) { c.style().font = std::move(v); })
        .value<float>("lineSpacing", [](Text& c, float v) { c.style().lineSpacing = v; })
        .value<bool>("richText", [](Text& c, bool v) { c.setRichText(v); })
        .value<bool>("wrap", [](Text& c, bool v) { c.setWrap(v); })
        .custom("fontStyle", true, Need::Optional,
                named<Text>(kFontStyles, [](Text& c, FontStyle s) { c.setFontStyle(s); }))
        .custom("alignment", true, Need::Optional,
                named<Text>(kAlignments, [](Text& c, TextAlignment a) { c.setAlignment(a); }))
        .custom("overflow", true, Need::Optional,
                named<Text>(kOverflows, [](Text& c, TextOverflow o) { c.setOverflow(o); }))
        .value<int>("minFontSize", [](Text& c, int v) { c.setMinFontSize(v); });

    r.add<WidgetLook>("WidgetLook")
        .custom("style", true, Need::Required,
                [](WidgetLook& c, const json& j, BindContext& ctx) -> std::string {
                    // This test stands before the one for the theme, so a missing style is
                    // reported even when no theme is loaded.
                    if (j.is_null()) {
                        return "required, not set";
                    }
                    if (ctx.theme == nullptr) {
                        return {};  // no theme: the control keeps its own look
                    }
                    const WidgetStyle* style =
                        j.is_string() ? ctx.theme->widget(j.get<std::string>()) : nullptr;
                    if (style == nullptr) {
                        return "no widget style " + j.dump() + " in the theme";
                    }
                    // One slot for each visual state, at the same index as in the style's
                    // `states`, since setStyle() takes the two side by side.
                    std::array<SpritePtr, kVisualStates> sprites;
                    for (std::size_t i = 0; i < kVisualStates; ++i) {
                        const std::string& name = style->states[i].sprite;
                        // A state without a sprite name is allowed; its slot stays an empty
                        // pointer.
                        if (name.empty()) {
                            continue;
                        }
                        // The first sprite that fails ends the handler before setStyle(), so the
                        // control is never given a style with only part of its sprites.
                        if (std::string e =
                                detail::bindSprite(sprites[i], json("@sprite:" + name), ctx);
                            !e.empty()) {
                            return e;
                        }
                    }
                    // A text look is optional: if the theme has none under the style's text name,
                    // the empty optional is passed on and no error is raised.
                    std::optional<TextLook> text;
                    if (const TextLook* t = ctx.theme->text(style->text)) {
                        text = *t;
                    }
                    c.setStyle(*style, std::move(sprites), std::move(text));
                    return {};
                })
        .custom("graphic", false, Need::Optional,
                refSetter<WidgetLook, Image>([](WidgetLook& c, Image* i) { c.setGraphic(i); }))
        .custom("label", false, Need::Optional,
                [](WidgetLook& c, const json& j, BindContext& ctx) -> std::string {
                    if (!j.is_null()) {
                        // Builds the usual reference handler and calls it on the spot, which gives
                        // an explicit label the same lookup and messages as any other reference.
                        std::string e = refSetter<WidgetLook, Text>(
                            [](WidgetLook& w, Text* t) { w.setLabel(t); })(c, j, ctx);
                        if (!e.empty()) {
                            return e;
                        }
                    } else if (Text* t = ctx.element.getComponentInChildren<Text>(true)) {
                        c.setLabel(t);  // by default the first text below the control
                    }
                    // Done in the last field of the class, when style, graphic and label have had
                    // their turn. It runs even if no label was found, but not after a label that
                    // failed to bind.
                    c.refresh();
                    return {};
                });

    auto button = r.add<Button>("Button");
    selectable(button);
    button
        .custom("targetImage", false, Need::Optional,
                refSetter<Button, Image>([](Button& c, Image* i) { c.setTargetImage(i); }))
        .event("onClick", &Button::wired);

    auto toggle = r.add<Toggle>("Toggle");
    selectable(toggle);
    // Sets the state without a notification, so the "onValueChanged" wired below does not fire
    // while the toggle is being built.
    toggle.value<bool>("isOn", [](Toggle& c, bool v) { c.setIsOnWithoutNotify(v); })
        .custom("group", false, Need::Optional,
                refSetter<Toggle, ToggleGroup>([](Toggle& c, ToggleGroup* g) { c.setGroup(g); }))
        .custom("graphic", false, Need::Optional,
                refSetter<Toggle, Graphic>([](Toggle& c, Graphic* g) { c.setGraphic(g); }))
        .event("onValueChanged", &Toggle::wired);
    r.add<ToggleGroup>("ToggleGroup").value<bool>("allowSwitchOff", [](ToggleGroup& c, bool v) {
        c.setAllowSwitchOff(v);
    });

    auto slider = r.add<Slider>("Slider");
    selectable(slider);
    // Range and rounding come before "value", so the starting value is set on a slider that
    // already has its final limits. With min 10, max 50 and value 30, setting 30 first would meet
    // whatever range the slider had before.
    slider.value<float>("min", [](Slider& c, float v) { c.setMinValue(v); })
        .value<float>("max", [](Slider& c, float v) { c.setMaxValue(v); })
        .value<bool>("wholeNumbers", [](Slider& c, bool v) { c.setWholeNumbers(v); })
        .value<float>("value", [](Slider& c, float v) { c.setValueWithoutNotify(v); })
        .custom(
            "fillRect", false, Need::Optional,
            refSetter<Slider, RectTransform>([](Slider& c, RectTransform* f) { c.setFillRect(f); }))
        .event("onValueChanged", &Slider::wired);

    auto input = r.add<InputField>("InputField");
    selectable(input);
    // What concerns the typed text goes to entry(), while the display parts and the mobile input
    // setting go to the field itself. The starting text is set without a notification.
    input
        .value<std::string>("text",
                            [](InputField& c, std::string v) { c.entry().setTextWithoutNotify(v); })
        .value<int>("characterLimit", [](InputField& c, int v) { c.entry().setCharacterLimit(v); })
        .value<bool>("multiLine", [](InputField& c, bool v) { c.entry().setMultiLine(v); })
        .value<bool>("hideMobileInput", [](InputField& c, bool v) { c.setHideMobileInput(v); })
        .custom(
            "contentType", true, Need::Optional,
            named<InputField>(kContentTypes,
                              [](InputField& c, ContentType t) { c.entry().setContentType(t); }))
        .custom("textComponent", false, Need::Optional,
                refSetter<InputField, Text>([](InputField& c, Text* t) { c.setTextComponent(t); }))
        .custom("placeholder", false, Need::Optional,
                refSetter<InputField, engine::GameObject>(
                    [](InputField& c, engine::GameObject* p) { c.setPlaceholder(p); }))
        .event("onValueChanged", &InputField::wiredValueChanged)
        .event("onEndEdit", &InputField::wiredEndEdit)
        .event("onSubmit", &InputField::wiredSubmit);

    auto dropdown = r.add<Dropdown>("Dropdown");
    selectable(dropdown);
    // "options" comes before "value", so that the chosen index refers to the template's list and
    // not to the one the dropdown had before.
    dropdown
        .value<std::vector<std::string>>("options",
                                         [](Dropdown& c, std::vector<std::string> v) {
                                             // Cleared first, so the template's list replaces
                                             // existing options where addOptions() alone would
                                             // extend them.
                                             c.clearOptions();
                                             c.addOptions(v);
                                         })
        .value<int>("value", [](Dropdown& c, int v) { c.setValueWithoutNotify(v); })
        .custom("caption", false, Need::Optional,
                refSetter<Dropdown, Text>([](Dropdown& c, Text* t) { c.setCaption(t); }))
        .event("onValueChanged", &Dropdown::wired);

    // These fields are given as member pointers, so the value type follows from the member and is
    // written to it directly. The form suits plain data; a property whose change needs more work
    // goes through a setter lambda, as in the classes above.
    r.add<LayoutElement>("LayoutElement")
        .value("minWidth", &LayoutElement::minWidth)
        .value("minHeight", &LayoutElement::minHeight)
        .value("preferredWidth", &LayoutElement::preferredWidth)
        .value("preferredHeight", &LayoutElement::preferredHeight)
        .value("flexibleWidth", &LayoutElement::flexibleWidth)
        .value("flexibleHeight", &LayoutElement::flexibleHeight)
        .value("ignoreLayout", &LayoutElement::ignoreLayout);
    auto row = r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    linear(row);
    auto column = r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    linear(column);
    // Does not use linear(), because its settings differ: spacing is a pair here, one number for
    // each direction, where the linear groups have a single float.
    r.add<GridLayoutGroup>("GridLayoutGroup")
        .value<Vec2>("cellSize", [](GridLayoutGroup& c, Vec2 v) { c.settings.cellSize = v; })
        .value<Vec2>("spacing", [](GridLayoutGroup& c, Vec2 v) { c.settings.spacing = v; })
        .custom("padding", true, Need::Optional,
                [](GridLayoutGroup& c, const json& j, BindContext&) {
                    return readPadding(c.settings.padding, j);
                })
        .value<Vec2>("alignment",
                     [](GridLayoutGroup& c, Vec2 v) {
                         c.settings.alignment = {v.x, v.y};
                     })
        .custom("constraint", true, Need::Optional,
                named<GridLayoutGroup>(
                    kConstraints,
                    [](GridLayoutGroup& c, GridConstraint k) { c.settings.constraint = k; }))
        .value<int>("count", [](GridLayoutGroup& c, int v) { c.settings.constraintCount = v; });
    // The handler for "content" accepts null like any other reference, so Need::Required is the
    // only thing here that marks it as mandatory. The viewport may be left out.
    r.add<ScrollArea>("ScrollArea")
        .custom("content", false, Need::Required,
                refSetter<ScrollArea, RectTransform>(
                    [](ScrollArea& c, RectTransform* t) { c.setContent(t); }))
        .custom("viewport", false, Need::Optional,
                refSetter<ScrollArea, RectTransform>(
                    [](ScrollArea& c, RectTransform* t) { c.setViewport(t); }))
        .value<bool>("vertical", [](ScrollArea& c, bool v) { c.setVertical(v); })
        .value<bool>("inertia", [](ScrollArea& c, bool v) { c.setInertia(v); })
        .value<float>("decelerationRate", [](ScrollArea& c, float v) { c.setDecelerationRate(v); });
    r.add<ListView>("ListView")
        .value("spacing", &ListView::spacing)
        .value("paddingTop", &ListView::paddingTop)
        .value("paddingBottom", &ListView::paddingBottom)
        .value("defaultItemHeight", &ListView::defaultItemHeight)
        .custom(
            "scrollArea", false, Need::Optional,
            refSetter<ListView, ScrollArea>([](ListView& c, ScrollArea* a) { c.setScrollArea(a); }))
        .custom("rowTemplates", false, Need::Required,
                [](ListView& c, const json& j, BindContext& ctx) -> std::string {
                    // An empty object is refused as well, since a list needs at least one row
                    // template. Null gets the shorter message, as it means the field is missing
                    // and not malformed.
                    if (!j.is_object() || j.empty()) {
                        return j.is_null() ? "required, not set"
                                           : "expected {\"RowName\": \"path\", ...}";
                    }
                    // Each entry binds a row name to an element. An error is prefixed with the
                    // row's name, so that the faulty entry can be found among several, and rows
                    // bound before it stay set.
                    for (const auto& item : j.items()) {
                        engine::GameObject* row = nullptr;
                        std::string e = detail::bindElement(row, item.value(), ctx);
                        if (!e.empty()) {
                            return item.key() + ": " + e;
                        }
                        c.setRowTemplate(item.key(), row);
                    }
                    return {};
                });
    r.add<ListItem>("ListItem");
    // Spacing and padding are written as plain members, while `loop` and `snapping` go through
    // setters. Keep to the setters for these two, as the class has its own code for the change.
    r.add<Scroller>("Scroller")
        .value("spacing", &Scroller::spacing)
        .value("paddingTop", &Scroller::paddingTop)
        .value("paddingBottom", &Scroller::paddingBottom)
        .value<bool>("loop", [](Scroller& c, bool v) { c.setLoop(v); })
        .value<bool>("snapping", [](Scroller& c, bool v) { c.setSnapping(v); })
        .custom("scrollArea", false, Need::Optional,
                refSetter<Scroller, ScrollArea>(
                    [](Scroller& c, ScrollArea* a) { c.setScrollArea(a); }));
    r.add<ScrollerCell>("ScrollerCell");
    r.add<Toast>("Toast")
        .value("duration", &Toast::duration)
        .value("fade", &Toast::fade)
        .value("padding", &Toast::padding)
        .custom("text", false, Need::Optional,
                refSetter<Toast, Text>([](Toast& c, Text* t) { c.setText(t); }))
        .custom(
            "background", false, Need::Optional,
            refSetter<Toast, RectTransform>([](Toast& c, RectTransform* b) { c.setBackground(b); }))
        .custom("group", false, Need::Optional,
                refSetter<Toast, CanvasGroup>([](Toast& c, CanvasGroup* g) { c.setGroup(g); }));
    // The indicator can drive an image, a slider or both; each is optional and bound on its own.
    r.add<ProgressIndicator>("ProgressIndicator")
        .value("duration", &ProgressIndicator::duration)
        .custom("fill", false, Need::Optional,
                refSetter<ProgressIndicator, Image>(
                    [](ProgressIndicator& c, Image* i) { c.setFill(i); }))
        .custom("slider", false, Need::Optional,
                refSetter<ProgressIndicator, Slider>(
                    [](ProgressIndicator& c, Slider* s) { c.setSlider(s); }));
    // Both directions use the same table of names and differ only in the member they write, so one
    // can be "preferred" while the other stays "unconstrained".
    r.add<ContentSizeFitter>("ContentSizeFitter")
        .custom("horizontal", true, Need::Optional,
                named<ContentSizeFitter>(kFitModes,
                                         [](ContentSizeFitter& c, FitMode m) { c.horizontal = m; }))
        .custom("vertical", true, Need::Optional,
                named<ContentSizeFitter>(kFitModes,
                                         [](ContentSizeFitter& c, FitMode m) { c.vertical = m; }));
}

}  // namespace quorva::ui
