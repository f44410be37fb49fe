/*
 * Builds and tears down the pop-up list of a choice control and keeps the chosen index, the option
 * labels and the caption in step. A click goes to show(), which creates the blocker and the rows
 * afresh; a row's click goes through choose() to setValue(), the path that announces a change.
 * value_ stays a valid position in options_, or 0 when there are none, because edits that could
 * break this clamp or reset it. list_ doubles as the open flag, so show() sets it and hide()
 * clears it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

constexpr float kLabelPadding = 10;
constexpr int kDefaultFontSize = 14;
const Color kListColor{1, 1, 1, 1};
const Color kChosenColor{197 / 255.0F, 232 / 255.0F, 1, 1};
const Color kLabelColor{0.1F, 0.1F, 0.1F, 1};

// The outermost canvas above the element (the pop-up goes on top of it), else its root.
engine::GameObject& popupParent(engine::GameObject& o) {
    engine::GameObject* top = &o;
    for (engine::GameObject* at = &o; at != nullptr; at = at->parent()) {
        if (at->getComponent<Canvas>() != nullptr || at->parent() == nullptr) {
            top = at;
        }
    }
    return *top;
}

// Places an element by its pivot at a point of its parent's own space (origin at the parent's
// pivot).
void place(engine::GameObject& o, Vec2 parentPivot, Vec2 pivot, Vec2 at, Vec2 size) {
    Anchoring a;
    a.anchorMin = a.anchorMax = parentPivot;
    a.pivot = pivot;
    a.anchoredPosition = at;
    a.sizeDelta = size;
    RectTransform::of(o).setAnchoring(a);
}

// Anchors the element to two opposite corners of its parent, so the offsets act as insets: {10, 0}
// and {-10, 0} leave 10 units free at the left and right.
void stretch(engine::GameObject& o, Vec2 offsetMin, Vec2 offsetMax) {
    Anchoring a;
    a.anchorMin = {0, 0};
    a.anchorMax = {1, 1};
    RectTransform& r = RectTransform::of(o);
    r.setAnchoring(a);
    r.setOffsetMin(offsetMin);
    r.setOffsetMax(offsetMax);
}

}  // namespace

// The copy starts closed and without onValueChanged listeners. Were list_ and blocker_ copied too,
// hiding the copy would destroy the pop-up of the original.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      wired(other.wired),
      options_(other.options_),
      value_(other.value_),
      caption_(other.caption_) {}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) {
        return;
    }
    if (isShown()) {
        hide();
    } else {
        show();
    }
}

void Dropdown::show() {
    if (isShown() || !gameObject().activeInHierarchy()) {
        return;
    }
    const auto* own = gameObject().getComponent<RectTransform>();
    engine::GameObject& parent = popupParent(gameObject());
    auto* parentRect = parent.getComponent<RectTransform>();
    if (own == nullptr || parentRect == nullptr || &parent == &gameObject()) {
        return;
    }
    // The control's corners in the parent's own space.
    const Rect r = own->rect();
    // The control and the pop-up's parent have separate local spaces, so the corners travel
    // through screen space. Either conversion can fail, and then nothing opens.
    const auto low = parentRect->screenToLocal(own->localToScreen(r.min()));
    const auto high = parentRect->screenToLocal(own->localToScreen(r.max()));
    if (!low || !high) {
        return;
    }
    engine::Scene& scene = *gameObject().scene();
    const Rect room = parentRect->rect();
    const Vec2 rowSize{high->x - low->x, high->y - low->y};
    const float listHeight = rowSize.y * static_cast<float>(optionCount());

    // Created before the list, so that the list is the later sibling and hit testing, which tries
    // later children first, reaches the rows before the blocker.
    engine::GameObject& blocker = scene.createObject("DropdownBlocker", &parent);
    stretch(blocker, {0, 0}, {0, 0});
    blocker.addComponent<Image>().setColor({0, 0, 0, 0});
    // The handlers hold a Ref instead of a bare this, as the control may be gone by the time a
    // click arrives.
    const engine::Ref<Dropdown> self(this);
    blocker.addComponent<PointerEvents>().click.add([self](const PointerEventData&) {
        if (Dropdown* d = self.get()) {
            d->hide();
        }
    });

    engine::GameObject& list = scene.createObject("DropdownList", &parent);
    // Y grows upwards. With the control's lower edge at -100, five rows of 30 and the room
    // starting at -300, the list ends at -250 and fits below; from -200 it would end at -350, so
    // it opens above.
    const bool below = low->y - listHeight >= room.y;
    // Below, the list hangs by its top edge from the control's lower edge; above, it stands with
    // its bottom edge on the control's upper edge.
    place(list, parentRect->pivot(), {0, below ? 1.0F : 0.0F}, {low->x, below ? low->y : high->y},
          {rowSize.x, listHeight});
    list.addComponent<Image>().setColor(kListColor);
    const int fontSize = caption_ ? caption_->fontSize() : kDefaultFontSize;
    for (int i = 0; i < optionCount(); ++i) {
        engine::GameObject& row = scene.createObject("Option" + std::to_string(i), &list);
        Anchoring a;
        a.anchorMin = a.anchorMax = {0, 1};
        a.pivot = {0, 1};
        // Rows are stacked down from the list's top left corner: with rows 30 high, row 2 sits at
        // -60.
        a.anchoredPosition = {0, -rowSize.y * static_cast<float>(i)};
        a.sizeDelta = rowSize;
        RectTransform::of(row).setAnchoring(a);
        row.addComponent<Image>().setColor(i == value_ ? kChosenColor : kListColor);
        // The row keeps the index it had when the list opened; setValue() clamps it if the options
        // have shrunk since.
        row.addComponent<Button>().onClick.add([self, i] {
            if (Dropdown* d = self.get()) {
                d->choose(i);
            }
        });
        engine::GameObject& label = scene.createObject("Label", &row);
        stretch(label, {kLabelPadding, 0}, {-kLabelPadding, 0});
        Text& text = label.addComponent<Text>();
        text.setRichText(false);
        text.setText(options_[static_cast<std::size_t>(i)]);
        text.setFontSize(fontSize);
        text.setColor(kLabelColor);
        text.setAlignment(TextAlignment::MiddleLeft);
        text.setWrap(false);
        text.setRaycastTarget(false);
    }
    blocker_ = &blocker;
    list_ = &list;
}

void Dropdown::hide() {
    for (engine::Ref<engine::GameObject>* part : {&list_, &blocker_}) {
        if (engine::GameObject* o = part->get()) {
            // Switching it off takes it out of hit testing at once, whenever the destruction
            // itself takes effect.
            o->setActive(false);
            if (o->scene() != nullptr) {
                o->scene()->destroy(*o);
            }
        }
        *part = nullptr;
    }
}

void Dropdown::choose(int index) {
    // Closes first, so listeners told of the new value find the list already closed.
    hide();
    setValue(index);
}

int Dropdown::clamp(int index) const {
    // The empty case is needed because std::clamp is undefined when its upper bound, here -1, is
    // below the lower one.
    return options_.empty() ? 0 : std::clamp(index, 0, optionCount() - 1);
}

void Dropdown::setValue(int index) {
    const int next = clamp(index);
    // Choosing the current index again announces nothing. With three options, setValue(7) means 2,
    // so it is silent if 2 is already chosen.
    if (next == value_) {
        refreshShownValue();
        return;
    }
    value_ = next;
    refreshShownValue();
    // value_ is read again for the second announcement, so if a wired call sets another value,
    // onValueChanged listeners get the newer one.
    wired.invoke(value_);
    onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clamp(index);
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& labels) {
    options_.insert(options_.end(), labels.begin(), labels.end());
    refreshShownValue();
}

void Dropdown::insertOption(int index, std::string label) {
    // An index equal to the count is allowed and appends.
    const int at = std::clamp(index, 0, optionCount());
    options_.insert(options_.begin() + at, std::move(label));
    refreshShownValue();
}

void Dropdown::removeOption(int index) {
    if (index < 0 || index >= optionCount()) {
        return;
    }
    options_.erase(options_.begin() + index);
    // Removing the last of three options while it is chosen moves the choice from 2 to 1, without
    // an announcement.
    value_ = clamp(value_);
    refreshShownValue();
}

void Dropdown::setCaption(Text* caption) {
    caption_ = caption;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* c = caption_.get()) {
        c->setText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
    }
}

void Dropdown::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wired.remap(map);
    // blocker_ and list_ need no remapping, since a copy starts without them.
    caption_ = map.map(caption_);
}

}  // namespace quorva::ui
