/*
 * Shows a panel about the player held in GiftModel and turns a click on a gift row into a use-gift
 * event. Init wires the buttons and builds the rows, then leaves the panel hidden; UpdateData
 * fills in the current player and shows it. A click on a row runs through OnSendClick or
 * OnSendAllClick, which test the coins before send raises the cover and dispatches the action.
 * Calls that V may replace go through self(). The panel does not change the balance; it only reads
 * it from BankModel.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/EventNames.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/images/LoadRemoteImage.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftFigures.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/views/ViewModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::common {

// The in-game gift panel about one player at a table: picture, frame, name,
// a profile button and three gift lists built once, each row sending to the
// player (and, but for VIP gifts, to every seat) after a coin test. It hides
// on the own player's gift. V names the game's rows (`Row`), gift and
// use-gift action types, the use-gift code (`V::kUseGift`) and the hooks
// below; it does not open itself.
template <class V, class Row, class Gift, class Model, class Action>
class GiftInGamePanelView : public CloneableView<V> {
  public:
    static constexpr std::string_view kNotEnoughCredit = "Not enough credit";
    static constexpr std::string_view kPlayerNotFound = "Player not found.";

    // price × receivers, or none past the 64-bit range (unaffordable).
    static std::optional<std::int64_t> Cost(std::int64_t price, std::int64_t receivers) {
        std::int64_t cost = 0;
        // 200 × 4 gives 800; 5,000,000,000,000,000,000 × 2 passes the limit of about 9.22 × 10^18
        // and gives none, where a plain product would overflow.
        if (__builtin_mul_overflow(price, receivers, &cost)) {
            return std::nullopt;
        }
        return cost;
    }

    // Meant to run once, with the models in place: buildRows adds rows without removing old ones,
    // so a second call would double each list.
    void Init() {
        if (auto* bg = BtnBg.get()) {
            bg->onClick.replace([this] { self().OnClickClose(); });
        }
        ShowErrorMessage("");
        if (auto* profile = BtnProfile.get()) {
            profile->onClick.replace([this] { self().OnProfileClick(); });
        }
        // Runs before the rows are built, so V can prepare here what its rows need.
        self().InitSkills();
        if (GiftModel.get()) {
            buildRows(GiftModel->QuickGiftList(), QuickGiftItemPrefab.get(), QuickGiftScroll.get(),
                      V::QuickRowPosition(), true);
            // Stay gifts use the quick gifts' row template; just the list, the scroll area and the
            // position differ.
            buildRows(GiftModel->StayGiftList(), QuickGiftItemPrefab.get(), StayGiftScroll.get(),
                      engine::Vector3::zero(), true);
            buildRows(GiftModel->VipGiftList(), VipGiftItemPrefab.get(), VipGiftScroll.get(),
                      engine::Vector3::zero(), false);
        }
        HideGiftPanel();
    }

    // Shows the panel about the model's player.
    void UpdateData() {
        if (auto* name = UserName.get(); name != nullptr && GiftModel.get()) {
            // In a rich-text label, markup typed into a name would be read as tags; escaping makes
            // it show as plain text.
            name->setText(name->richText() ? ui::escapeRichText(GiftModel->UserName())
                                           : GiftModel->UserName());
        }
        UpdateUserData();
        ShowErrorMessage("");
        self().UpdateGameInfo();
        if (auto* bg = BtnBg.get()) {
            bg->gameObject().setActive(true);
        }
        show(GiftPanel.get(), true);
        // Takes down the cover that send raised. HideGiftPanel leaves it alone, so this call is
        // what makes the panel usable again.
        show(Cover.get(), false);
    }

    void UpdateUserData() {
        if (!GiftModel.get()) {
            return;
        }
        // Stops the load for the previous player, which could otherwise finish late and put the
        // wrong picture on this one.
        avatarLoad_.stop();
        if (AvatarImage) {
            avatarLoad_ = this->startRoutine(LoadRemoteImage::RealLoadImageSprite(
                GiftModel->AvatarKey(), engine::Ref<ui::Image>(AvatarImage), true));
        }
        if (auto* border = AvatarBoder.get()) {
            border->ChangeGender(GiftModel->GenderKey());
        }
    }

    void HideGiftPanel() {
        if (auto* bg = BtnBg.get()) {
            bg->gameObject().setActive(false);
        }
        show(GiftPanel.get(), false);
    }

    void ShowErrorMessage(const std::string& text) {
        // An empty text clears the line and makes no sound, which is how Init and UpdateData use
        // it.
        if (!text.empty() && RoomSoundModel.get()) {
            RoomSoundModel->Play(std::string(SoundModel::SOUND_BAO_LOI), false, 0);
        }
        // The server's texts come escaped from the reply's handler.
        if (auto* error = TxtError.get()) {
            error->setText(text);
        }
    }

    void OnClickClose() {
        click();
        HideGiftPanel();
    }

    void OnProfileClick() {
        click();
        if (!GiftModel.get()) {
            return;
        }
        const std::string key = GiftModel->UserKey();
        auto* d = MediatorDispatch.get();
        // The own profile opens through V's hook and needs no lookup in the room list.
        if (key == ownKey()) {
            if (d != nullptr) {
                V::ShowOwnProfile(*d);
            }
            HideGiftPanel();
            return;
        }
        const protocol::UserItem* user =
            roomUserListModel.get() ? roomUserListModel->GetUserItem(key) : nullptr;
        // The player may have left the room while the panel was open.
        if (user == nullptr) {
            notFound();
            return;
        }
        if (currentRoomUserInfo.get()) {
            // Set before the event goes out, so that a receiver of the event finds the chosen user
            // already in place.
            currentRoomUserInfo->CurrentUserItem(*user);
        }
        if (d != nullptr) {
            d->dispatch(PrefabEvent::ADD, std::string(GameViewModel::RoomUserInfoPrefab));
        }
        HideGiftPanel();
    }

    void OnSendClick(const Gift& item) {
        click();
        // Having exactly the price is enough: 500 coins buy a gift of 500. The coin test comes
        // first, so a player short of coins sees that message even when the target has left.
        if (coins() < item.Price) {
            self().NotEnoughCredit();
            return;
        }
        if (!self().TargetSeated()) {
            notFound();
            return;
        }
        send(item, false);
    }

    void OnSendAllClick(const Gift& item) {
        click();
        const auto cost = Cost(item.Price, self().OtherReceivers());
        // OtherReceivers has no default here, so V must supply it. With a price of 200 and 4
        // receivers, 700 coins are refused and 800 pass; an overflowing cost is refused too.
        if (!cost || coins() < *cost) {
            self().NotEnoughCredit();
            return;
        }
        send(item, true);
    }

    // A gift arrived: the panel hides when the own player sent it.
    void ReceiveGift(const ConvertUseGiftAction& action) {
        const std::string me = ownKey();
        // The empty test keeps an action without a sender from hiding the panel when the own key
        // is unknown.
        if (!me.empty() && action.SenderUserKey == me) {
            HideGiftPanel();
        }
    }

    // The selected player's new picture and frame.
    void UpdateProfile(const protocol::UserItem& user) {
        // Updates about other players are ignored; a missing key counts as empty.
        if (!GiftModel.get() || user.UserKey.value_or("") != GiftModel->UserKey()) {
            return;
        }
        // A part missing from the update keeps its old value, while a part that is there without a
        // URL clears the picture's key.
        if (user.AvatarItem) {
            GiftModel->AvatarKey(user.AvatarItem->AvatarUrl.value_or(""));
        }
        if (user.GenderTypeItem) {
            GiftModel->GenderKey(user.GenderTypeItem->Slug.value_or(""));
        }
        UpdateUserData();
    }

    // The references every panel's template fills, declared on V.
    static ui::ClassBuilder<V>& declare(ui::ClassBuilder<V>& b) {
        using B = GiftInGamePanelView;
        using Object = engine::Ref<engine::GameObject> V::*;
        using Btn = engine::Ref<ui::Button> V::*;
        using Txt = engine::Ref<ui::Text> V::*;
        using Rows = engine::Ref<Row> V::*;
        using Scroll = engine::Ref<ui::ScrollArea> V::*;
        return b.ref("GiftPanel", static_cast<Object>(&B::GiftPanel), ui::Need::Required)
            .ref("BtnBg", static_cast<Btn>(&B::BtnBg), ui::Need::Required)
            .ref("Cover", static_cast<Object>(&B::Cover), ui::Need::Required)
            .ref("TxtError", static_cast<Txt>(&B::TxtError), ui::Need::Required)
            .ref("UserName", static_cast<Txt>(&B::UserName), ui::Need::Required)
            .ref("AvatarImage", static_cast<engine::Ref<ui::Image> V::*>(&B::AvatarImage),
                 ui::Need::Required)
            .ref("AvatarBoder", static_cast<engine::Ref<AvatarBorderVO> V::*>(&B::AvatarBoder),
                 ui::Need::Optional)
            .ref("BtnProfile", static_cast<Btn>(&B::BtnProfile), ui::Need::Required)
            .ref("QuickGiftItemPrefab", static_cast<Rows>(&B::QuickGiftItemPrefab),
                 ui::Need::Required)
            .ref("VipGiftItemPrefab", static_cast<Rows>(&B::VipGiftItemPrefab), ui::Need::Required)
            .ref("QuickGiftScroll", static_cast<Scroll>(&B::QuickGiftScroll), ui::Need::Required)
            .ref("StayGiftScroll", static_cast<Scroll>(&B::StayGiftScroll), ui::Need::Required)
            .ref("VipGiftScroll", static_cast<Scroll>(&B::VipGiftScroll), ui::Need::Required);
    }

    // Nothing in this class assigns the models. Init reads GiftModel for the lists and SpineModel
    // for the rows' skeletons, so both must be set before it.
    engine::NotCopied<std::shared_ptr<Model>> GiftModel;
    engine::NotCopied<std::shared_ptr<IMainUserModel>> UserModel;
    engine::NotCopied<std::shared_ptr<ioc::EventDispatcher>> MediatorDispatch;
    engine::NotCopied<std::shared_ptr<IBankModel>> BankModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> RoomSoundModel;
    engine::NotCopied<std::shared_ptr<ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<ICurrentRoomUserInfo>> currentRoomUserInfo;
    engine::NotCopied<std::shared_ptr<IRoomUserListModel>> roomUserListModel;

    engine::Ref<engine::GameObject> GiftPanel;
    engine::Ref<ui::Button> BtnBg;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Text> TxtError;
    engine::Ref<ui::Text> UserName;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<AvatarBorderVO> AvatarBoder;
    engine::Ref<ui::Button> BtnProfile;
    engine::Ref<Row> QuickGiftItemPrefab;
    engine::Ref<Row> VipGiftItemPrefab;
    engine::Ref<ui::ScrollArea> QuickGiftScroll;
    engine::Ref<ui::ScrollArea> StayGiftScroll;
    engine::Ref<ui::ScrollArea> VipGiftScroll;

  protected:
    GiftInGamePanelView() = default;
    GiftInGamePanelView(const GiftInGamePanelView& other) = default;

    // The game's hooks, which V may hide.
    void InitSkills() {}
    void UpdateGameInfo() {}
    // OnSendClick asks this through self(); unless V hides it, the target counts as seated.
    bool TargetSeated() const { return true; }
    void NotEnoughCredit() { ShowErrorMessage(std::string(kNotEnoughCredit)); }
    // Called as V::QuickRowPosition() without an object, so a version in V must be static too.
    static engine::Vector3 QuickRowPosition() { return engine::Vector3::zero(); }

    static void show(engine::GameObject* object, bool on) {
        if (object != nullptr) {
            object->setActive(on);
        }
    }

    void click() {
        if (RoomSoundModel.get()) {
            RoomSoundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
        }
    }

    std::int64_t coins() const {
        if (!BankModel.get() || !BankModel->BankItem()) {
            // An unknown balance counts as 0, so any gift with a price above 0 is refused.
            return 0;
        }
        return BankModel->BankItem()->Coin;
    }

    std::string ownKey() const {
        const auto user = UserModel.get() ? UserModel->UserItem() : nullptr;
        return user ? user->UserKey.value_or(std::string()) : std::string();
    }

    void notFound() {
        // The panel is closed first, so the text goes out as a quick message and not into
        // TxtError, which sits on the panel's side.
        HideGiftPanel();
        if (auto* d = MediatorDispatch.get()) {
            d->dispatch(MessageEvent::QUICK_MESSAGE, std::string(kPlayerNotFound));
        }
    }

  private:
    // The hooks are not virtual. A direct call from this class would reach the base's version, so
    // calls that V may replace must go through here.
    V& self() { return static_cast<V&>(*this); }

    template <class Gifts>
    void buildRows(const Gifts& gifts, Row* prefab, ui::ScrollArea* scroll,
                   engine::Vector3 position, bool toAll) {
        auto* s = this->scene();
        ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
        // When a part is missing, the list stays empty and the rest of the panel still works.
        if (prefab == nullptr || content == nullptr || s == nullptr) {
            return;
        }
        for (const Gift& gift : gifts) {
            engine::GameObject& row = s->instantiate(prefab->gameObject(), &content->gameObject());
            row.setActive(true);
            row.setLocalScale(engine::Vector3::one());
            row.setLocalPosition(position);
            auto* item = row.getComponent<Row>();
            if (item == nullptr) {
                continue;
            }
            // The skeleton is null when the packs lack the gift or its data does not parse; the
            // row is still made.
            item->SetData(gift, GiftFigures::Skeleton(SpineModel.get(), gift.GiftID.value_or("")));
            std::function<void()> all;
            // For VIP gifts `all` stays an empty function, which tells the row that there is no
            // send-to-all action.
            if (toAll) {
                all = [this, gift] { self().OnSendAllClick(gift); };
            }
            // Both lambdas copy the gift, because a click comes long after the loop's reference
            // has ended.
            item->SetAction([this, gift] { self().OnSendClick(gift); }, std::move(all));
        }
    }

    void send(const Gift& item, bool toAll) {
        Action action;
        Gift gift;
        // The action's gift carries just the id; the price and the other fields stay at their
        // defaults.
        gift.GiftID = item.GiftID;
        action.Gift = gift;
        // A send to one names that player's key; a send to all leaves `receivers` at its default.
        if (!toAll && GiftModel.get()) {
            action.receivers = std::vector<std::string>{GiftModel->UserKey()};
        }
        action.additionalData = std::string();
        // Raised before the dispatch, so that a receiver calling UpdateData at once can take it
        // down again; raised after, it would stay up.
        show(Cover.get(), true);
        if (auto* d = MediatorDispatch.get()) {
            d->dispatch(ioc::keyOf(V::kUseGift), action);
        }
    }

    // Handle of the latest picture load, kept so that UpdateUserData can stop it before starting
    // another.
    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::common
