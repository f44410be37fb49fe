#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/context/MediatedView.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::texas {

// The money on the phone table as chip stacks: one in front of each seat, the
// pots in the middle, the total-pot label, and the flights between them (bet
// throws, stack slides, gathering, payouts). Chips are pooled and never
// destroyed. A pot or seat index without a place in the template is not drawn.
class MobileTexasChipView : public common::CloneableView<MobileTexasChipView> {
  public:
    static constexpr std::int32_t kChipLimit = 10;
    static constexpr std::size_t kColumn = 5;
    static constexpr std::size_t kMaxStack = 15;
    static constexpr std::size_t kMaxThrow = 7;
    static constexpr float kThrowFlight = 0.2F;
    static constexpr float kThrowGap = 0.1F;
    static constexpr float kSlideFlight = 0.4F;
    static constexpr std::int32_t kSeats = 9;

    void onCreate() override;
    void onUpdate() override;

    void Init();
    void SetUpChipAtPos(std::int32_t pos, std::int64_t value, bool isCenter);
    void SetUpChipAtCenter(const std::vector<std::int64_t>& values);
    void UpdateTotalPot(std::int64_t value);
    void BetOrRaise(std::int32_t pos, std::int64_t betValue, std::int64_t potValue);
    void GatherChipToCenter(const std::vector<std::int64_t>& values);
    void PlayerWinChip(const std::array<std::int64_t, 9>& playerPos, std::int32_t centerChipPos);
    engine::Routine PlayerWinChipThread(std::array<std::int64_t, 9> playerPos,
                                        std::int32_t centerChipPos);
    void MoveStackChip(engine::Vector3 from, engine::Vector3 to, std::int64_t value);
    void ClearPlayerChipAtPos(std::int32_t pos);
    void ClearCenterChipAtPos(std::int32_t pos);
    void ClearAllPlayerChip();
    void ClearAllCenterChip();
    void ClearAllChip();

    // Chip objects made so far (in use, flying or idle in the pool).
    std::size_t ChipsMade() const { return chipsMade_; }

    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> ChipInUse;
    engine::Ref<ui::Image> ChipPrefab;
    engine::Ref<engine::GameObject> TotalPotObject;
    engine::Ref<ui::Text> TxtToTalPotValue;
    std::vector<engine::Ref<engine::GameObject>> PlayerObjs;
    std::vector<engine::Ref<TexasChipPotVO>> CenterChipPots;
    std::vector<engine::Ref<TexasChipPotVO>> PlayerChipPots;
    std::map<std::int32_t, std::vector<engine::Ref<ui::Image>>> DictPlayerChipHolder;
    std::map<std::int32_t, std::vector<engine::Ref<ui::Image>>> DictCenterChipHolder;
    ui::Vec2 chipRect{};

  private:
    engine::Routine MoveChipThread(engine::Vector3 from, engine::Vector3 to, std::int64_t value);
    ui::Image* takeChip();
    void returnChip(ui::Image& chip);
    void emptyStack(std::vector<engine::Ref<ui::Image>>& stack);
    // Where chip k of a stack of n stands around base, in world units.
    engine::Vector3 stackOffset(std::size_t k, std::size_t n) const;
    TexasChipPotVO* pot(std::int32_t pos, bool isCenter);
    void warnUnplaced(std::int32_t pos, bool isCenter);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    std::size_t chipsMade_ = 0;
    bool warned_ = false;
};

}  // namespace quorva::games::texas
