#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/view_objects/SubPlayerVO.h"
#include "games/tienlen/views/mobile/TienLenSlotMobileView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "protocol/shared/BankItem.h"

namespace quorva::games::tienlen {

// Shop gifts at the table. Gifts between two seated players fly at once;
// any other waits in one of two queues (the player's own first, others at
// most ten) and starts, one per 0.5 s check while the view is enabled, once
// a badge beside the table is free for each end without a seat. A seated
// recipient keeps the gift's picture until play begins; "showbig" gifts only
// leave that picture. Nothing flies while the mini-gift setting is off.
class MobileTienLenGiftView : public common::CloneableView<MobileTienLenGiftView> {
  public:
    static constexpr std::size_t kMaxNormal = 10;
    static constexpr float kCheckSeconds = 0.5F;
    static constexpr float kLongestHitSeconds = 4.0F;
    static constexpr std::string_view kShowBig = "showbig";

    // One end of a flight: a seat index, or a badge beside the table.
    struct End {
        int seat = -1;
        engine::Ref<common::SubPlayerVO> badge;
    };

    void Init();
    void AddGift(const protocol::PlayGiftItem& data);
    void CheckGiftAction();
    void SendGift(const protocol::PlayGiftItem& data, bool isPriority);
    void ShowStayGift(const protocol::PlayGiftItem& giftData);
    void PlayTableGift(int fromIndex, int toIndex, const protocol::PlayGiftItem& giftData);
    void PlayTableToOutsideGift(int fromIndex, common::SubPlayerVO& to,
                                const protocol::PlayGiftItem& giftData);
    void PlayOutsideToTableGift(common::SubPlayerVO& from, int toIndex,
                                const protocol::PlayGiftItem& giftData);
    void PlayGiftOutside(common::SubPlayerVO& from, common::SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData);
    engine::Routine PlayTableGiftThread(int fromIndex, int toIndex,
                                        protocol::PlayGiftItem giftData);
    engine::Routine PlayTableToOutsideGiftThread(int fromIndex, common::SubPlayerVO& to,
                                                 protocol::PlayGiftItem giftData);
    engine::Routine PlayOutsideToTableGiftThread(common::SubPlayerVO& from, int toIndex,
                                                 protocol::PlayGiftItem giftData);
    engine::Routine PlayGiftOutsideThread(common::SubPlayerVO& from, common::SubPlayerVO& to,
                                          protocol::PlayGiftItem giftData);
    void GameStateChange(std::int32_t state);
    anim::SkeletonGraphic* GetQuickGiftItem();
    void PoolQuickGiftItem(anim::SkeletonGraphic& item);
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    const std::deque<protocol::PlayGiftItem>& prioritizeList() const { return _prioritizeList; }
    const std::deque<protocol::PlayGiftItem>& normalList() const { return _normalList; }

    engine::NotCopied<std::shared_ptr<common::ISettingModel>> settingModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::string> myUserKey;
    engine::NotCopied<std::shared_ptr<common::IShopModel>> shopModel;
    engine::NotCopied<common::ImageConfigItem> ImageConfigItem;

    std::vector<engine::Ref<TienLenSlotMobileView>> ListPlayers;
    std::vector<engine::Ref<common::GiftEffectVO>> ListGiftVO;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Left;
    std::vector<engine::Ref<common::SubPlayerVO>> ListPlayerOutTable_Right;
    engine::Ref<engine::GameObject> QuickGiftPool;
    engine::Ref<engine::GameObject> QuickGiftUse;
    engine::Ref<anim::SkeletonGraphic> QuickGiftItem;

  private:
    engine::Routine fly(End from, End to, protocol::PlayGiftItem giftData, bool stays);
    engine::Routine checkEvery();
    int seatOf(const std::string& key) const;
    engine::Vector3 positionOf(const End& end) const;
    static common::SubPlayerVO* freeBadge(
        const std::vector<engine::Ref<common::SubPlayerVO>>& list);

    engine::NotCopied<std::deque<protocol::PlayGiftItem>> _prioritizeList;
    engine::NotCopied<std::deque<protocol::PlayGiftItem>> _normalList;
    engine::NotCopied<engine::RoutineHandle> check_;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::tienlen
