#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::ui {

// Something that gives layout groups and size fitters its own sizes.
class LayoutSource {
  public:
    virtual ~LayoutSource() = default;
    virtual AxisSizes layoutSizes(Axis axis) const = 0;
};

// A drawn element: a colour and whether pointer hits land on it. Every setter that changes what
// is drawn gives the element a new version (unique among all elements), so whoever keeps work
// done for it (measures, layouts, drawing) compares versions instead of contents.
class Graphic : public engine::Component, public LayoutSource {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { assign(color_, c); }
    // Alpha of the colour alone.
    void setAlpha(float a) { assign(color_.a, a); }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    std::uint64_t version() const { return version_; }
    // The last version given to any graphic: unchanged while no graphic changed.
    static std::uint64_t latestVersion();

    // When the graphic last began to show (enabled on an active object): its place in the order
    // of showings and presses (nextShowOrder), and the real time then.
    std::uint64_t shownOrder() const { return shownOrder_; }
    double shownAt() const { return shownAt_; }
    void onEnable() override;

  protected:
    Graphic() = default;
    Graphic(const Graphic& other)
        : engine::Component(other),
          LayoutSource(other),
          color_(other.color_),
          raycastTarget_(other.raycastTarget_) {}
    // A new version: what is drawn changed.
    void changed() { version_ = nextVersion(); }
    template <class T>
    void assign(T& field, T value) {
        if (!(field == value)) {
            field = std::move(value);
            changed();
        }
    }

  private:
    static std::uint64_t nextVersion();

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::uint64_t version_ = nextVersion();
    std::uint64_t shownOrder_ = 0;
    double shownAt_ = 0;
};

// The next number of one order shared by graphics beginning to show and presses, so the event
// system can tell what appeared after a press began.
std::uint64_t nextShowOrder();

// Sliced keeps the sprite's borders at their size and stretches the middle;
// tiled keeps the borders too and repeats the middle at its own size.
enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: for radial fills 0 bottom, 1 right, 2 top, 3 left; for linear fills 0 is
// left/bottom and 1 right/top.
using FillOrigin = int;

class Image final : public Graphic {
  public:
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Image>(*this);
    }
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { assign(sprite_, std::move(s)); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { assign(type_, t); }
    FillMethod fillMethod() const { return method_; }
    void setFillMethod(FillMethod m) { assign(method_, m); }
    FillOrigin fillOrigin() const { return origin_; }
    void setFillOrigin(FillOrigin o) { assign(origin_, o); }
    bool fillClockwise() const { return clockwise_; }
    void setFillClockwise(bool on) { assign(clockwise_, on); }
    float fillAmount() const { return fill_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { assign(preserveAspect_, on); }

    // The sprite's pixel size as preferred size.
    AxisSizes layoutSizes(Axis axis) const override;

  private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod method_ = FillMethod::Radial360;
    FillOrigin origin_ = 0;
    bool clockwise_ = true;
    float fill_ = 1;
    bool preserveAspect_ = false;
};

class RawImage final : public Graphic {
  public:
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<RawImage>(*this);
    }
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> t) { assign(texture_, std::move(t)); }
    AxisSizes layoutSizes(Axis axis) const override;

  private:
    std::shared_ptr<const Texture> texture_;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What a text does when it does not fit its rectangle: spill over, shrink its size (down to the
// least size, then cut), or cut its end with an ellipsis.
enum class TextOverflow { Overflow, Shrink, Ellipsis };

// What a text draws once fitted: its size and, when it had to be cut, the cut plain text.
struct FittedText {
    int size = 0;
    bool cut = false;
    std::string text;
};

// A text label. With rich text on, the text is mark-up (see RichText.h); its preferred sizes
// measure the visible text with the measurer (by default the process-wide one), run by run
// when the mark-up changes sizes or weights.
class Text final : public Graphic {
  public:
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Text>(*this);
    }
    const std::string& text() const { return text_; }
    void setText(std::string t) { assign(text_, std::move(t)); }
    bool richText() const { return rich_; }
    void setRichText(bool on) { assign(rich_, on); }
    const TextStyle& style() const { return style_; }
    // For changing the style in place: counts as a change.
    TextStyle& style() {
        changed();
        return style_;
    }
    int fontSize() const { return style_.size; }
    void setFontSize(int size) { assign(style_.size, size); }
    FontStyle fontStyle() const { return style_.style; }
    void setFontStyle(FontStyle s) { assign(style_.style, s); }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { assign(alignment_, a); }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { assign(wrap_, on); }
    TextOverflow overflow() const { return overflow_; }
    void setOverflow(TextOverflow o) { assign(overflow_, o); }
    int minFontSize() const { return minSize_; }
    void setMinFontSize(int size) { assign(minSize_, size); }

    // The size and text that fit a box of this size (local units), by the overflow mode.
    FittedText fitted(Vec2 box) const;

    // What is drawn, without mark-up.
    std::string visibleText() const;
    float preferredWidth() const;
    // The height of the text wrapped at the element's width.
    float preferredHeight() const;
    AxisSizes layoutSizes(Axis axis) const override;

    void setMeasurer(const TextMeasurer* m) { assign(measurer_, m); }
    // The measurer given, else the process-wide one.
    const TextMeasurer& measurer() const;

  private:
    Vec2 measure(float wrapWidth) const;
    Vec2 measureAt(int size, std::string_view plain, float wrapWidth) const;

    std::string text_;
    bool rich_ = true;
    TextStyle style_;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    TextOverflow overflow_ = TextOverflow::Overflow;
    int minSize_ = 10;
    const TextMeasurer* measurer_ = nullptr;
    // Measures and fits already made for this version of the text.
    struct MeasureMemo {
        std::uint64_t version = 0;
        const TextMeasurer* measurer = nullptr;
        std::uint64_t fonts = 0;
        float wrapWidth = 0;
        Vec2 size;
    };
    mutable std::array<MeasureMemo, 2> measured_{};
    mutable std::size_t nextMemo_ = 0;
    struct FitMemo {
        std::uint64_t version = 0;
        const TextMeasurer* measurer = nullptr;
        std::uint64_t fonts = 0;
        Vec2 box;
        FittedText result;
    };
    mutable std::optional<FitMemo> fit_;
};

}  // namespace quorva::ui
