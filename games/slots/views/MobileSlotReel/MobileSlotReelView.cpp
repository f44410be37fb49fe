/*
 * Routes calls by reel number to five controllers and lays one win at a time over them. The
 * visible window links the two jobs: the first entry of a reel gives the stop to land on, and the
 * entries' URLs name the win animations. ShowWinItem hides the tiles under its animations and
 * remembers them in CellAtWinPos, from which the next win or HideWin brings them back.
 */
#include "games/slots/views/MobileSlotReel/MobileSlotReelView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

int firstStop(const SharedReelList& list) {
    // Zero stands for no known stop; Init turns it into 1.
    return list && !list->empty() ? list->front().StopNum : 0;
}

}  // namespace

ReelController* MobileSlotReelView::Reel(int index) const {
    switch (index) {
        case 1:
            return R1.get();
        case 2:
            return R2.get();
        case 3:
            return R3.get();
        case 4:
            return R4.get();
        default:
            // GetReelVisibleItem sends out-of-range numbers to reel 5 too, so a controller and its
            // window always match: 0 and 9 both mean reel 5.
            return R5.get();
    }
}

void MobileSlotReelView::Init() {
    if (winVO && winVO->BlackBG) {
        winVO->BlackBG->setActive(false);
    }
    static const std::vector<protocol::slots::ReelItem> none;
    for (int n = 1; n <= 5; ++n) {
        ReelController* reel = Reel(n);
        if (reel == nullptr) {
            continue;
        }
        const auto& strip = reelModel.get() ? reelModel.get()->ReelList(n) : none;
        const int stop = firstStop(reelVisibleItem.Reel(n));
        // Stops count from 1 and StopReel refuses 0, so a reel without a window lands on the start
        // of its strip.
        reel->Init(strip, stop > 0 ? stop : 1);
    }
    log::info("ModernSlotReelView :: Init");
}

void MobileSlotReelView::SetReelStart() {
    for (int n = 1; n <= 5; ++n) {
        if (ReelController* reel = Reel(n)) {
            reel->SetReelStart();
        }
    }
}

const SharedReelList& MobileSlotReelView::GetReelVisibleItem(int index) const {
    return reelVisibleItem.Reel(index >= 1 && index <= 4 ? index : 5);
}

void MobileSlotReelView::StopRollAtReel(int reelIndex, bool anim) {
    ReelController* reel = Reel(reelIndex);
    const auto& window = GetReelVisibleItem(reelIndex);
    if (reel == nullptr) {
        return;
    }
    // A full window has three rows, and its front entry is the top one, whose stop number is used
    // below.
    if (!window || window->size() < 3) {
        log::warning("MobileSlotReelView:: reel " + std::to_string(reelIndex) +
                     " has no full window; it stays where it is");
        return;
    }
    reel->StopReel(window->front().StopNum, anim);
}

// ShowWinItem uses the result as an animation name. It is empty for a missing window, a row out of
// range or an item without a URL.
std::string MobileSlotReelView::GetTileUrl(int reel, int pos) const {
    const auto& window = GetReelVisibleItem(reel);
    if (!window || pos < 0 || pos >= static_cast<int>(window->size())) {
        return {};
    }
    return (*window)[static_cast<std::size_t>(pos)].URL.value_or("");
}

ScrollCellView* MobileSlotReelView::GetTile(int reel, int pos) const {
    ReelController* controller = Reel(reel);
    return controller != nullptr ? controller->GetTileByPosOnReel(pos) : nullptr;
}

void MobileSlotReelView::restoreCells() {
    for (auto& cell : CellAtWinPos) {
        if (cell) {
            cell->ShowImage();
        }
    }
    // Emptied so that the next win does not bring back tiles it never hid.
    CellAtWinPos.clear();
}

void MobileSlotReelView::ShowWinItem(const protocol::slots::WinItem& wItem) {
    // Comes first so wins do not pile up: a tile in both the old and the new win is shown here and
    // hidden again below.
    restoreCells();
    if (!winVO) {
        return;
    }
    if (winVO->BlackBG) {
        winVO->BlackBG->setActive(true);
    }
    winVO->HideAllSkel();
    static const std::vector<protocol::slots::LocItem> noCells;
    const auto& cells = wItem.LocList ? *wItem.LocList : noCells;
    // A match count of 3 with 5 cells and 4 skeletons highlights 3 cells. A count of 0 or less
    // highlights none, though the background is already on.
    const int shown = std::min({wItem.MatchCount, static_cast<int>(cells.size()),
                                static_cast<int>(winVO->listSkel.size())});
    for (int i = 0; i < shown; ++i) {
        const auto& c = cells[static_cast<std::size_t>(i)];
        if (anim::SkeletonGraphic* skel = winVO->GetSkel(i)) {
            skel->initialize(false);
            if (skel->valid()) {
                skel->setAnimation(0, GetTileUrl(c.Reel, c.Pos), true);
            }
            skel->gameObject().setLocalPosition(winVO->GetLocalPos(c.Reel, c.Pos));
        }
        if (ScrollCellView* tile = GetTile(c.Reel, c.Pos)) {
            CellAtWinPos.emplace_back(*tile);
        }
    }
    for (auto& cell : CellAtWinPos) {
        if (cell) {
            // Only the alpha changes, so the tile stays active and GetTile can still find it.
            cell->HideImage();
        }
    }
}

void MobileSlotReelView::HideWin() {
    restoreCells();
    if (!winVO) {
        return;
    }
    if (winVO->BlackBG) {
        winVO->BlackBG->setActive(false);
    }
    winVO->HideAllSkel();
}

}  // namespace quorva::games::slots
