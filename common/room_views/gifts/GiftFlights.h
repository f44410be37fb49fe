#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/crosscontext/ISettingModel.h"
#include "common/crosscontext/IShopModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/view_objects/SubPlayerVO.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"
#include "protocol/shared/BankItem.h"

namespace quorva::common {

// Shop gifts thrown beside a game table: two queues (the player's own gifts
// first), a pump that starts at most one gift per call, player badges that
// are busy while shown, and pooled gift animations that fly "throw" for 1 s
// and then play "act" for at most 4 s. The hosting view chooses each gift's
// two ends (a badge or a fixed anchor such as a dealer's avatar); this class
// does not know the table's seats.
class GiftFlights {
  public:
    static constexpr float kPumpSeconds = 0.5f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kMaxActSeconds = 4.0f;

    // One end of a flight: a badge shown for the flight with a player's
    // avatar and name, or an anchor that stays as it is.
    struct End {
        engine::Ref<SubPlayerVO> badge;
        engine::Ref<engine::GameObject> anchor;
        std::string avatar;
        std::string name;
        // How the log names this end; empty: the object's name.
        std::string label = {};

        engine::GameObject* object() const;
    };

    // What the screen holds.
    struct Parts {
        std::vector<engine::Ref<SubPlayerVO>> left;
        std::vector<engine::Ref<SubPlayerVO>> right;
        engine::Ref<engine::GameObject> pool;
        engine::Ref<engine::GameObject> use;
        engine::Ref<anim::SkeletonGraphic> item;
    };

    struct Models {
        std::shared_ptr<ISpineModel> spine;
        std::shared_ptr<ISoundModel> sound;
        std::shared_ptr<ISettingModel> setting;
        std::shared_ptr<IShopModel> shop;
    };

    // Starts a queued gift or says it must wait (false: it stays first).
    using Route = std::function<bool(const protocol::PlayGiftItem&)>;

    // Empties the queues and hides every badge; `host` runs the flights.
    void Init(engine::Component& host, Parts parts, Models models, std::string myUserKey,
              Route route, std::string logName);

    // What a gift's product makes of it.
    enum class Kind { Unknown, Big, Small };

    // Queues a gift, own gifts apart. A gift whose product the catalogue
    // lacks is dropped (logged); a "showbig" one plays elsewhere, not here.
    void AddGift(const protocol::PlayGiftItem& data);
    // The product's kind (an unknown product is logged), for a host that
    // treats big gifts or some flights itself before it queues the rest.
    Kind Classify(const protocol::PlayGiftItem& data) const;
    // Queues a gift as it stands: own gifts first, others while fewer than
    // the limit wait (over it the gift is dropped and logged).
    void Queue(const protocol::PlayGiftItem& data);
    // The most others' gifts that wait; 0 (the default) sets no limit.
    void SetMaxWaiting(std::size_t most) { maxWaiting_ = most; }
    // One gift at most: the first own gift, else the first other one.
    void CheckGiftAction();
    bool SendGift(const protocol::PlayGiftItem& data, bool isPriority);

    SubPlayerVO* FreeLeft() const { return freeOf(parts_.left); }
    SubPlayerVO* FreeRight() const { return freeOf(parts_.right); }
    // Shows the ends' badges at once and starts the flight, when small gifts
    // are on; otherwise nothing happens.
    void Play(End from, End to, const protocol::PlayGiftItem& giftData);

    anim::SkeletonGraphic* GetQuickGiftItem();
    void PoolQuickGiftItem(anim::SkeletonGraphic& item);
    void HandlerSpineEvent(const anim::Event& e);

    // The pump while the host is enabled (the first call in the next frame).
    void StartPump();
    void StopPump();
    void Update(double deltaSeconds);

    const std::deque<protocol::PlayGiftItem>& prioritizeList() const { return prioritizeList_; }
    const std::deque<protocol::PlayGiftItem>& normalList() const { return normalList_; }
    std::size_t flying() const { return lot_->flying; }

  private:
    // What a flight gives back when it ends, however it ends; it outlives the
    // host, whose routines stop after its members are gone.
    struct Lot {
        engine::Ref<engine::GameObject> pool;
        std::size_t flying = 0;
    };
    class Landing;

    static SubPlayerVO* freeOf(const std::vector<engine::Ref<SubPlayerVO>>& badges);
    static void poolInto(const Lot& lot, anim::SkeletonGraphic& item);
    engine::Routine pump();
    engine::Routine fly(End from, End to, protocol::PlayGiftItem giftData);
    std::shared_ptr<const anim::SkeletonData> skeleton(const std::string& giftId) const;

    engine::Component* host_ = nullptr;
    Parts parts_;
    Models models_;
    std::string myUserKey_;
    Route route_;
    std::string logName_;
    std::deque<protocol::PlayGiftItem> prioritizeList_;
    std::deque<protocol::PlayGiftItem> normalList_;
    std::size_t maxWaiting_ = 0;
    std::shared_ptr<tween::Tweener> tweens_ = std::make_shared<tween::Tweener>();
    engine::RoutineHandle pump_;
    std::shared_ptr<Lot> lot_ = std::make_shared<Lot>();
};

}  // namespace quorva::common
