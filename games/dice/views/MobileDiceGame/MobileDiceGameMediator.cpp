/*
 * Connects the dice table's header view with the models and the event bus, keeping no table state
 * of its own beyond the injected pointers. Control starts in inject, which must run before
 * onRegister, because registration copies those pointers into the view and then initialises it.
 * From then on everything is event driven: clicks arrive on the view's own dispatcher and leave as
 * requests on the shared one, while table events arrive on the shared one and end in view calls.
 * Most pointers are tested before use, so a missing model narrows what happens.
 */
#include "games/dice/views/MobileDiceGame/MobileDiceGameMediator.h"

#include "common/context/EventNames.h"
#include "common/models/BaseClockModel.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "games/dice/DiceEvent.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceDealerModel.h"
#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void MobileDiceGameMediator::inject(ioc::Injector& injector) {
    diceUserModel = injector.tryGet<IDiceUserModel>();
    diceDealerModel = injector.tryGet<IDiceDealerModel>();
    diceStateModel = injector.tryGet<IDiceStateModel>();
    diceMessageModel = injector.tryGet<IDiceMessageModel>();
    diceSettingModel = injector.tryGet<IDiceSettingModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    iViewModel = injector.tryGet<common::IViewModel>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    // The clock is looked up by name as well as by type, unlike the bindings above.
    countDownClockModel =
        injector.tryGet<common::ICountDownClockModel>(common::GameClockModel::NAME);
}

void MobileDiceGameMediator::onRegister() {
    auto& v = view();
    v.diceUserModel = diceUserModel;
    v.diceMessageModel = diceMessageModel;
    v.diceDealerModel = diceDealerModel;
    v.diceStateModel = diceStateModel;
    v.diceSettingModel = diceSettingModel;
    v.roomSoundModel = roomSoundModel;
    v.roomUserListModel = roomUserListModel;
    v.countDownClockModel = countDownClockModel;
    // The view holds its room by value, so without a room it keeps its own default item, which the
    // log line below can still read.
    if (roomItem) {
        v.RoomItem = *roomItem;
    }
    if (diceDealerModel) {
        v.PlayerDealerItem = diceDealerModel->PlayerDealerItem();
        v.ServerDealerItem = diceDealerModel->ServerDealerItem();
    }
    // Runs after the fields are filled, so init can use them, and before the listeners are added,
    // so no event handled here reaches the view ahead of it.
    v.init();
    const auto& player = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    log::info("MobileDiceGameMediator:: " + v.RoomItem.Name.value_or("") + " state " +
              std::to_string(diceStateModel ? diceStateModel->GameState() : 0) + " credit " +
              std::to_string(player ? player->Credit : 0));

    auto& own = v.viewDispatcher();
    listen(own, MobileDiceGameView::EVENT_ONCLICK_DEAL, [this] { OnDeal(); });
    listen(own, MobileDiceGameView::CLICK_CLOSE_EVENT, [this] { OnClose(); });
    listen(own, MobileDiceGameView::EVENT_ONCLICK_AVATAR,
           [this](const std::string& key) { OnClickAvatar(key); });

    auto& d = dispatcher();
    // This payload is untyped: an event carrying anything but a string is ignored.
    listen(d, ioc::EventKeyView(DiceEvent::SHOW_MESSAGE), [this](const ioc::Event& e) {
        if (const auto* text = e.dataAs<std::string>()) {
            view().UpdateLogCenter(*text);
        }
    });
    listen(d, DiceViewKeys::STATE_CHANGE, [this](const std::int32_t& state) {
        log::info("MobileDiceGameMediator:: table state " + std::to_string(state));
        view().StateChange(state);
    });
    listen(d, DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(d, DiceEvent::MOVE_EVENT, [this](const MoveItem& move) { view().OnMove(move); });
    listen(d, DiceEvent::EVENT_USER_WIN, [this](const WinItem& win) { view().UserWin(win); });
    listen(d, ioc::EventKeyView(DiceDealerModel::PLAYER_DEALER_UPDATE),
           [this] { view().UpdatePlayerDealer(); });
    listen(d, ioc::EventKeyView(DiceDealerModel::SERVER_DEALER_UPDATE),
           [this] { view().UpdateQuorvaDealer(); });
    listen(d, common::RoomUserListModel::ROOM_USER_UPDATE,
           [this](const protocol::UserItem& user) { UpdateProfile(user); });

    addScreen(common::GameViewModel::MobileRoomBottom);
    addScreen(common::GameViewModel::MobileRoomLeave);
    // No room item counts as mode 0, so the panel is added then too; a room with mode 1 goes
    // without it.
    if (!roomItem || roomItem->RoomMode == 0) {
        addScreen(DiceViewModel::DiceProgressivePrefab);
    }
}

void MobileDiceGameMediator::OnDeal() {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    const auto& setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    // Without the setting there is no minimum to compare with, so the click is dropped and the
    // player has to press again.
    if (!setting) {
        log::info("MobileDiceGameMediator:: no table setting yet; the deal button waits");
        return;
    }
    // A missing user item counts as zero credit. With 500 required, 499 is turned away below,
    // while exactly 500 goes on to the deal request.
    const std::int64_t credit = own ? own->Credit : 0;
    if (credit < setting->CreditRequiredToDeal) {
        if (roomItem && roomItem->RoomMode != 0) {
            dispatcher().dispatch(common::PrefabEvent::ADD,
                                  std::string(DiceViewModel::TourUserRegisterPrefab));
        } else {
            dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                                  std::optional<std::int64_t>(credit));
        }
        return;
    }
    dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::Deal));
}

void MobileDiceGameMediator::OnClose() {
    dispatcher().dispatch(common::QRContextEvent::DESTROY);
}

void MobileDiceGameMediator::OnClickAvatar(const std::string& userKey) {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    if (own && own->UserKey.value_or(std::string()) == userKey) {
        dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY,
                              std::optional<std::string>());
        return;
    }
    // Null both when there is no list model and when the list lacks the key; either way the player
    // sees the same message.
    const protocol::UserItem* found =
        roomUserListModel ? roomUserListModel->GetUserItem(userKey) : nullptr;
    if (found == nullptr) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(PLAYER_NOT_FOUND));
        return;
    }
    // Works on a copy, so the room filled in below goes out with the event without changing the
    // list's entry.
    protocol::UserItem user = *found;
    if (!user.GameUserItem) {
        user.GameUserItem = protocol::GameUserItem{};
    }
    auto& rooms = user.GameUserItem->Rooms;
    // Only an absent or empty room list is replaced, by the current room alone; a list with
    // entries is sent as it stands.
    if ((!rooms || rooms->empty()) && roomItem) {
        rooms = std::vector<protocol::RoomItem>{*roomItem};
    }
    dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO, user);
}

void MobileDiceGameMediator::UpdateProfile(const protocol::UserItem& user) {
    const auto& dealer = view().PlayerDealerItem;
    // The dealer's key must be present before the comparison, since two empty optionals compare
    // equal and a user without a key could otherwise pass for the dealer.
    if (dealer && dealer->Userkey && user.UserKey == dealer->Userkey) {
        view().UpdateAvatarDealer(user);
    }
}

// A name the view model can't resolve is logged and skipped, so the remaining screens are still
// added.
void MobileDiceGameMediator::addScreen(std::string_view name) {
    protocol::PrefabItem* item = iViewModel ? iViewModel->PrefabItem(std::string(name)) : nullptr;
    if (item == nullptr) {
        log::warning("MobileDiceGameMediator:: the active view has no " + std::string(name));
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, *item);
}

}  // namespace quorva::games::dice
