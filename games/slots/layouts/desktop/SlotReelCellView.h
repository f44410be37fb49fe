/*
 * Declares the reel cell, which holds a copy of its item and one text.
 */
#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// One text cell of a desktop reel: "Seven (12)".
class SlotReelCellView final : public engine::Cloneable<SlotReelCellView> {
  public:
    void SetData(const protocol::slots::ReelItem& data);
    // Without the remap a cloned cell would write into the template's text.
    void remapReferences(const engine::CloneMap& map) override { testText = map.map(testText); }

    protocol::slots::ReelItem ReelItem;
    engine::Ref<ui::Text> testText;
};

}  // namespace quorva::games::slots
