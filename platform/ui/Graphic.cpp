/*
 * Stamps graphics with versions and show orders, and works out the sizes that layouts ask of
 * images and texts. A Text measures through its measurer and keeps results in memos keyed by its
 * version, so a changing setter makes them stale without clearing them. Fitting builds on the same
 * measuring to shrink or cut a text for a box.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/RunLayout.h"

namespace quorva::ui {

namespace {

// Counts up from 0, so the first version given is 1 and a memo slot still holding version 0
// matches no graphic.
std::uint64_t gLastVersion = 0;

}  // namespace

// Copies draw a fresh number too, since the Graphic copy constructor leaves version_ to its
// initialiser; memos copied along with a Text therefore do not match the copy.
std::uint64_t Graphic::nextVersion() {
    return ++gLastVersion;
}

std::uint64_t Graphic::latestVersion() {
    return gLastVersion;
}

std::uint64_t nextShowOrder() {
    static std::uint64_t order = 0;
    return ++order;
}

void Graphic::onEnable() {
    shownOrder_ = nextShowOrder();
    const engine::Scene* s = scene();
    shownAt_ = s != nullptr ? s->clock().realtimeSinceStartup() : 0;
}

void Image::setFillAmount(float amount) {
    assign(fill_, std::clamp(amount, 0.0F, 1.0F));
}

AxisSizes Image::layoutSizes(Axis axis) const {
    if (!sprite_) {
        return {};
    }
    const Vec2 size = sprite_->size();
    return {0, axis == Axis::Horizontal ? size.x : size.y, 0};
}

AxisSizes RawImage::layoutSizes(Axis axis) const {
    if (!texture_) {
        return {};
    }
    return {0,
            static_cast<float>(axis == Axis::Horizontal ? texture_->width() : texture_->height()),
            0};
}

const TextMeasurer& Text::measurer() const {
    return measurer_ != nullptr ? *measurer_ : defaultTextMeasurer();
}

std::string Text::visibleText() const {
    return rich_ ? stripRichText(text_) : text_;
}

Vec2 Text::measure(float wrapWidth) const {
    const TextMeasurer& by = measurer();
    const std::uint64_t fonts = by.generation();
    for (const MeasureMemo& m : measured_) {
        if (m.version == version() && m.measurer == &by && m.fonts == fonts &&
            m.wrapWidth == wrapWidth) {
            return m.size;
        }
    }
    Vec2 size;
    const std::vector<TextRun> runs = rich_ ? parseRichText(text_) : std::vector<TextRun>{};
    if (rich_ && runsChangeMetrics(runs, style_)) {
        size = by.measureRuns(runs, style_, wrapWidth);
    } else {
        size = by.measure(visibleText(), style_, wrapWidth);
    }
    // Two places: the unwrapped width and the height at the element's width.
    MeasureMemo& slot = measured_[nextMemo_];
    // The slots are overwritten in turn, so a width and a height query can alternate without
    // pushing each other out.
    nextMemo_ = (nextMemo_ + 1) % measured_.size();
    slot = {version(), &by, fonts, wrapWidth, size};
    return size;
}

float Text::preferredWidth() const {
    return measure(kNoWrap).x;
}

float Text::preferredHeight() const {
    // The height rests on the element's current width, so the width has to be laid out before this
    // is asked. Wrapping without a RectTransform measures unwrapped.
    float width = kNoWrap;
    if (wrap_) {
        if (const auto* r = gameObject().getComponent<RectTransform>()) {
            width = r->width();
        }
    }
    return measure(width).y;
}

AxisSizes Text::layoutSizes(Axis axis) const {
    return {0, axis == Axis::Horizontal ? preferredWidth() : preferredHeight(), 0};
}

}  // namespace quorva::ui

namespace quorva::ui {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Byte offsets where the UTF-8 code points of a text begin, and its end.
std::vector<std::size_t> codePointEnds(std::string_view s) {
    // Bytes of the form 10xxxxxx continue a code point and are skipped: an a followed by a
    // two-byte letter gives 0, 1, 3.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            ends.push_back(i);
        }
    }
    ends.push_back(s.size());
    return ends;
}

}  // namespace

// An empty plain stands for the text itself. Sizes set in the mark-up scale with the trial size: a
// run of 30 in a style of 20, tried at 10, is measured at 30 * 10 / 20 = 15.
Vec2 Text::measureAt(int size, std::string_view plain, float wrapWidth) const {
    TextStyle style = style_;
    style.size = size;
    if (plain.empty() && rich_) {
        std::vector<TextRun> runs = parseRichText(text_);
        if (runsChangeMetrics(runs, style_)) {
            for (auto& run : runs) {
                if (run.size > 0) {
                    run.size = std::max(1, run.size * size / std::max(1, style_.size));
                }
            }
            return measurer().measureRuns(runs, style, wrapWidth);
        }
    }
    return measurer().measure(plain.empty() ? visibleText() : plain, style, wrapWidth);
}

FittedText Text::fitted(Vec2 box) const {
    FittedText out{style_.size, false, {}};
    if (overflow_ == TextOverflow::Overflow || text_.empty()) {
        return out;
    }
    if (fit_ && fit_->version == version() && fit_->measurer == &measurer() &&
        fit_->fonts == measurer().generation() && fit_->box == box) {
        return fit_->result;
    }
    const float wrapWidth = wrap_ ? box.x : kNoWrap;
    const auto fits = [&](Vec2 size) {
        constexpr float kSlack = 0.5F;
        return size.x <= box.x + kSlack && size.y <= box.y + kSlack;
    };
    if (overflow_ == TextOverflow::Shrink) {
        // A least size above the style's size is lowered to it, so the loop does not run. A text
        // too big even at the least size goes on to be cut below.
        const int least = std::min(minSize_, style_.size);
        while (out.size > least && !fits(measureAt(out.size, {}, wrapWidth))) {
            --out.size;
        }
    }
    if (!fits(measureAt(out.size, {}, wrapWidth))) {
        // The longest head of the text that fits with the ellipsis after it.
        const std::string plain = visibleText();
        const auto ends = codePointEnds(plain);
        // Binary search over the number of code points kept. mid rounds up so that lo = mid moves
        // forward: four code points start at (0 + 4 + 1) / 2 = 2. Keeping none is accepted
        // unmeasured, so a tiny box still gets the ellipsis alone.
        std::size_t lo = 0, hi = ends.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            const std::string head = plain.substr(0, ends[mid]) + std::string(kEllipsis);
            if (fits(measureAt(out.size, head, wrapWidth))) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        std::string head = plain.substr(0, ends[lo]);
        while (!head.empty() && head.back() == ' ') {
            head.pop_back();
        }
        out.cut = true;
        out.text = head + std::string(kEllipsis);
    }
    fit_ = FitMemo{version(), &measurer(), measurer().generation(), box, out};
    return out;
}

}  // namespace quorva::ui
