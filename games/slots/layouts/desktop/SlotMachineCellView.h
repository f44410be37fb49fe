/*
 * Declares a list row that is cloned from a template and then filled through SetData. The texts
 * are references that must be remapped in a clone, while the callback and the machine are set anew
 * for each row.
 */
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// One row of the desktop machine list in plain text (server texts escaped);
// a button on the row hands the row's machine on.
class SlotMachineCellView final : public engine::Cloneable<SlotMachineCellView> {
  public:
    using Clicked = std::function<void(const protocol::slots::MachineItem&)>;

    void SetData(const protocol::slots::MachineItem& machineItem);

    // Points a clone's references at its own texts; without this it would write into the
    // template's. A new text field must be added to this list as well.
    void remapReferences(const engine::CloneMap& map) override {
        for (auto* text : {&MachineIdText, &PlayerText, &SpinCountText, &BonusCountText, &TH5Text,
                           &TH6Text, &TH7Text, &TH8Text, &TH9Text}) {
            *text = map.map(*text);
        }
    }

    engine::NotCopied<Clicked> CellMachineClicked;
    engine::Ref<ui::Text> MachineIdText;
    engine::Ref<ui::Text> PlayerText;
    engine::Ref<ui::Text> SpinCountText;
    engine::Ref<ui::Text> BonusCountText;
    engine::Ref<ui::Text> TH5Text;
    engine::Ref<ui::Text> TH6Text;
    engine::Ref<ui::Text> TH7Text;
    engine::Ref<ui::Text> TH8Text;
    engine::Ref<ui::Text> TH9Text;
    // Empty until the first SetData, and a press does nothing while it is empty.
    engine::NotCopied<std::optional<protocol::slots::MachineItem>> MachineItem;
};

}  // namespace quorva::games::slots
