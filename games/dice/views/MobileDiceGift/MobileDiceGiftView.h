#pragma once

#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftFlights.h"
#include "common/view_objects/SubPlayerVO.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// Room gifts at the dice table: each flies between the badges beside the
// table, or between a badge and the player dealer's avatar when the player
// dealer sends or receives it. Own gifts go first; one starts per 0.5 s
// while badges are free. Big gifts play full-screen elsewhere.
class MobileDiceGiftView : public common::CloneableView<MobileDiceGiftView> {
  public:
    void Init();
    void AddGift(const protocol::PlayGiftItem& data);
    void CheckGiftAction();
    bool SendGift(const protocol::PlayGiftItem& data, bool isPriority);
    void PlayDealerToOutside(common::SubPlayerVO& to, const protocol::PlayGiftItem& giftData);
    void PlayOutsideToDealer(common::SubPlayerVO& from, const protocol::PlayGiftItem& giftData);
    void PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData);

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    engine::NotCopied<std::shared_ptr<protocol::UserItem>> myUserItem;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> dealerModel;
    engine::NotCopied<std::shared_ptr<common::IShopModel>> shopModel;
    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    engine::Ref<engine::GameObject> DealerAvatar;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Left;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Right;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

    const common::GiftFlights& flights() const { return flights_; }

  private:
    common::GiftFlights::End dealerEnd() const;
    bool route(const protocol::PlayGiftItem& data);

    engine::NotCopied<common::GiftFlights> flights_;
    engine::NotCopied<bool> ready_{false};
};

}  // namespace quorva::games::dice
