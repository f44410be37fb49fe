/*
 * Wires the player panel in two steps: the injector's objects are collected first, then copied
 * into the view before it is initialised and subscribed. The view's own dispatcher carries
 * requests out of the panel, while the mediator's dispatcher brings in gifts, errors, profile
 * changes and table changes. Events listened to by raw name carry untyped data, so their handlers
 * check the type before using it.
 */
#include "games/texas/views/extras/MobileTexasExtensionMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/gifts/GiftInGameEvent.h"
#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {
// A missing table or gift model does not stop the wiring: the view's skill checks test those
// pointers and answer false.
void MobileTexasExtensionMediator::inject(ioc::Injector& injector) {
    GiftModel = injector.tryGet<ITexasExtensionModel>();
    UserModel = injector.tryGet<common::IMainUserModel>();
    TableModel = injector.tryGet<ITexasHoldemTableModel>();
    ManagerPlayerModel = injector.tryGet<IManagerPlayerModel>();
    BankModel = injector.tryGet<common::IBankModel>();
    RoomSoundModel = injector.tryGet<common::ISoundModel>();
    SpineModel = injector.tryGet<common::ISpineModel>();
    currentRoomUserInfo = injector.tryGet<common::ICurrentRoomUserInfo>();
    roomUserListModel = injector.tryGet<common::IRoomUserListModel>();
    roomDispatcher = injector.tryGet<ioc::EventDispatcher>();
}

void MobileTexasExtensionMediator::onRegister() {
    auto& v = view();
    v.GiftModel = GiftModel;
    v.UserModel = UserModel;
    v.MediatorDispatch = roomDispatcher;
    v.TableModel = TableModel;
    v.ManagerPlayerModel = ManagerPlayerModel;
    v.BankModel = BankModel;
    v.RoomSoundModel = RoomSoundModel;
    v.SpineModel = SpineModel;
    v.currentRoomUserInfo = currentRoomUserInfo;
    v.roomUserListModel = roomUserListModel;
    // Has to follow the assignments above, so that initialisation already finds the models in the
    // view.
    v.Init();
    listen(
        v.viewDispatcher(), MobileTexasExtensionView::AddPrefab,
        [this](const std::string& name) { dispatcher().dispatch(common::PrefabEvent::ADD, name); });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(MobileTexasExtensionView::SHOW_GIFT_PANEL),
           [this](const ioc::Event&) { view().UpdateData(); });
    // One handler serves all four names, so it cannot tell which one arrived. Data of any type
    // other than ConvertUseGiftAction is ignored.
    for (const auto name :
         {common::GiftInGameEvent::GiftQuick, common::GiftInGameEvent::GiftStay,
          common::GiftInGameEvent::GiftVip, common::GiftInGameEvent::GiftEffect}) {
        listen(d, ioc::EventKeyView(name), [this](const ioc::Event& e) {
            if (const auto* action = e.dataAs<common::ConvertUseGiftAction>()) {
                view().ReceiveGift(*action);
            }
        });
    }
    // The cover is lifted before the text is looked at, so a refusal without a string still
    // uncovers the panel and shows an empty message.
    listen(d, ioc::EventKeyView(common::GiftInGameEvent::GiftError), [this](const ioc::Event& e) {
        if (auto* cover = view().Cover.get()) {
            cover->setActive(false);
        }
        const auto* text = e.dataAs<std::string>();
        view().ShowErrorMessage(text != nullptr ? *text : std::string());
    });
    listen(d, common::RoomUserListModel::ROOM_USER_UPDATE,
           [this](const protocol::UserItem& user) { view().UpdateProfile(user); });
    listen(d, TexasHoldemViewEvent::Event_Game_Info, [this] { view().UpdateGameInfo(); });
}

}  // namespace quorva::games::texas
