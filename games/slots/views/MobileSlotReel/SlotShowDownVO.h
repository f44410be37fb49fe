#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace quorva::games::slots {

// The win-highlight layer over the reels: a dimming layer, the fifteen cell
// anchors (row by row) and the win animation objects.
class SlotShowDownVO final : public engine::Cloneable<SlotShowDownVO> {
  public:
    void onCreate() override;
    void remapReferences(const engine::CloneMap& map) override;

    // Every animation back to "0", looping, and inactive.
    void HideAllSkel();
    // listSkel[index], made active; none past the list.
    anim::SkeletonGraphic* GetSkel(int index);
    // The local position of the anchor of reel 1..5, row 0..2; the origin for
    // a cell outside the grid.
    engine::Vector3 GetLocalPos(int reel, int pos) const;
    // Gives every animation the data (made once by the reel mediator).
    void SetSkeletonData(const std::shared_ptr<const anim::SkeletonData>& data);

    engine::Ref<engine::GameObject> BlackBG;
    std::vector<engine::Ref<engine::GameObject>> WinPosList;
    std::array<std::array<engine::Ref<engine::GameObject>, 3>, 5> WinPosTrans{};
    std::vector<engine::Ref<anim::SkeletonGraphic>> listSkel;

  private:
    void fillGrid();
};

}  // namespace quorva::games::slots
