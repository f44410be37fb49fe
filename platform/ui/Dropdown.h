#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class Text;

// A choice among option labels; the caption shows the chosen one. A change of the chosen index
// is announced.
class Dropdown final : public Selectable {
  public:
    Dropdown() = default;
    Dropdown(const Dropdown& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Dropdown>(*this);
    }

    Signal<int> onValueChanged;
    WiredCalls wired;

    const std::vector<std::string>& options() const { return options_; }
    int value() const { return value_; }
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // Empties the list; the choice goes back to the first position without an announcement.
    void clearOptions();
    void addOptions(const std::vector<std::string>& labels);
    void insertOption(int index, std::string label);
    void removeOption(int index);
    int optionCount() const { return static_cast<int>(options_.size()); }

    void setCaption(Text* caption);
    // Shows the chosen option in the caption.
    void refreshShownValue();
    void remapReferences(const engine::CloneMap& map) override;

  private:
    int clamp(int index) const;

    std::vector<std::string> options_;
    int value_ = 0;
    engine::Ref<Text> caption_;
};

}  // namespace quorva::ui
