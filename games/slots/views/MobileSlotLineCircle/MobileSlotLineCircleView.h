#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "games/slots/models/SlotLineModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The pay-line layer: the numbered line buttons and the drawing of one line
// across the reels (a start marker, then four segments 0.1 s apart). At most
// one line is drawn at a time; a press only draws.
class MobileSlotLineCircleView : public common::CloneableView<MobileSlotLineCircleView> {
  public:
    void init();
    void ShowLineCircle(int index);
    void HideLineCircle();
    void ShowDot(int index);
    void HideDot();
    // The segment animation joining two rows; none outside rows 0 to 2.
    const std::string* SegmentName(int left, int right) const;
    // Gives the four segments their data (made once by the mediator).
    void SetSkeletonData(const std::shared_ptr<const anim::SkeletonData>& data);

    std::vector<engine::Ref<ui::Button>> ListBtnLine;
    engine::Ref<engine::GameObject> Dot_0;
    engine::Ref<engine::GameObject> Dot_1;
    engine::Ref<engine::GameObject> Dot_2;
    engine::Ref<anim::SkeletonGraphic> Line_1_2;
    engine::Ref<anim::SkeletonGraphic> Line_2_3;
    engine::Ref<anim::SkeletonGraphic> Line_3_4;
    engine::Ref<anim::SkeletonGraphic> Line_4_5;
    ui::Color ColorRed{1, 0.2f, 0.2f, 1};
    ui::Color ColorWhite{1, 1, 1, 1};
    engine::NotCopied<std::map<int, std::string>> SkelStateDict;
    engine::NotCopied<std::shared_ptr<ISlotLineModel>> slotLineModel;
    engine::Ref<ui::Text> lastText;

  private:
    engine::Routine draw(std::array<int, 5> rows);
    void play(engine::Ref<anim::SkeletonGraphic>& segment, int left, int right);

    engine::RoutineHandle iE;
};

}  // namespace quorva::games::slots
