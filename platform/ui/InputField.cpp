/*
 * Ties an editable text to its label: entry_ holds the text and the focus, and show() puts the
 * part that fits into the label and toggles the placeholder. Selection drives focus, gained in
 * onSelect and given up in onDeselect. Each frame the field refits the label if its rectangle
 * changed, times the caret and moves a shaking label.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

// Room kept after the text for the caret.
constexpr float kCaretRoom = 3;
constexpr float kShakePixels = 6;
constexpr float kShakeHertz = 12;

std::vector<std::size_t> codePointStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    return starts;
}

}  // namespace

InputField::InputField() {
    listen();
}

// The listeners on entry_ capture this, so copied ones would act on the original field; its
// settings are carried over singly and listen() adds the copy's own. text_ and placeholder_ are
// the original's references until remapReferences runs.
InputField::InputField(const InputField& other)
    : Selectable(other),
      wiredValueChanged(other.wiredValueChanged),
      wiredEndEdit(other.wiredEndEdit),
      wiredSubmit(other.wiredSubmit),
      text_(other.text_),
      placeholder_(other.placeholder_),
      hideMobileInput_(other.hideMobileInput_) {
    entry_.setContentType(other.entry_.contentType());
    entry_.setCharacterLimit(other.entry_.characterLimit());
    entry_.setMultiLine(other.entry_.multiLine());
    entry_.setTextWithoutNotify(other.entry_.text());
    listen();
}

void InputField::listen() {
    // blink_ returns to 0 so the caret is visible right after a change, and the label is updated
    // before the wired listeners hear of it.
    entry_.valueChanged.add([this](const std::string& t) {
        blink_ = 0;
        show();
        wiredValueChanged.invoke(t);
    });
    entry_.endEdit.add([this](const std::string& t) { wiredEndEdit.invoke(t); });
    entry_.submit.add([this](const std::string& t) { wiredSubmit.invoke(t); });
    entry_.limitReached.add([this] {
        Text* t = text_.get();
        if (t == nullptr) {
            return;
        }
        // The resting position is read when no shake is running; taken mid-shake it would include
        // the offset, and the label would settle off its place.
        if (shake_ <= 0) {
            shakeHome_ = RectTransform::of(t->gameObject()).anchoredPosition();
        }
        shake_ = kShakeSeconds;
    });
}

std::string InputField::fitting() const {
    std::string whole = entry_.shownText();
    // Through a const pointer style() picks the overload that leaves the version alone; the other
    // would mark the label changed at each measure.
    const Text* t = text_.get();
    if (t == nullptr || !entry_.focused() || entry_.multiLine() || whole.empty()) {
        return whole;
    }
    const auto* r = t->gameObject().getComponent<RectTransform>();
    const float room = r != nullptr ? r->width() - kCaretRoom : 0;
    if (room <= 0) {
        return whole;
    }
    const auto fits = [&](std::string_view part) {
        return t->measurer().measure(part, t->style(), kNoWrap).x <= room;
    };
    if (fits(whole)) {
        return whole;
    }
    // The fewest code points dropped from the front for the rest to fit; the last one stays.
    const auto starts = codePointStarts(whole);
    // The whole does not fit, so the search starts by dropping one. With five code points of which
    // the last three fit, mid = 2 fits, mid = 1 does not, and lo ends at 2. A lone code point
    // leaves lo at 1, which the min below brings back to 0.
    std::size_t lo = 1, hi = starts.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (fits(std::string_view(whole).substr(starts[mid]))) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return whole.substr(starts[std::min(lo, starts.size() - 1)]);
}

void InputField::show() {
    shown_ = fitting();
    if (Text* t = text_.get()) {
        // With mark-up off, typed tags appear as plain characters.
        t->setRichText(false);
        t->setText(shown_);
        if (const auto* r = t->gameObject().getComponent<RectTransform>()) {
            shownBox_ = {r->width(), r->height()};
        }
    }
    if (engine::GameObject* p = placeholder_.get()) {
        p->setActive(entry_.text().empty());
    }
}

void InputField::setTextComponent(Text* t) {
    text_ = t;
    show();
}

void InputField::setPlaceholder(engine::GameObject* p) {
    placeholder_ = p;
    show();
}

void InputField::activate() {
    if (!isInteractable()) {
        return;
    }
    // Selecting leads to onSelect, which focuses and shows; the calls after this block do the same
    // where there is no event system.
    if (EventSystem* es = EventSystem::current()) {
        es->setSelected(&gameObject());
    }
    entry_.focus();
    show();
}

void InputField::onPointerClick(const PointerEventData&) {
    activate();
}

void InputField::onSelect() {
    blink_ = 0;
    entry_.focus();
    show();
}

bool InputField::caretVisible() const {
    return entry_.focused() && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::onUpdate() {
    const engine::Scene* s = scene();
    const float dt = s != nullptr ? s->clock().unscaledDeltaTime() : 0;
    if (entry_.focused()) {
        blink_ += dt;
        // The rectangle may have been laid out since: fit the text to it again.
        const Text* t = text_.get();
        const auto* r = t != nullptr ? t->gameObject().getComponent<RectTransform>() : nullptr;
        if (r != nullptr && (Vec2{r->width(), r->height()} != shownBox_)) {
            show();
        }
        if (engine::Scene* awake = scene()) {
            // The caret shows or hides next then.
            constexpr double half = kBlinkPeriod / 2;
            // If half were 0.5 and blink_ 0.7, the remainder would be 0.2 and the wake asked for
            // within 0.3.
            awake->wakeWithin(half - std::fmod(static_cast<double>(blink_), half));
        }
    }
    shakeStep(dt);
}

float InputField::shakeOffset() const {
    if (shake_ <= 0) {
        return 0;
    }
    // The swing fades in a straight line, so halfway through it reaches at most 3 pixels. elapsed
    // starts at 0, where the sine is 0, and the label leaves its place without a jump.
    constexpr float kTurn = 6.2831853F;
    const float elapsed = kShakeSeconds - shake_;
    return kShakePixels * (shake_ / kShakeSeconds) * std::sin(elapsed * kShakeHertz * kTurn);
}

void InputField::shakeStep(float dt) {
    if (shake_ <= 0) {
        return;
    }
    // Stopping at exactly 0 makes shakeOffset return 0 on the last step, which puts the label back
    // on shakeHome_.
    shake_ = std::max(0.0F, shake_ - dt);
    if (Text* t = text_.get()) {
        RectTransform::of(t->gameObject())
            .setAnchoredPosition({shakeHome_.x + shakeOffset(), shakeHome_.y});
    }
}

void InputField::onDeselect() {
    // Blur comes before show: without focus fitting() gives the whole text, while showing first
    // would keep the shortened tail.
    entry_.blur();
    show();
}

void InputField::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wiredValueChanged.remap(map);
    wiredEndEdit.remap(map);
    wiredSubmit.remap(map);
    text_ = map.map(text_);
    placeholder_ = map.map(placeholder_);
}

}  // namespace quorva::ui
