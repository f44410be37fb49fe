/*
 * Declares the card's events, its scene references and the state behind them. The mediator sets
 * the model fields, calls Init once and then ViewUpdate for each user or refresh; clicks travel
 * back as keys sent through the view's dispatcher. Events with a payload carry what the click
 * needs, while those without one leave the mediator to read currentUserItem. The private fill
 * methods are steps of ViewUpdate and rely on the reset that it does first.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/config/IConfigModel.h"
#include "common/context/IContextModel.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/FriendItemSuper.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"
#include "social/friends/views/FriendCardRules.h"

namespace quorva::social {

// The searched-user card ("SearchUserDetailPrefab"): any user, friend or not,
// with coins, last gift, badge and the room the user's data lists, the
// relationship action that fits, and report, give, gift, check coins and the
// staff kicks. The own card offers only the profile button. Every button
// carries one click action whatever the number of refreshes.
class MobileSearchUserDetailView : public common::CloneableView<MobileSearchUserDetailView> {
  public:
    using Role = friend_card::Role;
    // The type in each key is the payload that the mediator asks for with dataAs. When one
    // changes, the dispatch and the listener must change with it, because a listener that finds no
    // matching payload does nothing.
    static constexpr ioc::Key<> CLICK_REPORT_EVENT{"CLICK_REPORT_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_FRIEND_REQUEST_EVENT{"CLICK_FRIEND_REQUEST_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_ACCEPT_FRIEND_EVENT{"CLICK_ACCEPT_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_UN_FRIEND_EVENT{"CLICK_UN_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_CANCEL_FRIEND_EVENT{"CLICK_CANCEL_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_DENY_FRIEND_EVENT{"CLICK_DENY_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_BLOCK_FRIEND_EVENT{"CLICK_BLOCK_FRIEND_EVENT"};
    static constexpr ioc::Key<std::string> CLICK_UN_BLOCK_FRIEND_EVENT{
        "CLICK_UN_BLOCK_FRIEND_EVENT"};
    // Carries the whole friendship entry, not a key, and is sent only when one was found.
    static constexpr ioc::Key<common::FriendEntry> CLICK_PRIVATE_CHAT_EVENT{
        "CLICK_PRIVATE_CHAT_EVENT"};
    static constexpr ioc::Key<protocol::UserItem> CLICK_GIFT_EVENT{"CLICK_GIFT_EVENT"};
    static constexpr ioc::Key<> CLICK_PROFILE_EVENT{"CLICK_PROFILE_EVENT"};
    static constexpr ioc::Key<> CLICK_CHECK_COIN_EVENT{"CLICK_CHECK_COIN_EVENT"};
    static constexpr ioc::Key<protocol::RoomItem> EVENT_WHERE{"CLICK_WHERE_EVENT"};
    static constexpr ioc::Key<protocol::UserItem> EVENT_GIVE{" EVENT_GIVE"};
    static constexpr ioc::Key<> EVENT_KICK_USER{"EVENT_KICK_USER"};
    static constexpr ioc::Key<> EVENT_KICK_IP{"EVENT_KICK_IP"};

    // Must run before the first ViewUpdate, as it covers the card again and resets its buttons.
    void Init();
    void ViewUpdate(const protocol::UserItem& user);
    // Hides the card while an answer is awaited; only ViewUpdate takes the cover away.
    void ShowCover();

    engine::Ref<engine::GameObject> Cover;
    engine::Ref<engine::GameObject> PanelNormalView;
    // Hidden on every ViewUpdate.
    engine::Ref<engine::GameObject> PanelBlockView;
    engine::Ref<ui::Button> BtnReport;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtBlockName;
    engine::Ref<ui::Text> TxtCoin;
    // Shows "None", "Same Room" or the escaped name of the user's room.
    engine::Ref<ui::Text> TxtWhere;
    engine::Ref<ui::Text> TxtDesc;
    engine::Ref<ui::Text> TxtDetailMsg;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<ui::Image> BankImage;
    engine::Ref<ui::Image> ImgGift;
    engine::Ref<engine::GameObject> BankObj;
    engine::Ref<engine::GameObject> ObjGiftHolder;
    engine::Ref<engine::GameObject> ObjEmptyGift;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<common::AvatarBorderVO> AvatarBorder;
    engine::Ref<ui::Button> BtnCheckCoin;
    engine::Ref<ui::Button> BtnGift;
    // Gets its click action in fillRoom, and only when there is another room to go to.
    engine::Ref<ui::Button> BtnWhere;
    engine::Ref<ui::Button> BtnGive;
    engine::Ref<ui::Button> BtnFriendRequest;
    engine::Ref<ui::Button> BtnAccept;
    engine::Ref<ui::Button> BtnUnFriend;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<ui::Button> BtnDeny;
    engine::Ref<ui::Button> BtnBlock;
    engine::Ref<ui::Button> BtnUnBlock;
    engine::Ref<ui::Button> BtnPrivateChat;
    engine::Ref<ui::Button> BtnMyProfile;
    // This button and the next are shown, and given their actions, only when fillStaff finds that
    // the two roles allow a kick.
    engine::Ref<ui::Button> BtnKickUser;
    engine::Ref<ui::Button> BtnKickIP;

    // These five are set by the mediator before Init. The view checks them for null before use,
    // except contextModel, which is handed on to the room rules as it is.
    engine::NotCopied<std::shared_ptr<common::IFriendListModel>> FriendModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> MainUserModel;
    engine::NotCopied<std::shared_ptr<common::IConfigModel>> configModel;
    engine::NotCopied<std::shared_ptr<common::IContextModel>> contextModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    // A copy of the user last given to ViewUpdate, empty before that. The mediator reads it too,
    // so it decides whom a confirm, report or kick concerns.
    std::optional<protocol::UserItem> currentUserItem;
    // Both roles are worked out anew in each fillStaff, so they match the user on the card.
    Role myRole = Role::user;
    Role otherRole = Role::user;

  private:
    // Empty both when there is no user and when the user has no key; callers treat the two alike.
    std::string shownKey() const;
    bool isMe(const std::string& key) const;
    std::string baseUrl() const;
    void playClick();
    void HideAllButtonAction();
    void keyed(ui::Button* button, const ioc::Key<std::string>& event);
    void fillRoom(const protocol::UserItem& user, bool me);
    void fillStaff(const protocol::UserItem& user);
    void fillRelation(const std::string& key, bool me);

    // Kept in the view so that a later refresh reaches the loads started by an earlier one.
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
    engine::NotCopied<engine::RoutineHandle> badgeLoad_;
};

}  // namespace quorva::social
