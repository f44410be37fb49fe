/*
 * Joins the slot screen's view to the game's models and events. The models fetched in inject are
 * handed on by onRegister, which then subscribes to the dispatcher and starts the view. From there
 * control runs both ways: game events call straight into the view, and the view answers through
 * ActionView with an action name and a std::any payload, which OnAction turns into dispatched
 * events. The view must have its models, its action callback and its skeletons before init runs,
 * because init already reads and uses them.
 */
#include "games/slots/views/MobileSlotGame/MobileSlotGameMediator.h"

#include <functional>
#include <map>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "games/slots/views/MobileSlotReel/SlotSkeletons.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"
#include "protocol/slots/SlotKeys.h"

namespace quorva::games::slots {
namespace {

using V = MobileSlotGameView;
using protocol::SlotStateCode;

}  // namespace

void MobileSlotGameMediator::inject(ioc::Injector& injector) {
    slotModel = injector.tryGet<ISlotModel>();
    slotUserModel = injector.tryGet<ISlotUserModel>();
    slotStateModel = injector.tryGet<ISlotStateModel>();
    slotBonusModel = injector.tryGet<ISlotBonusModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
}

// The early stop is limited to the two show states, the same ones in which the view's StateChange
// calls UpdateReels. Both the outside stop event and the view's own stop go through this check.
bool MobileSlotGameMediator::stopAllowed() const {
    const auto s = slotStateModel ? slotStateModel->GameState() : 0;
    return s == static_cast<std::int32_t>(SlotStateCode::state_show) ||
           s == static_cast<std::int32_t>(SlotStateCode::state_bonus_show);
}

void MobileSlotGameMediator::onRegister() {
    auto& v = view();
    v.slotModel = slotModel;
    v.slotUserModel = slotUserModel;
    v.slotStateModel = slotStateModel;
    v.slotBonusModel = slotBonusModel;
    v.soundModel = soundModel;
    // Set before init, because init raises prefab and room actions and the view drops any action
    // raised while this is empty.
    v.ActionView = [this](std::string_view action, const std::any& data) {
        OnAction(action, data);
    };

    auto& d = dispatcher();
    listen(d, SlotEvent::STATE_CHANGE, [this](const std::int32_t& state) {
        log::info("MobileSlotGameMediator:: state " + std::to_string(state));
        view().StateChange(state);
    });
    listen(d, SlotEvent::START_FREE_SPIN, [this] { view().BtnSpinOnClick(); });
    listen(d, ioc::EventKeyView(SlotUserModel::UPDATE_CREDIT), [this] {
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_BUYIN), false, 0);
        }
        // True selects the bool overload and marks the change as no win: the shown credit is
        // brought up to date without the win sound or the gain display.
        view().UpdateBalance(true);
    });
    listen(d, SlotEvent::USER_STOP_SPIN, [this] {
        if (stopAllowed()) {
            view().UserStopSpin();
        }
    });
    listen(d, ioc::EventKeyView(SlotModel::UPDATE_SPIN_ITEM), [this] { view().UpdateSpinItem(); });
    listen(d, SlotEvent::SPIN_FAIL, [this](const SlotRefusal&) { view().SpinFail(); });
    // This one listens on the view's own dispatcher; a permitted stop is sent on to the shared
    // dispatcher as the SpinStop operation.
    listen(v.viewDispatcher(), MobileSlotGameView::SPIN_STOP_EVENT, [this] {
        if (stopAllowed()) {
            log::info("MobileSlotGameMediator:: early stop");
            dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::SpinStop));
        }
    });

    // Must come before init: for a spectator who enters during a spin, init ends in StartSpin,
    // which already plays the "spin" animation.
    v.SetSkeletons(LoadSlotSkeleton(spineModel.get(), "slot_spin"),
                   LoadSlotSkeleton(spineModel.get(), "slot_bigwin"));
    v.init();
    prefab(true, std::string(common::GameViewModel::MobileRoomBottom));
    prefab(true, std::string(common::GameViewModel::MobileRoomLeave));
}

void MobileSlotGameMediator::onRemove() {
    // The callback captures this mediator, so it is cleared to keep the view from calling into it
    // after removal.
    view().ActionView = MobileSlotGameView::Action{};
    if (soundModel) {
        // StartSpin begins this sound as a loop, so leaving in the middle of a spin would
        // otherwise let it play on.
        soundModel->StopLoopSound(std::string(common::SoundModel::SOUND_SLOT_SPIN_START));
    }
}

void MobileSlotGameMediator::prefab(bool add, const std::string& name) {
    // The item is looked up by name in the current view model; an unknown name or an absent model
    // ends in a warning and no event.
    protocol::PrefabItem* item = gameViewModel ? gameViewModel->PrefabItem(name) : nullptr;
    if (item == nullptr) {
        log::warning("MobileSlotGameMediator:: the active view has no " + name);
        return;
    }
    dispatcher().dispatch(add ? common::PrefabEvent::ADD_ITEM : common::PrefabEvent::REMOVE_ITEM,
                          *item);
}

void MobileSlotGameMediator::OnAction(std::string_view action, const std::any& data) {
    using Handler = std::function<void(const std::any&)>;
    // Actions are matched by the text of their name, and one without an entry is ignored. The
    // handlers cast the payload by exact type, so a prefab name has to arrive as std::string: a
    // std::string_view would give a null pointer and the action would do nothing.
    const std::map<std::string_view, Handler> table{
        {V::CLICK_BUYIN_EVENT,
         [this](const std::any&) {
             const auto user = slotUserModel ? slotUserModel->SlotUserItem() : nullptr;
             dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                                   std::optional<std::int64_t>(user ? user->Credit : 0));
         }},
        {V::CLICK_SPIN_EVENT,
         [this](const std::any& d) {
             if (const auto* spin = std::any_cast<protocol::slots::SpinItem>(&d)) {
                 log::info("MobileSlotGameMediator:: spin at level " +
                           std::to_string(spin->BetCreditPerLine));
                 dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Spin), *spin);
             }
         }},
        {V::ADD_PREFAB_EVENT,
         [this](const std::any& d) {
             if (const auto* name = std::any_cast<std::string>(&d)) {
                 prefab(true, *name);
             }
         }},
        {V::REMOVE_PREFAB_EVENT,
         [this](const std::any& d) {
             if (const auto* name = std::any_cast<std::string>(&d)) {
                 prefab(false, *name);
             }
         }},
        {V::SHOW_ROOM_BOTTOM,
         [this](const std::any& d) {
             if (const auto* on = std::any_cast<bool>(&d)) {
                 dispatcher().dispatch(SlotEvent::SHOW_ROOM_BOTTOM, *on);
             }
         }},
        {V::SHOW_ROOM_CLOSE,
         [this](const std::any& d) {
             if (const auto* on = std::any_cast<bool>(&d)) {
                 dispatcher().dispatch(SlotEvent::SHOW_ROOM_CLOSE, *on);
             }
         }},
        {V::UPDATE_BONUS_VIEW,
         [this](const std::any&) { dispatcher().dispatch(SlotEvent::UPDATE_BONUS_VIEW); }},
    };
    if (const auto found = table.find(action); found != table.end()) {
        found->second(data);
    }
}

}  // namespace quorva::games::slots
