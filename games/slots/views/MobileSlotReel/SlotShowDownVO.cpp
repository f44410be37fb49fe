/*
 * Keeps the pieces laid over the reels for a win: a pool of skeletons and a grid of anchors. The
 * grid is built from a flat list on creation and again after cloning. To show a win, a caller
 * hides the whole pool, takes skeletons one by one with GetSkel and places them with GetLocalPos.
 */
#include "games/slots/views/MobileSlotReel/SlotShowDownVO.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::slots {

void SlotShowDownVO::onCreate() {
    fillGrid();
}

void SlotShowDownVO::fillGrid() {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t reel = 0; reel < 5; ++reel) {
            // The flat list runs row by row, five reels to a row: entry 7 is row 1, reel 2, both
            // from zero. A short list leaves the remaining anchors empty.
            const std::size_t i = row * 5 + reel;
            WinPosTrans[reel][row] =
                i < WinPosList.size() ? WinPosList[i] : engine::Ref<engine::GameObject>();
        }
    }
}

void SlotShowDownVO::remapReferences(const engine::CloneMap& map) {
    BlackBG = map.map(BlackBG);
    for (auto& a : WinPosList) {
        a = map.map(a);
    }
    for (auto& s : listSkel) {
        s = map.map(s);
    }
    // The grid holds its own copies of the references, so without this it would still point at the
    // source's anchors.
    fillGrid();
}

void SlotShowDownVO::SetSkeletonData(const std::shared_ptr<const anim::SkeletonData>& data) {
    for (auto& s : listSkel) {
        if (s) {
            s->setSkeletonData(data);
            // True asks for a rebuild with the new data, even if the skeleton was already
            // initialized.
            s->initialize(true);
        }
    }
}

void SlotShowDownVO::HideAllSkel() {
    for (auto& s : listSkel) {
        if (!s) {
            continue;
        }
        s->initialize(false);
        if (s->valid()) {
            s->setAnimation(0, "0", true);
        }
        s->gameObject().setActive(false);
    }
}

anim::SkeletonGraphic* SlotShowDownVO::GetSkel(int index) {
    if (index < 0 || index >= static_cast<int>(listSkel.size()) || !listSkel[index]) {
        return nullptr;
    }
    auto* s = listSkel[static_cast<std::size_t>(index)].get();
    // Undoes HideAllSkel for this one object, so asking for a skeleton also makes it visible.
    s->gameObject().setActive(true);
    return s;
}

engine::Vector3 SlotShowDownVO::GetLocalPos(int reel, int pos) const {
    // Reels count from 1 and rows from 0: reel 3, row 2 reads WinPosTrans[2][2]. Anything outside
    // gives the origin, as an unset anchor does.
    if (reel < 1 || reel > 5 || pos < 0 || pos > 2) {
        return {};
    }
    const auto& anchor =
        WinPosTrans[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(pos)];
    return anchor ? anchor->localPosition() : engine::Vector3{};
}

}  // namespace quorva::games::slots
