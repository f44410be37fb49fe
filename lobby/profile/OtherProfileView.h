/*
 * Declares the screen that shows another player's profile: its event names, the data and models it
 * draws on, the scene elements it fills and the two roles that decide about kicking. Each scene
 * element is a Ref field that is also registered by name in RegisterProfileClasses, and
 * remapReferences goes through that registry when the view is cloned. Clicks leave the view as
 * named events, which its mediator turns into requests. A new button therefore needs a field here,
 * a row in the registration and an event with a listener.
 */
#pragma once

#include <memory>
#include <string_view>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "lobby/profile/ProfileRules.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// Another player's profile, filled once from the shown user: name, avatar,
// status, status text, coins, gift, badge, the room line, and the actions
// one player may take on another. Received texts never become mark-up.
class OtherProfileView : public common::CloneableView<OtherProfileView> {
  public:
    using Role = profile_rules::Role;

    // Other views use the same event texts, such as ReportView for close and report. They do not
    // collide as long as listeners are put on the view's own dispatcher. The views point at
    // literals, so a handler may keep them for any length of time.
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_REPORT_EVENT = "CLICK_REPORT_EVENT";
    static constexpr std::string_view CLICK_FRIEND_EVENT = "CLICK_FRIEND_EVENT";
    // The leading blank is the event's own name.
    static constexpr std::string_view CLICK_GIVE_EVENT = " CLICK_GIVE_EVENT";
    static constexpr std::string_view CLICK_WHERE_EVENT = "CLICK_WHERE_EVENT";
    static constexpr std::string_view CLICK_GIFT_EVENT = "CLICK_GIFT_EVENT";
    static constexpr std::string_view CLICK_CHECK_COIN_EVENT = "CLICK_CHECK_COIN_EVENT";
    static constexpr std::string_view CLICK_KICK_USER_EVENT = "CLICK_KICK_USER_EVENT";
    static constexpr std::string_view CLICK_KICK_IP_EVENT = "CLICK_KICK_IP_EVENT";

    // A clone starts with references into the original's objects; the map leads them to the copied
    // ones.
    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

    void Init();

    // Held by value, so the view keeps its own copy of the shown player, while the models below
    // are shared.
    protocol::UserItem userItem;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::ImageConfigItem> ImageConfig;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IConfigModel> configModel;

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnReport;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<common::AvatarBorderVO> AvatarBorder;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtDesc;
    engine::Ref<ui::Button> BtnCheckCoin;
    engine::Ref<ui::Text> TxtCoin;
    engine::Ref<ui::Button> BtnGift;
    engine::Ref<engine::GameObject> ObjEmptyGift;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<engine::GameObject> BankObj;
    engine::Ref<ui::Image> BankImage;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<ui::Button> BtnKickUser;
    engine::Ref<ui::Button> BtnKickIP;
    engine::Ref<ui::Button> BtnFriendDetail;
    engine::Ref<ui::Button> BtnBlock;
    engine::Ref<ui::Button> BtnChat;
    engine::Ref<ui::Button> BtnGive;
    engine::Ref<ui::Button> BtnWhere;
    engine::Ref<ui::Text> TxtWhere;
    engine::Ref<engine::GameObject> CoverObj;
    // Both start at the lowest role. KickShown(user, user) is false, so these defaults grant no
    // kick.
    Role myRole = Role::user;
    Role otherRole = Role::user;

  private:
    void playClick();
    void wire(ui::Button* button, std::string_view event);
    void fillRoom();

    // One handle per picture lets the avatar's load be stopped without touching the badge's.
    engine::RoutineHandle avatarLoad_;
    engine::RoutineHandle badgeLoad_;
};

}  // namespace quorva::lobby
