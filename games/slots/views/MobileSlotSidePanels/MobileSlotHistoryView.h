#pragma once

#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/views/MobileSlotSidePanels/HistoryVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Geometry.h"

namespace quorva::games::slots {

// The spin history list: the newest spin on top, at most ten rows (the
// oldest reused), backgrounds alternating white and light blue in writing
// order. Items without their machine id or their machine, spin or player
// record are skipped; server names are escaped.
class MobileSlotHistoryView : public common::CloneableView<MobileSlotHistoryView> {
  public:
    static constexpr std::size_t kRows = 10;
    static constexpr ui::Color kLightBlue{0.77254903f, 0.9098039f, 1.0f, 1.0f};

    void Init();
    void HistoryUpdate();
    void AddNewItem(const protocol::slots::HistoryItem& item);
    std::string BuildHistoryText(const protocol::slots::HistoryItem& item) const;
    static std::string BoldText(const std::string& s) { return "<b>" + s + "</b>"; }

    engine::Ref<HistoryVO> HistoryItemPrefab;
    // The list content; its child order is the rows' order on screen.
    engine::Ref<engine::GameObject> myScroller;
    int Index = 0;

    engine::NotCopied<std::shared_ptr<ISlotHistoryModel>> historyModel;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
};

}  // namespace quorva::games::slots
