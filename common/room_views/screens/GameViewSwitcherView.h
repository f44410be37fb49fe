#pragma once

#include <cstdint>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/views/IViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

// The room's view variants as a recycling list of cells 500 units long, one
// per variant in the order given (the active one unmarked). A press on a
// cell's button raises CLICK_CHANGE_EVENT with its variant; the close button
// and the dimmed background raise CLICK_CLOSE_EVENT.
class GameViewSwitcherView : public CloneableView<GameViewSwitcherView>,
                             public ui::ScrollerDataSource {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<protocol::ViewItem> CLICK_CHANGE_EVENT{"CLICK_CHANGE_EVENT"};
    static constexpr float kCellSize = 500;

    void init();
    void ViewCellClicked(const protocol::ViewItem& viewItem);

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::NotCopied<std::vector<ViewItemPtr>> Views;
    engine::NotCopied<const ui::SpriteSource*> builtinPictures = nullptr;
    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<engine::GameObject> GameViewCellViewPrefab;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Button> closeBgButton;  // optional

  private:
    void onClose();
};

}  // namespace quorva::common
