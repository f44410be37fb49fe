#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Geometry.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::ui {

// How a control looks at a moment. A control not interactable shows disabled, else pressed
// while held, else focused while selected, else hovered.
enum class VisualState { Normal, Hover, Pressed, Focused, Disabled };
inline constexpr std::size_t kVisualStates = 5;

// A step of the type scale: family, size, weight and colour.
struct TextLook {
    std::string font;
    int size = 24;
    FontStyle style = FontStyle::Normal;
    Color color = Color::white();
};

// One state of a widget style: the background sprite (empty: keep the normal one), its tint
// and the label's colour.
struct StateLook {
    std::string sprite;
    Color color = Color::white();
    Color text = Color::white();
};

// A widget style: the background drawn sliced or plain, the label's step of the type scale and
// the looks of the five states (a state the theme leaves out looks normal).
struct WidgetStyle {
    std::string sprite;
    bool sliced = true;
    std::string text;
    std::array<StateLook, kVisualStates> states;
};

struct Shadow {
    Vec2 offset;
    float blur = 0;
    Color color = Color::clear();
};

// A font file of a family in one weight.
struct FontFile {
    std::string family;
    bool bold = false;
    std::string path;
};

// The look of the client in one place: palette, type scale, fonts, radii, shadows and widget
// styles, read from a JSON description. Names unknown to it are errors at parse time (a
// reference to a palette entry or type step that does not exist) or lookups that give none.
class Theme {
  public:
    // The theme, or the reason the description is refused.
    static std::shared_ptr<const Theme> parse(const nlohmann::json& doc, std::string& error);
    static std::shared_ptr<const Theme> load(const std::string& path, std::string& error);

    std::optional<Color> color(std::string_view name) const;
    const TextLook* text(std::string_view name) const;
    const WidgetStyle* widget(std::string_view name) const;
    float radius(std::string_view name) const;
    const Shadow* shadow(std::string_view name) const;
    const std::vector<FontFile>& fonts() const { return fonts_; }
    // The family texts use when their template names none.
    const std::string& bodyFont() const { return bodyFont_; }

  private:
    static std::shared_ptr<const Theme> read(const nlohmann::json& doc, std::string& error);

    std::map<std::string, Color, std::less<>> palette_;
    std::map<std::string, TextLook, std::less<>> text_;
    std::map<std::string, WidgetStyle, std::less<>> widgets_;
    std::map<std::string, float, std::less<>> radii_;
    std::map<std::string, Shadow, std::less<>> shadows_;
    std::vector<FontFile> fonts_;
    std::string bodyFont_;
};

// Name of a visual state as themes write it ("normal", "hover", ...).
std::string_view visualStateName(VisualState s);

}  // namespace quorva::ui
