/*
 * Connects the in-game gift panel to the room. inject fetches the models, and onRegister copies
 * them into the view, calls Init and then adds listeners in both directions: prefab requests leave
 * through the view's own dispatcher, and room events come in as calls on the view. Injection has
 * to come first, because the view gets whatever pointers are held at registration.
 */
#include "games/tienlen/views/panels/MobileTienlenGiftInGameMediator.h"

#include "common/context/EventNames.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/gifts/GiftInGameEvent.h"

namespace quorva::games::tienlen {
namespace {

constexpr ioc::Key<std::string> kAddPrefab{"add_prefab"};

}  // namespace

void MobileTienlenGiftInGameMediator::inject(ioc::Injector& injector) {
    GiftModel = injector.tryGet<ITienlenGiftModel>();
    UserModel = injector.tryGet<common::IMainUserModel>();
    GameModel = injector.tryGet<ITienLenGameModel>();
    BankModel = injector.tryGet<common::IBankModel>();
    SpineModel = injector.tryGet<common::ISpineModel>();
    RoomSoundModel = injector.tryGet<common::ISoundModel>();
    currentRoomUserInfo = injector.tryGet<common::ICurrentRoomUserInfo>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    roomDispatcher = injector.tryGet<ioc::EventDispatcher>();
}

void MobileTienlenGiftInGameMediator::onRegister() {
    auto& v = view();
    v.GiftModel = GiftModel;
    v.UserModel = UserModel;
    v.MediatorDispatch = roomDispatcher;
    v.GameModel = GameModel;
    v.BankModel = BankModel;
    v.SpineModel = SpineModel;
    v.RoomSoundModel = RoomSoundModel;
    v.currentRoomUserInfo = currentRoomUserInfo;
    v.roomUserListModel = roomUserListModel;
    // Init follows the assignments so that it can already use the models and the dispatcher.
    v.Init();
    // The view announces a prefab by name on its own dispatcher, and this passes the name on as
    // PrefabEvent::ADD to the mediator's.
    listen(v.viewDispatcher(), kAddPrefab, [this](const std::string& name) {
        dispatcher().dispatch(common::PrefabEvent::ADD, name);
    });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(MobileTienlenGiftInGameView::ShowGiftPanel),
           [this] { view().UpdateData(); });
    // The gift kinds share one handler, which takes the raw event so that ReceiveGift can check
    // the type of its data.
    for (const auto name :
         {common::GiftInGameEvent::GiftQuick, common::GiftInGameEvent::GiftStay,
          common::GiftInGameEvent::GiftVip, common::GiftInGameEvent::GiftEffect}) {
        listen(d, ioc::EventKeyView(name), [this](const ioc::Event& e) { ReceiveGift(e); });
    }
    // This key delivers a typed user, so no check of the data is needed as it is for gifts.
    listen(d, common::RoomUserListModel::ROOM_USER_UPDATE,
           [this](const protocol::UserItem& user) { UpdateProfile(user); });
}

void MobileTienlenGiftInGameMediator::ReceiveGift(const ioc::Event& event) {
    // Data of any other type gives null here, and the view hears nothing.
    if (const auto* action = event.dataAs<common::ConvertUseGiftAction>()) {
        view().ReceiveGift(*action);
    }
}

void MobileTienlenGiftInGameMediator::UpdateProfile(const protocol::UserItem& user) {
    view().UpdateProfile(user);
}

}  // namespace quorva::games::tienlen
