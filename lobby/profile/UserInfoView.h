/*
 * Declares the profile screen as a view that reports clicks as named events and keeps edits in one
 * pending_ value, which outside code reads through Pending(). Models and data are public members
 * to be set from outside, while the widgets are references that remapReferences redirects when the
 * view is cloned. Each instance also keeps a tweener and three load handles of its own, private to
 * the view.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/LobbyModels.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "lobby/profile/ProfileRules.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// The own profile: name, avatar, gift, badge, status text, status and gender
// drop-downs and the avatar choices. Changes stay pending in the view until
// Save raises them or Cancel drops them; it never sends anything itself.
class UserInfoView : public common::CloneableView<UserInfoView> {
  public:
    // The events carry no sender in their name: the create-room views use the same text
    // "CLICK_CLOSE_EVENT", so a listener has to be attached to the right view's dispatcher.
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_GIFT_EVENT = "CLICK_GIFT_EVENT";
    static constexpr std::string_view CLICK_UPDATE_PROFILE_EVENT = "CLICK_UPDATE_PROFILE_EVENT";
    static constexpr std::string_view CLICK_LOGS_EVENT = "CLICK_LOGS_EVENT";
    static constexpr std::string_view CLICK_PASSWORD_EVENT = "CLICK_PASSWORD_EVENT";
    static constexpr std::string_view CLICK_UPLOAD_AVATAR = "CLICK_UPLOAD_AVATAR";
    // Avatar choices are the sprites of this prefix and the image's slug.
    static constexpr std::string_view kAvatarSprite = "profile/avatar_";
    static constexpr double kMarkerMove = 0.1;

    // The work is driven by the class registry rather than by a list here, so a new Ref member
    // needs its registration too if a clone is to point at its own widget.
    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }
    // Replaces the tweener from the member initializer with a fresh one. A copied shared_ptr still
    // points at the source's tweener, so without this a copied view would share animations with
    // its template.
    void onCreate() override { tweener_ = std::make_shared<tween::Tweener>(); }
    void onUpdate() override;

    void Init();
    void UpdateProfile();
    void CancelSetUp();
    void UserUpdate();
    void UpdateBank();

    // Gives a reference into the view, not a snapshot: later edits show through it, and it must
    // not outlive the view. Copy the value to keep it.
    const profile_rules::PendingProfile& Pending() const { return pending_; }

    // The model pointers start out null and no method declared here takes them as arguments, so
    // they have to be assigned before a method that needs them runs.
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<common::IAvatarModel> avatarModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    // Held by value, so an empty optional means no bank entry, and changing the source afterwards
    // does not change this copy. LoginItem, by contrast, is shared with whoever else holds it.
    std::optional<protocol::BankItem> bankItem;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<const ui::SpriteSource> AssetBundle;

    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<common::AvatarBorderVO> AvatarBorder;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Button> BtnGift;
    engine::Ref<engine::GameObject> ObjEmptyGift;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<ui::Button> BtnLog;
    engine::Ref<ui::Button> BtnPassword;
    engine::Ref<engine::GameObject> BankObj;
    engine::Ref<ui::Image> BankImage;
    engine::Ref<engine::GameObject> AvatarContent;
    engine::Ref<ui::Button> BtnDefaultAvatar;
    engine::Ref<ui::Button> BtnAvatarPrefab;
    engine::Ref<ui::Image> ImgSelectedAvatar;
    engine::Ref<ui::Button> BtnUploadAvatar;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<ui::Text> TxtCurrentStatus;
    engine::Ref<ui::Button> BtnDropDownStatus;
    engine::Ref<engine::GameObject> PanelStatus;
    engine::Ref<ui::Button> BtnStatusPrefab;
    engine::Ref<engine::GameObject> StatusArrow;
    engine::Ref<ui::Text> TxtCurrentGender;
    engine::Ref<ui::Button> BtnDropDownGender;
    engine::Ref<engine::GameObject> PanelGender;
    engine::Ref<ui::Button> BtnGenderPrefab;
    engine::Ref<engine::GameObject> GenderArrow;
    engine::Ref<ui::InputField> InputFieldDesc;
    engine::Ref<engine::GameObject> ObjDescError;
    engine::Ref<ui::Button> BtnSave;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<engine::GameObject> CoverObj;

  private:
    std::string imageBase() const;
    void playClick();
    void setEditable(bool on);
    void loadAvatar();
    void chooseAvatar(ui::Button& button, const std::string& url);
    void fillGift(const protocol::UserItem& user);
    void fillChoices();
    void fillDropDowns();
    void fillNames(const protocol::UserItem& user);

    profile_rules::PendingProfile pending_;
    // Created here as well as in onCreate, so the pointer is not null even before onCreate has
    // run.
    std::shared_ptr<tween::Tweener> tweener_ = std::make_shared<tween::Tweener>();
    // The three loads have a handle each, so one can be tracked or replaced without losing hold of
    // the others.
    engine::RoutineHandle avatarLoad_;
    engine::RoutineHandle ownLoad_;
    engine::RoutineHandle badgeLoad_;
};

}  // namespace quorva::lobby
