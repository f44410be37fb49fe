#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/behaviours/XPVO.h"
#include "common/context/MediatedView.h"
#include "common/format/ChipHelper.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "games/dice/views/MobileDiceChip/DiceChipLedger.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The table's chips: a stack at each of the 24 anchors (stakes, payouts, the
// table pile, the dealers' credit, total bet and hold) and chips flying at
// every change of owner. Display only: no model changes here. Chips come from
// a pool and are never destroyed.
class MobileDiceChipView : public common::CloneableView<MobileDiceChipView> {
  public:
    enum PosCode : std::uint8_t {
        One = 1,
        Six = 6,
        Small = 7,
        Big = 8,
        Balance = 17,
        TableDealer = 18,
        PlayerDealer = 19,
        HoldPlayerDealer = 20,
        TotalBetPlayerDealer = 21,
        ServerDealer = 22,
        HoldServerDealer = 23,
        TotalBetServerDealer = 24,
    };
    static constexpr int kAnchors = 24;
    static constexpr std::int32_t kChipLimit = 10;
    static constexpr std::int32_t kDealerChipLimit = 100;
    static constexpr ioc::Key<> SHOW_WIN_INFO{"show_win_info"};

    // The template object's name of an anchor code (1 to 24), else empty.
    static std::string_view AnchorName(int code);

    void Init();
    void OnBet(const BetItem& bet);
    void OnMove(const MoveItem& move);
    void StackChipOnPos(const DiceItem& item);
    void StackChipOnPos(int code, std::int64_t amount);
    void StackChipOnDealer(int code, std::int64_t amount, bool left);
    void UpdatePlayerTotalBet(std::int64_t amount);
    void UpdatePlayerHold(std::int64_t amount);
    void UpdateServerTotalBet(std::int64_t amount);
    void UpdateServerHold(std::int64_t amount);
    void UpdateTableDealer(std::int64_t amount);
    void StateChange(std::int32_t state);

    void MoveChipFromPosToPos(engine::Vector3 from, int to, std::int64_t amount);
    void MoveStackChipFromPosToPos(engine::Vector3 from, int to, std::int64_t amount);
    void MoveStackChipFromPosToPos(int from, int to, std::int64_t amount);

    void onUpdate() override;
    void onFixedUpdate() override;
    // The drag line from the start box's anchor to the pointer's world point
    // while a move is dragged, else hidden.
    void UpdateChipLine(engine::Vector3 pointer);

    float height = 5.0f;
    float speed = 0.3f;
    engine::Ref<engine::GameObject> ChipPrefab;
    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> Used;
    engine::Ref<ui::Text> TxtTablerDealer;
    engine::Ref<ui::Text> TxtPlayerTotalBet;
    engine::Ref<ui::Text> TxtPlayerHold;
    engine::Ref<ui::Text> TxtServerTotalBet;
    engine::Ref<ui::Text> TxtServerHold;
    engine::Ref<ui::Text> TxtPlayerWinAmount;
    engine::Ref<ui::Text> TxtServerWinAmount;
    engine::Ref<ui::Text> TxtBalanceWinAmount;
    engine::Ref<common::XPVO> ExpVO;
    engine::Ref<engine::GameObject> ChipLine;

    engine::NotCopied<std::shared_ptr<IDiceUserModel>> diceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceWinModel>> diceWinModel;
    engine::NotCopied<std::shared_ptr<IDiceItemModel>> diceItemModel;
    engine::NotCopied<std::shared_ptr<IDiceBetMoveHistoryModel>> betMoveHistory;
    engine::NotCopied<std::shared_ptr<IDiceDealerModel>> diceDealerModel;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;
    // The chip pictures; ChipHelper::Api() when none is given.
    engine::NotCopied<const common::ChipHelper*> chipHelper{nullptr};

    // Anchor code -> template object and the chips stacked there.
    engine::NotCopied<std::array<engine::Ref<engine::GameObject>, kAnchors + 1>> DicePosDict;
    engine::NotCopied<std::array<std::vector<engine::Ref<engine::GameObject>>, kAnchors + 1>>
        ListChipOnPosDict;
    engine::NotCopied<DiceChipLedger> ledger;

    // Chips made so far (pooled or on screen).
    std::size_t chipsMade() const { return made_; }
    bool settling() const { return settlement_.running(); }

  private:
    engine::Routine settle();
    void drawDone();
    void startOfGame();
    void showResults();
    std::int64_t ownStake(std::uint8_t box) const;
    void relay(DiceChipLedger::Source source, std::int64_t amount);
    bool anchor(int code, engine::Vector3& at) const;
    std::vector<ui::SpritePtr> chipsOf(std::int64_t amount, std::int32_t limit) const;
    engine::GameObject* takeChip(const ui::SpritePtr& picture);
    void giveBack(engine::GameObject& chip);
    void clearStack(int code);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    engine::NotCopied<engine::RoutineHandle> settlement_;
    engine::NotCopied<std::size_t> made_{0};
};

}  // namespace quorva::games::dice
