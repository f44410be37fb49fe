/*
 * Supplies the player's own profile view with its models and translates its events into requests
 * on the main context. In onRegister the view is filled first, then its own dispatcher is listened
 * to for clicks and the context's dispatcher for changes of bank and user. Actions that lead to
 * another screen also remove this one, while saving and avatar upload leave it open.
 */
#include "lobby/profile/UserInfoMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/crosscontext/ProfileEvents.h"
#include "common/models/MainUserModel.h"
#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

using Names = common::MainScreenNames;

void UserInfoMediator::inject(ioc::Injector& injector) {
    // Only the user model is required, and the handlers use it unchecked. The others may be null,
    // which the view allows for.
    UserModel = injector.get<common::IMainUserModel>();
    bankModel = injector.tryGet<common::IBankModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    avatarModel = injector.tryGet<common::IAvatarModel>();
    configModel = injector.tryGet<common::IConfigModel>();
    LoginItem = injector.tryGet<protocol::LoginItem>();
    AssetBundle = injector.tryGet<ui::SpriteSource>();
}

void UserInfoMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(Names::UserInfoPrefab));
}

// Removes the profile before adding the next screen, so the two are not requested side by side.
void UserInfoMediator::swapTo(std::string_view screen) {
    close();
    dispatcher().dispatch(common::PrefabEvent::ADD, std::string(screen));
}

void UserInfoMediator::onRegister() {
    log::info("UserInfoMediator::OnRegister");
    auto& v = view();
    // All models must be in place before Init, which reads them at once to fill the texts, the
    // choices and the badge.
    v.UserModel = UserModel;
    v.bankItem = bankModel ? bankModel->BankItem() : std::nullopt;
    v.avatarModel = avatarModel;
    v.configModel = configModel;
    v.soundModel = soundModel;
    v.LoginItem = LoginItem;
    v.AssetBundle = AssetBundle;
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, UserInfoView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(own, UserInfoView::CLICK_GIFT_EVENT, [this] {
        const auto user = UserModel->UserItem();
        if (!user) {
            return;
        }
        // The recipient is the player themselves, so being in the same room comes down to being in
        // a room at all.
        const bool inRoom = common::UserHelper::Room(*user) != nullptr;
        dispatcher().dispatch(common::ProfileEvent::SHOW_GIFT_SHOP,
                              profile_rules::GiftUser(*user, inRoom));
        close();
    });
    listen(own, UserInfoView::CLICK_UPDATE_PROFILE_EVENT, [this](const ioc::Event& e) {
        // An event with data of another type is ignored. The screen stays open after a save and is
        // refreshed by the user update below.
        if (const auto* item = e.dataAs<protocol::ProfileItem>()) {
            dispatcher().dispatch(common::UserEvent::USER_UPDATE_PROFILE, *item);
        }
    });
    listen(own, UserInfoView::CLICK_LOGS_EVENT, [this] { swapTo(Names::LogPrefab); });
    listen(own, UserInfoView::CLICK_PASSWORD_EVENT,
           [this] { swapTo(Names::ChangeUserPasswordPrefab); });
    listen(own, UserInfoView::CLICK_UPLOAD_AVATAR,
           [this] { dispatcher().dispatch(common::GlobalViewEvent::SHOW_UPLOADER_VIEW); });
    listen(dispatcher(), common::IBankModel::BANK_UPDATE, [this](const ioc::Event& e) {
        if (const auto* bank = e.dataAs<protocol::BankItem>()) {
            // The new value has to be stored first, since UpdateBank takes no argument and reads
            // bankItem.
            view().bankItem = *bank;
            view().UpdateBank();
        }
    });
    listen(dispatcher(), common::MainUserModel::MAIN_USER_UPDATE.key(),
           [this](const ioc::Event&) { view().UserUpdate(); });
}

}  // namespace quorva::lobby
