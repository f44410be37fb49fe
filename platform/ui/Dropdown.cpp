#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/ui/Graphic.h"

namespace quorva::ui {

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      wired(other.wired),
      options_(other.options_),
      value_(other.value_),
      caption_(other.caption_) {}

int Dropdown::clamp(int index) const {
    return options_.empty() ? 0 : std::clamp(index, 0, optionCount() - 1);
}

void Dropdown::setValue(int index) {
    const int next = clamp(index);
    if (next == value_) {
        refreshShownValue();
        return;
    }
    value_ = next;
    refreshShownValue();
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
    const int at = std::clamp(index, 0, optionCount());
    options_.insert(options_.begin() + at, std::move(label));
    refreshShownValue();
}

void Dropdown::removeOption(int index) {
    if (index < 0 || index >= optionCount()) {
        return;
    }
    options_.erase(options_.begin() + index);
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
    caption_ = map.map(caption_);
}

}  // namespace quorva::ui
