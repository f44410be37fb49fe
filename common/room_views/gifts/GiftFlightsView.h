/*
 * Connects a table view to its GiftFlights: it hands over the template's parts and the models, and
 * passes on gifts, frame time and enabling. InitFlights must run once these are filled, because it
 * copies them into the flights and only then lets the pump start. From there the pump calls V's
 * route, which can answer by calling PlayOutsideGift for a flight between two badges. Enabling and
 * disabling the view starts and stops the pump, not the flights already running.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftFlights.h"
#include "common/view_objects/SubPlayerVO.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// Base of a table's room-gift view: the badges, gift pool and models its
// GiftFlights needs, the pump run while the view is enabled, and the flight
// between two badges. `V` says where a gift goes (`bool route(gift)`, which
// the base may call) and names itself in the log (`V::kGiftLogName`).
template <class V>
class GiftFlightsView : public CloneableView<V> {
  public:
    void Init() {
        const std::shared_ptr<protocol::UserItem>& me = myUserItem;
        // Without a user or key the own key is empty, and then every gift joins the others' queue.
        InitFlights(me && me->UserKey ? *me->UserKey : std::string());
    }

    void AddGift(const protocol::PlayGiftItem& data) { flights_.AddGift(data); }
    void CheckGiftAction() { flights_.CheckGiftAction(); }
    bool SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
        return flights_.SendGift(data, isPriority);
    }
    void PlayOutsideGift(SubPlayerVO& from, SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData) {
        // The sender's picture and name go on the `from` badge, the recipient's on the `to` badge;
        // Play copies the gift for the flight.
        flights_.Play(badgeEnd(from, giftData.SenderAvatar, giftData.SenderName),
                      badgeEnd(to, giftData.RecipientAvatar, giftData.RecipientName), giftData);
    }

    void onEnable() override {
        // The view may be enabled before Init; the pump then waits, and InitFlights starts it.
        if (ready_) {
            flights_.StartPump();
        }
    }
    void onDisable() override { flights_.StopPump(); }
    void onUpdate() override {
        if (auto* s = this->scene()) {
            // Without a scene there is no clock, so the tweens stand still for that frame.
            flights_.Update(s->clock().deltaTime());
        }
    }

    const GiftFlights& flights() const { return flights_; }

    // The references every gift view's template fills, declared on V.
    static ui::ClassBuilder<V>& declare(ui::ClassBuilder<V>& b) {
        using B = GiftFlightsView<V>;
        using Badges = std::vector<engine::Ref<SubPlayerVO>> V::*;
        using Object = engine::Ref<engine::GameObject> V::*;
        // The fields belong to this base, so each member pointer is cast to one of V, the type the
        // builder works on.
        return b
            .refs("ListPlayerOutTable_Left", static_cast<Badges>(&B::ListPlayerOutTable_Left),
                  ui::Need::Required)
            .refs("ListPlayerOutTable_Right", static_cast<Badges>(&B::ListPlayerOutTable_Right),
                  ui::Need::Required)
            .ref("QuickGiftPool", static_cast<Object>(&B::QuickGiftPool), ui::Need::Required)
            .ref("QuickGiftUse", static_cast<Object>(&B::QuickGiftUse), ui::Need::Required)
            .ref("QuickGiftItem",
                 static_cast<engine::Ref<anim::SkeletonGraphic> V::*>(&B::QuickGiftItem),
                 ui::Need::Required);
    }

    engine::NotCopied<std::shared_ptr<protocol::UserItem>> myUserItem;
    engine::NotCopied<std::shared_ptr<ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<IShopModel>> shopModel;
    engine::NotCopied<std::shared_ptr<ISettingModel>> settingModel;
    std::vector<engine::Ref<SubPlayerVO>> ListPlayerOutTable_Left;
    std::vector<engine::Ref<SubPlayerVO>> ListPlayerOutTable_Right;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

  protected:
    GiftFlightsView() = default;
    GiftFlightsView(const GiftFlightsView& other) = default;

    // Starts the flights for the player `ownKey`; `maxWaiting` caps the
    // others' queue.
    void InitFlights(const std::string& ownKey, std::optional<std::size_t> maxWaiting = {}) {
        // The lists are copied, so badges added to the fields later do not reach the flights until
        // the next call.
        GiftFlights::Parts parts{ListPlayerOutTable_Left, ListPlayerOutTable_Right, QuickGiftPool,
                                 QuickGiftUse, QuickGiftItem};
        // Filled by position in the order of GiftFlights::Models, which differs from the order of
        // the fields above.
        GiftFlights::Models models{spineModel, soundModel, settingModel, shopModel};
        flights_.Init(
            *this, std::move(parts), std::move(models), ownKey,
            [this](const protocol::PlayGiftItem& data) {
                // Resolved at compile time, so V needs no virtual function. The lambda holds this
                // view's address, so a copied view needs its own Init.
                return static_cast<V&>(*this).route(data);
            },
            std::string(V::kGiftLogName));
        // Without a value an earlier limit stays, since GiftFlights::Init does not reset it; a
        // value of 0 lifts the limit.
        if (maxWaiting) {
            flights_.SetMaxWaiting(*maxWaiting);
        }
        ready_ = true;
        // onEnable may have run while ready_ was still false, so an enabled view starts its pump
        // here; a disabled one starts it in its next onEnable.
        if (this->isActiveAndEnabled()) {
            flights_.StartPump();
        }
    }

    static GiftFlights::End badgeEnd(SubPlayerVO& badge, const json::Text& avatar,
                                     const json::Text& name, std::string label = {}) {
        // The anchor stays null because the badge is itself the end; missing texts become empty.
        return {engine::Ref<SubPlayerVO>(badge), nullptr, avatar.value_or(std::string()),
                name.value_or(std::string()), std::move(label)};
    }

    GiftFlights& giftFlights() { return flights_; }

  private:
    engine::NotCopied<GiftFlights> flights_;
    engine::NotCopied<bool> ready_{false};
};

}  // namespace quorva::common
