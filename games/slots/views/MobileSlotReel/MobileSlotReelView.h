#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "games/slots/views/MobileSlotReel/ReelController.h"
#include "games/slots/views/MobileSlotReel/ScrollCellView.h"
#include "games/slots/views/MobileSlotReel/SlotShowDownVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"

namespace quorva::games::slots {

// The five reels of the phone screen and the win highlight over them. It
// passes calls to its reels and paints one win at a time; it decides no
// outcome: every window it lands on is the server's.
class MobileSlotReelView : public common::CloneableView<MobileSlotReelView> {
  public:
    void Init();
    void StateChange(std::int32_t) {}
    void SetReelStart();
    // Reel 1..4 by index, reel 5 for any other; a missing or short window
    // keeps the reel where it is.
    void StopRollAtReel(int reelIndex, bool anim);
    // Highlights up to the smallest of the win's match count, its cells and
    // the animation objects.
    void ShowWinItem(const protocol::slots::WinItem& wItem);
    void HideWin();
    const SharedReelList& GetReelVisibleItem(int index) const;
    std::string GetTileUrl(int reel, int pos) const;
    ScrollCellView* GetTile(int reel, int pos) const;
    ReelController* Reel(int index) const;

    engine::NotCopied<VisibleReels> reelVisibleItem;
    engine::NotCopied<std::shared_ptr<ISlotReelModel>> reelModel;
    engine::Ref<ReelController> R1;
    engine::Ref<ReelController> R2;
    engine::Ref<ReelController> R3;
    engine::Ref<ReelController> R4;
    engine::Ref<ReelController> R5;
    engine::Ref<SlotShowDownVO> winVO;
    engine::NotCopied<std::vector<engine::Ref<ScrollCellView>>> CellAtWinPos;

  private:
    void restoreCells();
};

}  // namespace quorva::games::slots
