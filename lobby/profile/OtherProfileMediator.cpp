/*
 * Feeds the profile of another player from the profile model and turns the view's clicks into
 * context events. onRegister copies the player and the models into the view, runs its Init and
 * then subscribes to its dispatcher. Most handlers read the player from the model again at the
 * time of the click, not from the copy the view was given. Those that lead to another screen
 * dispatch first and close the profile last.
 */
#include "lobby/profile/OtherProfileMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/crosscontext/ProfileEvents.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

// Models used here without a null check come through get; those fetched with tryGet are tested
// before use, here or in the view.
void OtherProfileMediator::inject(ioc::Injector& injector) {
    mainUserModel = injector.get<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    configModel = injector.tryGet<common::IConfigModel>();
    profileModel = injector.get<common::IProfileModel>();
    contextModel = injector.tryGet<common::IContextModel>();
}

protocol::UserItem OtherProfileMediator::shown() const {
    // Returns a copy. With no player selected it is an empty item, so callers need no null check
    // but may find neither name nor key.
    const auto user = profileModel->UserItem();
    return user ? *user : protocol::UserItem{};
}

std::string OtherProfileMediator::keyFor(std::string_view action) const {
    const std::string key = shown().UserKey.value_or("");
    if (key.empty()) {
        log::warning("OtherProfileMediator::" + std::string(action) + " the user has no key");
    }
    return key;
}

void OtherProfileMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::MainScreenNames::OtherProfilePrefab));
}

void OtherProfileMediator::kick(protocol::KickTypeCode type) {
    const std::string key = keyFor("Kick");
    if (!key.empty()) {
        // Both kick buttons end here and differ in the type alone. The profile stays open.
        dispatcher().dispatch(common::SecurityEvent::KICK_USER, protocol::KickItem{key, type});
    }
}

void OtherProfileMediator::onRegister() {
    using V = OtherProfileView;
    auto& v = view();
    // These fields must be set before Init, which reads them in one pass to fill the profile.
    v.userItem = shown();
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    // When this is null, the view falls back on an empty base address for images.
    v.ImageConfig = configModel ? configModel->ImageConfig() : nullptr;
    v.contextModel = contextModel;
    v.configModel = configModel;
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, V::CLICK_CLOSE_EVENT, [this] {
        // Just the explicit close clears the selected player; give, gift, friend and go-to-room
        // leave it in the model.
        profileModel->UserItem(nullptr);
        close();
    });
    listen(own, V::CLICK_REPORT_EVENT,
           [this] { dispatcher().dispatch(common::UserEvent::SHOW_USER_REPORT, shown()); });
    listen(own, V::CLICK_CHECK_COIN_EVENT, [this] {
        log::info("OnCheckCoin:: " + shown().UserName.value_or(""));
        // Without a key, keyFor logs a warning and no event goes out.
        const std::string key = keyFor("OnCheckCoin");
        if (!key.empty()) {
            dispatcher().dispatch(common::UserEvent::SHOW_USER_COIN, key);
        }
    });
    listen(own, V::CLICK_GIVE_EVENT, [this] {
        dispatcher().dispatch(common::ProfileEvent::BANK_GIVE, shown());
        close();
    });
    listen(own, V::CLICK_GIFT_EVENT, [this] {
        const auto user = shown();
        // Fetched at the click, so the same-room test uses the main user's present state.
        const auto me = mainUserModel->UserItem();
        dispatcher().dispatch(
            common::ProfileEvent::SHOW_GIFT_SHOP,
            profile_rules::GiftUser(user, profile_rules::IsSameRoom(me.get(), user)));
        close();
    });
    listen(own, V::CLICK_FRIEND_EVENT, [this] {
        dispatcher().dispatch(common::ProfileEvent::FORWARD_FRIEND_INFO, shown());
        close();
    });
    listen(own, V::CLICK_WHERE_EVENT, [this](const ioc::Event& e) {
        // The room comes with the event, not from shown(); without one, nothing is sent and the
        // profile stays open.
        if (const auto* room = e.dataAs<protocol::RoomItem>()) {
            dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, *room);
            close();
        }
    });
    listen(own, V::CLICK_KICK_USER_EVENT, [this] { kick(protocol::KickTypeCode::Username); });
    listen(own, V::CLICK_KICK_IP_EVENT, [this] { kick(protocol::KickTypeCode::Ipaddress); });
}

}  // namespace quorva::lobby
