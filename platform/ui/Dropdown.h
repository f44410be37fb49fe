#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::ui {

class Text;

// A choice among option labels; the caption shows the chosen one. A change of the chosen index
// is announced. A click opens the pop-up list on top of the canvas: "DropdownList" with one row
// "Option<i>" per option below the control (above it when there is no room below), and under it
// "DropdownBlocker" over the whole canvas. Clicking a row chooses that option and closes the
// list; clicking anywhere else only closes it.
class Dropdown final : public Selectable, public PointerClickHandler {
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

    void show();
    void hide();
    bool isShown() const { return list_.get() != nullptr; }
    // The open list, or none.
    engine::GameObject* list() const { return list_.get(); }

    void onPointerClick(const PointerEventData& e) override;
    void onDisable() override { hide(); }
    void onDestroy() override { hide(); }

    void setCaption(Text* caption);
    // Shows the chosen option in the caption.
    void refreshShownValue();
    void remapReferences(const engine::CloneMap& map) override;

  private:
    int clamp(int index) const;
    void choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    engine::Ref<Text> caption_;
    engine::Ref<engine::GameObject> blocker_;
    engine::Ref<engine::GameObject> list_;
};

}  // namespace quorva::ui
