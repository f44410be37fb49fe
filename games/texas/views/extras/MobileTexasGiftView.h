#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/GiftFlights.h"
#include "common/view_objects/SubPlayerVO.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "protocol/shared/BankItem.h"

namespace quorva::games::texas {

// Shop gifts at the table, on the shared gift-flight layer. Gifts between two
// seated players fly at once; any other waits in one of two queues (the
// player's own first, others at most ten) and starts, one per 0.5 s check
// while the view is enabled, once a badge beside the table is free for each
// end without a seat. A seated recipient keeps the gift's picture; "showbig"
// gifts only leave that picture. Nothing flies while the setting is off.
class MobileTexasGiftView : public common::CloneableView<MobileTexasGiftView> {
  public:
    static constexpr std::size_t kMaxNormal = 10;

    void Init();
    void AddGift(const protocol::PlayGiftItem& data);
    void CheckGiftAction();
    bool SendGift(const protocol::PlayGiftItem& data, bool isPriority);
    void ShowStayGift(const protocol::PlayGiftItem& giftData);
    void PlayTableGift(int fromIndex, int toIndex, const protocol::PlayGiftItem& giftData);
    void PlayTableToOutsideGift(int fromIndex, common::SubPlayerVO& to,
                                const protocol::PlayGiftItem& giftData);
    void PlayOutsideToTableGift(common::SubPlayerVO& from, int toIndex,
                                const protocol::PlayGiftItem& giftData);
    void PlayGiftOutside(common::SubPlayerVO& from, common::SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData);
    anim::SkeletonGraphic* GetQuickGiftItem();
    void PoolQuickGiftItem(anim::SkeletonGraphic& item);
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e);

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    const std::deque<protocol::PlayGiftItem>& prioritizeList() const {
        return flights_.prioritizeList();
    }
    const std::deque<protocol::PlayGiftItem>& normalList() const { return flights_.normalList(); }
    std::size_t flying() const { return flights_.flying(); }

    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> managerPlayerModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    engine::NotCopied<std::string> myUserKey;
    engine::NotCopied<std::shared_ptr<common::IShopModel>> shopModel;
    engine::NotCopied<common::ImageConfigItem> ImageConfig;

    std::vector<engine::Ref<common::GiftEffectVO>> ListPositionOnTable;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Left;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Right;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

  private:
    bool route(const protocol::PlayGiftItem& data);
    int seatOf(const json::Text& key) const;
    common::GiftFlights::End seatEnd(int seat) const;

    engine::NotCopied<common::GiftFlights> flights_;
    engine::NotCopied<bool> ready_{false};
};

}  // namespace quorva::games::texas
