#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Sprite.h"
#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

class ScrollCellView;

// One reel: a looping list over its strip's sprites, three cells high. It
// rolls downward at `speed` while `Roll`, and a stop jumps the list so the
// stop number sits in the top row, with a short dip. It holds no timer but
// its alignment one second after each strip load and the window-size check.
class ReelController final : public engine::Cloneable<ReelController>,
                             public ui::ScrollerDataSource {
  public:
    enum class ReelState { Roll = 0, Stop = 1 };

    ReelController() = default;
    ReelController(const ReelController& other);

    // Loads a strip (sprites looked up once) and lands on stopNum 1 s later.
    void Init(const std::vector<protocol::slots::ReelItem>& reel, int stopNum);
    void SetReelStart();
    // A stop number beyond the strip is taken modulo its length; one of 0 or
    // less is refused and logged.
    void StopReel(int stopNum, bool isAnim);
    // The cell shown in row pos, or none when that cell is not alive.
    ScrollCellView* GetTileByPosOnReel(int pos) const;
    // Runs the window-size check once (the repeating call runs it every 1 s).
    void CheckWindowSize();

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

    ReelState reelState = ReelState::Stop;
    float speed = 200;
    std::vector<ui::SpritePtr> _data;
    engine::Ref<ui::Scroller> ReelScroller;
    engine::Ref<engine::GameObject> cellViewPrefab;
    engine::Ref<engine::GameObject> Cover;
    float _height = 0;
    int _stopNum = 0;
    ui::RectTransform* _Content = nullptr;
    ui::Vec2 resolution{0, 0};

  private:
    engine::Routine alignLater(int stopNum);
    void jumpTo(int index);
    ui::Vec2 screenSize() const;
    float ownHeight() const;

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
    engine::RoutineHandle check_;
};

}  // namespace quorva::games::slots
