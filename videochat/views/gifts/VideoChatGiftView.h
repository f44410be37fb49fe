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
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::videochat {

// Shop gifts between players of the video chat room, thrown from a free
// sender card on the left to a free recipient card on the right over the
// stage. Own gifts go first; one starts per 0.5 s while cards are free; big
// gifts play full-screen elsewhere; small gifts off drops them.
class VideoChatGiftView : public common::CloneableView<VideoChatGiftView> {
  public:
    void Init();
    void AddGift(const protocol::PlayGiftItem& data);
    void CheckGiftAction();
    bool SendGift(const protocol::PlayGiftItem& data, bool isPriority);
    void PlayOutsideGift(common::SubPlayerVO& from, common::SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData);

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    engine::NotCopied<std::shared_ptr<protocol::UserItem>> myUserItem;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IShopModel>> shopModel;
    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Left;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Right;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

    const common::GiftFlights& flights() const { return flights_; }

  private:
    bool route(const protocol::PlayGiftItem& data);

    engine::NotCopied<common::GiftFlights> flights_;
    engine::NotCopied<bool> ready_{false};
};

}  // namespace quorva::videochat
