/*
 * Turns a JSON description into an immutable Theme and answers lookups by name. Control runs from
 * load, which reads the text, through parse, which turns JSON exceptions into refusals, to read,
 * which fills the maps. The sections are read in a fixed order because later ones refer to earlier
 * ones: shadows and text look up the palette, and widgets look up both palette and text. Faults
 * gather in one error string shared with Reader, and a theme is handed out only if that string is
 * still empty at the end.
 */
#include "platform/ui/Theme.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace quorva::ui {
namespace {

using nlohmann::json;

// Indexed by VisualState, so the order must follow the enum; read also relies on "normal" being at
// index 0.
constexpr std::array<std::string_view, kVisualStates> kStateNames{"normal", "hover", "pressed",
                                                                  "focused", "disabled"};
constexpr std::array<std::pair<std::string_view, FontStyle>, 4> kStyles{
    {{"normal", FontStyle::Normal},
     {"bold", FontStyle::Bold},
     {"italic", FontStyle::Italic},
     {"boldItalic", FontStyle::BoldItalic}}};

// Reads the theme's sections in order; the first fault ends it with a reason.
class Reader {
  public:
    explicit Reader(std::string& error) : error_(error) {}

    // Keeps only the first reason; later faults leave it as it is, so reading can go on after a
    // fault. The constant false lets callers fail and return in one statement.
    bool fail(const std::string& where, const std::string& what) {
        if (error_.empty()) {
            error_ = where + ": " + what;
        }
        return false;
    }
    bool ok() const { return error_.empty(); }

    // A palette name or a literal colour.
    bool color(const std::map<std::string, Color, std::less<>>& palette, const json& j,
               const std::string& where, Color& out) {
        if (!j.is_string()) {
            return fail(where, "a colour name is expected");
        }
        const auto& s = j.get_ref<const std::string&>();
        // The palette is tried first, so an entry whose name looks like a hex colour wins over the
        // literal.
        if (const auto it = palette.find(s); it != palette.end()) {
            out = it->second;
            return true;
        }
        if (const auto c = parseHexColor(s)) {
            out = *c;
            return true;
        }
        return fail(where, "no palette colour '" + s + "'");
    }

  private:
    std::string& error_;
};

// Gives a reference into doc, or to one shared empty object when the section is absent, so that
// loops over it simply do nothing. A section that is present is returned whatever its kind; read
// checks that it is an object.
const json& section(const json& doc, const char* name) {
    static const json empty = json::object();
    const auto it = doc.find(name);
    return it == doc.end() ? empty : *it;
}

}  // namespace

std::string_view visualStateName(VisualState s) {
    return kStateNames[static_cast<std::size_t>(s)];
}

std::shared_ptr<const Theme> Theme::parse(const json& doc, std::string& error) {
    // An entry of the wrong kind (a number where an object belongs) ends in the JSON library's
    // exception; it is a refusal like any other.
    try {
        return read(doc, error);
    } catch (const json::exception& e) {
        // Replaces whatever reason Reader had already recorded.
        error = std::string("theme: ") + e.what();
        return nullptr;
    }
}

std::shared_ptr<const Theme> Theme::read(const json& doc, std::string& error) {
    // Reader judges success by this string being empty, so text left from an earlier call would
    // make a good theme fail.
    error.clear();
    if (!doc.is_object()) {
        error = "theme: an object is expected";
        return nullptr;
    }
    auto t = std::make_shared<Theme>();
    Reader r(error);
    // A section of the wrong kind is recorded here, but reading goes on; the refusal comes at the
    // end.
    for (const char* name : {"fonts", "palette", "radii", "shadows", "text", "widgets"}) {
        if (!section(doc, name).is_object()) {
            r.fail(name, "an object is expected");
        }
    }
    for (const auto& [family, cuts] : section(doc, "fonts").items()) {
        for (const auto& [cut, path] : cuts.items()) {
            // One entry is stored per cut, so a family with both "regular" and "bold" gives two
            // FontFiles of the same family name.
            if ((cut != "regular" && cut != "bold") || !path.is_string()) {
                r.fail("fonts." + family, "expected {\"regular\": path, \"bold\": path}");
                continue;
            }
            t->fonts_.push_back({family, cut == "bold", path.get<std::string>()});
        }
    }
    // Must be read before the text section, whose entries take it as their default font.
    if (const auto it = doc.find("bodyFont"); it != doc.end() && it->is_string()) {
        t->bodyFont_ = it->get<std::string>();
    }
    for (const auto& [name, value] : section(doc, "palette").items()) {
        // Palette entries must be literal colours; one entry cannot name another.
        const auto c = value.is_string() ? parseHexColor(value.get<std::string>()) : std::nullopt;
        if (!c) {
            r.fail("palette." + name, "a colour #RRGGBB[AA] is expected");
            continue;
        }
        t->palette_[name] = *c;
    }
    for (const auto& [name, value] : section(doc, "radii").items()) {
        if (!value.is_number()) {
            r.fail("radii." + name, "a number is expected");
            continue;
        }
        t->radii_[name] = value.get<float>();
    }
    for (const auto& [name, value] : section(doc, "shadows").items()) {
        const std::string where = "shadows." + name;
        const json& off = value.value("offset", json::array({0, 0}));
        Shadow s;
        // Both fields are checked before conversion, so that the refusal names the shadow instead
        // of coming from a JSON exception.
        if (!off.is_array() || off.size() != 2 || !off[0].is_number() || !off[1].is_number() ||
            !value.value("blur", json(0)).is_number()) {
            r.fail(where, "expected {\"offset\": [x, y], \"blur\": n, \"color\": name}");
            continue;
        }
        s.offset = {off[0].get<float>(), off[1].get<float>()};
        s.blur = value.value("blur", 0.0F);
        // The colour is required: a missing one becomes a JSON null, which Reader::color refuses
        // as not being a string.
        r.color(t->palette_, value.value("color", json()), where, s.color);
        t->shadows_[name] = s;
    }
    for (const auto& [name, value] : section(doc, "text").items()) {
        const std::string where = "text." + name;
        TextLook look;
        look.font = value.value("font", t->bodyFont_);
        // A fractional size is cut to an integer, so 24.7 gives 24, while 0.5 gives 0 and is
        // refused below.
        look.size = value.value("size", look.size);
        const std::string style = value.value("style", "normal");
        bool known = false;
        for (const auto& [n, s] : kStyles) {
            if (n == style) {
                look.style = s;
                known = true;
            }
        }
        if (!known) {
            r.fail(where, "unknown style '" + style + "'");
        }
        if (look.size <= 0) {
            r.fail(where, "the size must be positive");
        }
        // Without a colour of its own, a step uses the palette entry called "text", resolved like
        // any other name.
        r.color(t->palette_, value.value("color", json("text")), where, look.color);
        t->text_[name] = look;
    }
    for (const auto& [name, value] : section(doc, "widgets").items()) {
        const std::string where = "widgets." + name;
        WidgetStyle w;
        w.sprite = value.value("sprite", "");
        w.sliced = value.value("sliced", true);
        w.text = value.value("text", "");
        if (!w.text.empty() && !t->text_.contains(w.text)) {
            r.fail(where, "no text style '" + w.text + "'");
        }
        // The fallback is an empty object, so a widget without "states" is refused by the same
        // test as one without "normal".
        const json& states = value.value("states", json::object());
        if (!states.is_object() || !states.contains("normal")) {
            r.fail(where, "states must give at least \"normal\"");
            continue;
        }
        // The filling loop below asks only for known names, so a misspelt state would go unnoticed
        // without this pass.
        for (const auto& [state, look] : states.items()) {
            const auto at = std::find(kStateNames.begin(), kStateNames.end(), state);
            if (at == kStateNames.end()) {
                r.fail(where, "unknown state '" + state + "'");
            }
        }
        // A state the theme leaves out, or a part of it, is as the normal look.
        StateLook normal{w.sprite, Color::white(),
                         w.text.empty() ? Color::white() : t->text_[w.text].color};
        // Normal must be filled first, since each later state starts as a copy of states[0]. If
        // normal sets only a colour and hover only a sprite, hover ends with its own sprite and
        // normal's colour, and pressed equals normal.
        for (std::size_t i = 0; i < kVisualStates; ++i) {
            StateLook s = i == 0 ? normal : w.states[0];
            const auto it = states.find(std::string(kStateNames[i]));
            if (it != states.end()) {
                const std::string at = where + "." + std::string(kStateNames[i]);
                s.sprite = it->value("sprite", s.sprite);
                if (it->contains("color")) {
                    r.color(t->palette_, (*it)["color"], at, s.color);
                }
                if (it->contains("text")) {
                    r.color(t->palette_, (*it)["text"], at, s.text);
                }
            }
            w.states[i] = s;
        }
        t->widgets_[name] = w;
    }
    if (!r.ok()) {
        // Reader writes into this same string, so the prefix is added once, here. Through load a
        // full reason reads like "theme: radii.card: a number is expected (path)".
        error = "theme: " + error;
        return nullptr;
    }
    return t;
}

std::shared_ptr<const Theme> Theme::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "theme: cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions switched off, malformed text gives a discarded value, which is tested next.
    const json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = "theme: " + path + " is not JSON";
        return nullptr;
    }
    auto theme = parse(doc, error);
    if (!theme) {
        error += " (" + path + ")";
    }
    return theme;
}

std::optional<Color> Theme::color(std::string_view name) const {
    const auto it = palette_.find(name);
    return it == palette_.end() ? std::nullopt : std::optional<Color>(it->second);
}

// The pointer goes into the theme's own map, so it is valid only while the theme lives; callers
// should hold the shared_ptr. The same goes for widget and shadow.
const TextLook* Theme::text(std::string_view name) const {
    const auto it = text_.find(name);
    return it == text_.end() ? nullptr : &it->second;
}

const WidgetStyle* Theme::widget(std::string_view name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : &it->second;
}

// An unknown name gives 0, which a caller cannot tell from a radius defined as 0.
float Theme::radius(std::string_view name) const {
    const auto it = radii_.find(name);
    return it == radii_.end() ? 0.0F : it->second;
}

const Shadow* Theme::shadow(std::string_view name) const {
    const auto it = shadows_.find(name);
    return it == shadows_.end() ? nullptr : &it->second;
}

}  // namespace quorva::ui
