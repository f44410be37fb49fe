/*
 * Declares the panel as its own data source for the scroller, with three event keys as its way out
 * to the mediator. The mediator fills the list and model pointers first and then calls Init, which
 * creates the tweener and resets the closing flag. After that onUpdate drives the slides, and list
 * updates reload the rows.
 */
#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineCellView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"

namespace quorva::games::slots {

// The phone machine list: slides in over the room's bottom bar, shows a
// cover until the room's machines arrive, one row of 180 per machine. A pick
// is taken while watching or in states 0 to 2; closing slides the panel out
// once, however often it is pressed.
class MobileSlotMachineListView : public common::CloneableView<MobileSlotMachineListView>,
                                  public ui::ScrollerDataSource {
  public:
    // Sent after the closing slide when there is one, so a listener can remove the view straight
    // away.
    static constexpr ioc::Key<> CLOSE_BUTTON_CLICK{"close_button_click"};
    static constexpr ioc::Key<protocol::slots::MachineItem> JOIN_SLOT_MACHINE_CLICK{
        "join_slot_machine_click"};
    // Carries false from Init and true on an accepted pick or the first close.
    static constexpr ioc::Key<bool> SHOW_ROOM_BOTTOM{"show_room_botton"};
    static constexpr float kRowSize = 180;
    // Used for opening and closing alike; it is also how long the close event is held back.
    static constexpr double kSlideSeconds = 0.5;

    // Reads slotModel for the title at once, so a model set later does not change the text.
    void Init();
    void CellMachineClicked(const protocol::slots::MachineItem& machineItem);
    void MachineListUpdate(const std::shared_ptr<slots::MachineList>& machineList);
    void BtnCloseOnClick();

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    void onUpdate() override;

    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<MobileSlotMachineCellView> SlotMachineCellViewPrefab;
    engine::Ref<engine::GameObject> Machine;
    engine::Ref<engine::GameObject> OpenPos;
    engine::Ref<engine::GameObject> ClosePos;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Text> TxtMachineID;
    ui::SpritePtr SpriteOn;
    engine::Ref<engine::GameObject> Cover;

    // This pointer and the three models below are set by the mediator and may be null: no list
    // means no rows, and no sound model means silent clicks.
    engine::NotCopied<std::shared_ptr<slots::MachineList>> MachineList;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<ISlotStateModel>> stateModel;
    // Cleared by Init and set by the first close, which makes later presses do nothing.
    bool isClose = false;

  private:
    void click();
    // Empty until Init. Its callbacks capture this, so it must not be updated once the view is
    // gone.
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
