/*
 * Draws the table's money as chip stacks and flies chips between named anchors as a game goes on.
 * Amounts become chip pictures, pictures become pooled chip objects, and ListChipOnPosDict records
 * the ones standing at an anchor; chips in flight are kept out of it and return to the pool when
 * they land. StateChange leads a game through its clearing, the draw and the settlement, with
 * DiceChipLedger holding the figures between these steps. Init must come first, since it finds the
 * anchors and creates the tweener.
 */
#include "games/dice/views/MobileDiceChip/MobileDiceChipView.h"

#include <cmath>
#include <string>

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::dice {
namespace {

// The index is the anchor code, so the order is fixed. A box's return anchor lies 8 further on
// (Dice_Small is 7, Return_Small 15), and entries 18, 20, 21, 23 and 24 have to agree with
// DiceChipLedger::Source, whose values are used directly as anchor codes.
constexpr std::array<std::string_view, MobileDiceChipView::kAnchors + 1> kAnchorNames{
    "",
    "Dice_1",
    "Dice_2",
    "Dice_3",
    "Dice_4",
    "Dice_5",
    "Dice_6",
    "Dice_Small",
    "Dice_Big",
    "Return_1",
    "Return_2",
    "Return_3",
    "Return_4",
    "Return_5",
    "Return_6",
    "Return_Small",
    "Return_Big",
    "MyMoney",
    "TableDealer",
    "PlayerDealer",
    "HoldPlayerDealer",
    "TotalBetPlayerDealer",
    "ServerDealer",
    "HoldServerDealer",
    "TotalBetServerDealer"};

constexpr ui::Color kGreen{0, 1, 0, 1};
constexpr ui::Color kRed{1, 0, 0, 1};

void write(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

// An amount of 0 gives an empty text, so the caption disappears along with the number.
std::string labelled(std::string_view label, std::int64_t amount) {
    if (amount == 0) {
        return {};
    }
    return "<color=#FFFFFF>" + std::string(label) + "</color>\n" +
           common::MoneyHelper::ConvertMoney_3(amount);
}

// A signed result: "+" and green above 0, red below, unchanged at 0.
void result(const engine::Ref<ui::Text>& text, std::int64_t amount) {
    if (!text || amount == 0) {
        return;
    }
    text->setText((amount > 0 ? "+" : "") + common::MoneyHelper::ConvertMoney_3(amount));
    text->setColor(amount > 0 ? kGreen : kRed);
}

}  // namespace

// A code outside the table gives an empty name instead of reading past the array.
std::string_view MobileDiceChipView::AnchorName(int code) {
    return code >= 1 && code <= kAnchors ? kAnchorNames[static_cast<std::size_t>(code)]
                                         : std::string_view();
}

void MobileDiceChipView::Init() {
    tweens_ = std::make_shared<tween::Tweener>();
    if (ChipPrefab) {
        ChipPrefab->setActive(false);
    }
    auto& anchors =
        static_cast<std::array<engine::Ref<engine::GameObject>, kAnchors + 1>&>(DicePosDict);
    // Anchors are looked up before anything is stacked, because stacking reads its positions from
    // DicePosDict. A missing anchor is logged once here and its slot stays empty, which later
    // calls treat as nowhere to draw.
    for (int code = 1; code <= kAnchors; ++code) {
        engine::GameObject* at = gameObject().findDescendant(AnchorName(code));
        if (at == nullptr) {
            log::warning("MobileDiceChipView: the screen holds no anchor " +
                         std::string(AnchorName(code)));
        }
        anchors[static_cast<std::size_t>(code)] = engine::Ref<engine::GameObject>(at);
        ListChipOnPosDict[static_cast<std::size_t>(code)].clear();
    }
    // Stakes already in the model are drawn at once, so a view opened during a game shows them
    // without waiting for an update event.
    if (diceItemModel) {
        for (const auto& item : diceItemModel->ListDiceItem()) {
            if (item) {
                StackChipOnPos(*item);
            }
        }
    }
    const DealerItem* player =
        diceDealerModel ? diceDealerModel->PlayerDealerItem().get() : nullptr;
    const DealerItem* server =
        diceDealerModel ? diceDealerModel->ServerDealerItem().get() : nullptr;
    UpdatePlayerTotalBet(player != nullptr ? player->TotalBetAmount : 0);
    UpdatePlayerHold(player != nullptr ? player->SecurityDeposit : 0);
    UpdateServerTotalBet(server != nullptr ? server->TotalBetAmount : 0);
    UpdateServerHold(server != nullptr ? server->SecurityDeposit : 0);
    UpdateTableDealer(0);
    ledger.reset();
    write(TxtPlayerWinAmount, {});
    write(TxtServerWinAmount, {});
    StackChipOnDealer(PlayerDealer, player != nullptr ? player->Credit : 0, false);
    StackChipOnDealer(ServerDealer, server != nullptr ? server->Credit : 0, true);
}

void MobileDiceChipView::onFixedUpdate() {
    if (!ChipLine) {
        return;
    }
    const auto* events = ui::EventSystem::current();
    const ui::Canvas* canvas = nullptr;
    // The nearest canvas at or above this object supplies the scale. A pointer at (600, 300) under
    // a scale factor of 2 becomes (300, 150); without a canvas or a positive factor the scale is
    // 1.
    for (const engine::GameObject* at = &gameObject(); at != nullptr && canvas == nullptr;
         at = at->parent()) {
        canvas = at->getComponent<ui::Canvas>();
    }
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const ui::Vec2 screen = events != nullptr ? events->pointerPosition() : ui::Vec2{};
    UpdateChipLine({screen.x / scale, screen.y / scale, 0});
}

void MobileDiceChipView::UpdateChipLine(engine::Vector3 pointer) {
    if (!ChipLine) {
        return;
    }
    const int start = diceUserModel ? diceUserModel->StartClickOn() : 0;
    engine::Vector3 from;
    // The line shows only while a drag that began on a box is under way. The test for 0 precedes
    // anchor(), which would otherwise log a warning on each fixed step with no box picked.
    if (!diceUserModel || !diceUserModel->IsDrag() || start == 0 || start > Big ||
        !anchor(start, from)) {
        ChipLine->setActive(false);
        return;
    }
    ChipLine->setActive(true);
    ChipLine->setPosition(from);
    // For a pointer 50 straight above the box, atan2 gives 90 degrees, so the turn is 0 and the
    // length 50. A pointer 50 to the right gives a turn of -90.
    const float dx = pointer.x - from.x;
    const float dy = pointer.y - from.y;
    constexpr float kDegrees = 57.29577951308232f;
    // Its up axis points at the pointer: an angle of 0 is straight up.
    ChipLine->setEulerAngles({0, 0, std::atan2(dy, dx) * kDegrees - 90.0f});
    auto& rect = ui::RectTransform::of(*ChipLine);
    // Only the length follows the pointer; the line keeps its width.
    rect.setSizeDelta({rect.sizeDelta().x, std::hypot(dx, dy)});
}

void MobileDiceChipView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

// On failure the output is left untouched, so callers must check the result. Only a code out of
// range is logged here, as Init has already reported anchors the screen lacks.
bool MobileDiceChipView::anchor(int code, engine::Vector3& at) const {
    if (code < 1 || code > kAnchors) {
        log::warning("MobileDiceChipView: no anchor " + std::to_string(code));
        return false;
    }
    const auto& o = DicePosDict[static_cast<std::size_t>(code)];
    if (!o) {
        return false;
    }
    at = o->position();
    return true;
}

std::vector<ui::SpritePtr> MobileDiceChipView::chipsOf(std::int64_t amount,
                                                       std::int32_t limit) const {
    // A helper set on the view takes precedence over the shared one. With neither, or with an
    // amount of 0 or less, the list is empty and the callers draw no chips.
    const common::ChipHelper* helper = chipHelper;
    if (helper == nullptr) {
        helper = common::ChipHelper::Api();
    }
    if (helper == nullptr || amount <= 0) {
        return {};
    }
    return helper->ConvertMoneyToKeyChipList(amount, limit);
}

engine::GameObject* MobileDiceChipView::takeChip(const ui::SpritePtr& picture) {
    if (!Pool || !Used) {
        return nullptr;
    }
    // A pooled chip is reused first; a new one is made only when the pool is empty, from the
    // prefab or as a bare image. made_ therefore counts chips created, not chips handed out.
    engine::GameObject* chip = Pool->childCount() > 0 ? Pool->child(0) : nullptr;
    if (chip == nullptr) {
        if (ChipPrefab) {
            chip = &gameObject().scene()->instantiate(*ChipPrefab, Used.get());
        } else {
            chip = &Used->createChild("Chip");
            chip->addComponent<ui::Image>();
        }
        ++static_cast<std::size_t&>(made_);
    }
    // Moving the chip under Used takes it out of the pool's children, so the next call cannot hand
    // out the same one. Size, scale and picture are set again because a reused chip still has
    // those of its last use.
    chip->setParent(Used.get(), false);
    if (ChipPrefab) {
        ui::RectTransform::of(*chip).setSizeDelta(ui::RectTransform::of(*ChipPrefab).sizeDelta());
    }
    chip->setLocalScale(engine::Vector3::one());
    if (auto* image = chip->getComponent<ui::Image>()) {
        image->setSprite(picture);
    }
    chip->setActive(true);
    return chip;
}

void MobileDiceChipView::giveBack(engine::GameObject& chip) {
    // Without a pool there is nothing to return, since takeChip hands out no chips in that case.
    if (!Pool) {
        return;
    }
    chip.setParent(Pool.get(), false);
    chip.setActive(false);
}

void MobileDiceChipView::clearStack(int code) {
    if (code < 1 || code > kAnchors) {
        return;
    }
    auto& list = ListChipOnPosDict[static_cast<std::size_t>(code)];
    for (auto& chip : list) {
        if (chip) {
            giveBack(*chip);
        }
    }
    // The list must forget its chips once they are pooled. A second clear would otherwise pull
    // back chips that another stack has since taken.
    list.clear();
}

void MobileDiceChipView::StackChipOnPos(const DiceItem& item) {
    StackChipOnPos(item.ID, item.Amount);
}

void MobileDiceChipView::StackChipOnPos(int code, std::int64_t amount) {
    // The stack is rebuilt from nothing on each call. Clearing comes before the anchor and amount
    // checks, so an amount of 0 is the way to empty an anchor.
    clearStack(code);
    engine::Vector3 at;
    if (!anchor(code, at)) {
        return;
    }
    auto& list = ListChipOnPosDict[static_cast<std::size_t>(code)];
    const auto pictures = chipsOf(amount, kChipLimit);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (engine::GameObject* chip = takeChip(pictures[i])) {
            // Chip 0 sits on the anchor itself and each further one is raised by one more height.
            chip->setPosition(at + engine::Vector3::up() * (static_cast<float>(i) * height));
            list.emplace_back(chip);
        }
    }
}

void MobileDiceChipView::StackChipOnDealer(int code, std::int64_t amount, bool left) {
    clearStack(code);
    engine::Vector3 at;
    if (!anchor(code, at)) {
        return;
    }
    ui::Vec2 size{40, 40};
    if (ChipPrefab) {
        size = ui::RectTransform::of(*ChipPrefab).size();
    }
    const engine::Vector3 side = left ? engine::Vector3::left() : engine::Vector3::right();
    auto& list = ListChipOnPosDict[static_cast<std::size_t>(code)];
    const auto pictures = chipsOf(amount, kDealerChipLimit);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (engine::GameObject* chip = takeChip(pictures[i])) {
            // Ten chips fill a column before the next begins. With the fallback size of 40, chip
            // index 13 falls in column 1, row 3: 36 to the side and 15 up.
            const float column = static_cast<float>(i / 10);
            const float row = static_cast<float>(i % 10);
            chip->setPosition(at + side * ((size.x - 4) * column) +
                              engine::Vector3::up() * (size.y * 0.125f * row));
            list.emplace_back(chip);
        }
    }
}

// Caption and stack change together in these updaters, so 0 clears both.
void MobileDiceChipView::UpdatePlayerTotalBet(std::int64_t amount) {
    write(TxtPlayerTotalBet, labelled("Total bet", amount));
    StackChipOnPos(TotalBetPlayerDealer, amount);
}

void MobileDiceChipView::UpdatePlayerHold(std::int64_t amount) {
    write(TxtPlayerHold, labelled("Hold", amount));
    StackChipOnPos(HoldPlayerDealer, amount);
}

void MobileDiceChipView::UpdateServerTotalBet(std::int64_t amount) {
    write(TxtServerTotalBet, labelled("Total bet", amount));
    StackChipOnPos(TotalBetServerDealer, amount);
}

void MobileDiceChipView::UpdateServerHold(std::int64_t amount) {
    write(TxtServerHold, labelled("Hold", amount));
    StackChipOnPos(HoldServerDealer, amount);
}

void MobileDiceChipView::UpdateTableDealer(std::int64_t amount) {
    write(TxtTablerDealer, {});
    StackChipOnPos(TableDealer, amount);
    if (amount != 0) {
        write(TxtTablerDealer, common::MoneyHelper::ConvertMoney_3(amount));
    }
}

// Turns a ledger source into the matching updater, so the screen follows a figure the ledger has
// just changed.
void MobileDiceChipView::relay(DiceChipLedger::Source source, std::int64_t amount) {
    switch (source) {
        case DiceChipLedger::Table:
            UpdateTableDealer(amount);
            break;
        case DiceChipLedger::PlayerTotalBet:
            UpdatePlayerTotalBet(amount);
            break;
        case DiceChipLedger::PlayerHold:
            UpdatePlayerHold(amount);
            break;
        case DiceChipLedger::ServerTotalBet:
            UpdateServerTotalBet(amount);
            break;
        case DiceChipLedger::ServerHold:
            UpdateServerHold(amount);
            break;
    }
}

void MobileDiceChipView::MoveChipFromPosToPos(engine::Vector3 from, int to, std::int64_t amount) {
    engine::Vector3 target;
    // Target and tweener are checked before a chip is taken, as a chip with no flight would never
    // be given back.
    if (!anchor(to, target) || !tweens_) {
        return;
    }
    const auto pictures = chipsOf(amount, kChipLimit);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::GameObject* chip = takeChip(pictures[i]);
        if (chip == nullptr) {
            return;
        }
        chip->setPosition(from);
        engine::Ref<engine::GameObject> held(chip);
        // Chips leave one after another, 0.1 s apart: the fourth starts after 0.3 s. The callback
        // holds a reference and tests it, because the chip may be gone by the time it lands.
        tween::moveWorld(
            *tweens_, *chip, target, speed,
            tween::Options{}.withDelay(static_cast<double>(i) * 0.1).withCompletion([this, held] {
                if (held) {
                    giveBack(*held);
                }
            }));
    }
}

void MobileDiceChipView::MoveStackChipFromPosToPos(int from, int to, std::int64_t amount) {
    engine::Vector3 source;
    if (anchor(from, source)) {
        MoveStackChipFromPosToPos(source, to, amount);
    }
}

void MobileDiceChipView::MoveStackChipFromPosToPos(engine::Vector3 from, int to,
                                                   std::int64_t amount) {
    engine::Vector3 target;
    const auto pictures = chipsOf(amount, kChipLimit);
    if (pictures.empty() || !anchor(to, target) || !tweens_) {
        return;
    }
    std::vector<engine::Ref<engine::GameObject>> stack;
    for (std::size_t j = 0; j < pictures.size(); ++j) {
        engine::GameObject* chip = takeChip(pictures[j]);
        if (chip == nullptr) {
            break;
        }
        chip->setPosition(from + engine::Vector3::up() * (static_cast<float>(j) * height));
        // The first chip becomes the parent of the others, so a single tween carries the whole
        // stack.
        if (j > 0) {
            chip->setParent(stack.front().get(), true);
        }
        stack.emplace_back(chip);
    }
    if (stack.empty()) {
        return;
    }
    // The callback keeps its own copy of the list, since the local one ends with this call while
    // the flight goes on.
    tween::moveWorld(*tweens_, *stack.front(), target, speed * 2,
                     tween::Options{}.withCompletion([this, stack] {
                         // The carried chips first: they hang under the first one.
                         for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                             if (*it) {
                                 giveBack(**it);
                             }
                         }
                     }));
}

void MobileDiceChipView::OnBet(const BetItem& bet) {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The player's key must be present before the comparison; otherwise two missing keys could
    // pass as a match.
    const bool mine = own && own->UserKey && bet.UserKey == own->UserKey;
    engine::Vector3 from;
    if (mine) {
        if (!anchor(Balance, from)) {
            return;
        }
    } else {
        if (!anchor(bet.BetOn, from)) {
            return;
        }
        // Other players' chips start from a random point around the box, so that they are seen to
        // arrive. Without a random source the offset is 0 and they start on the box itself.
        const int dx = random ? random->range(-100, 100) : 0;
        const int dy = random ? random->range(-100, 100) : 0;
        from = from + engine::Vector3{static_cast<float>(dx), static_cast<float>(dy), 0};
    }
    MoveChipFromPosToPos(from, bet.BetOn, bet.Amount);
}

void MobileDiceChipView::OnMove(const MoveItem& move) {
    // This is only the flight; the standing stacks of the two boxes are redrawn through
    // StackChipOnPos when their amounts are updated.
    MoveStackChipFromPosToPos(move.MoveFrom, move.MoveTo, move.Amount);
}

void MobileDiceChipView::StateChange(std::int32_t state) {
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
            startOfGame();
            break;
        case DiceStateCode::state_draw_done:
            drawDone();
            break;
        case DiceStateCode::state_cal:
            // A repeated state must not leave two settlements running, as both would draw on the
            // same ledger and stacks.
            settlement_.stop();
            static_cast<engine::RoutineHandle&>(settlement_) = startRoutine(settle());
            break;
        default:
            break;
    }
}

void MobileDiceChipView::startOfGame() {
    // The last game's settlement must not clear the new game's stacks.
    settlement_.stop();
    UpdateTableDealer(0);
    UpdatePlayerTotalBet(0);
    UpdatePlayerHold(0);
    UpdateServerTotalBet(0);
    UpdateServerHold(0);
    // The ledger is emptied along with the stacks, because drawDone adds to the payouts and wins
    // it finds there.
    ledger.reset();
    write(TxtPlayerWinAmount, {});
    write(TxtServerWinAmount, {});
    write(TxtBalanceWinAmount, {});
}

void MobileDiceChipView::drawDone() {
    const DealerItem* player =
        diceDealerModel ? diceDealerModel->PlayerDealerItem().get() : nullptr;
    const DealerItem* server =
        diceDealerModel ? diceDealerModel->ServerDealerItem().get() : nullptr;
    // The dealer figures are copied into the ledger at the draw. The settlement spends these
    // copies, and the model's own values are not changed.
    ledger.dealers(player, server);
    // Boxes without an item keep a stake of 0, which the ledger skips as neither won nor lost.
    std::array<std::int64_t, 9> stakes{};
    if (diceItemModel) {
        for (std::uint8_t box = 1; box <= 8; ++box) {
            if (auto item = diceItemModel->DiceItem(box)) {
                stakes[box] = item->Amount;
            }
        }
    }
    const auto codes = diceWinModel ? diceWinModel->ListWinDiceCode() : std::vector<DiceCode>{};
    for (std::uint8_t box : ledger.drawDone(stakes, codes)) {
        log::info("MobileDiceChipView:: box " + std::to_string(box) + " lost to the table " +
                  std::to_string(stakes[box]));
        // The flight uses chips of its own, so the box can be cleared at once while they travel.
        MoveStackChipFromPosToPos(box, TableDealer, stakes[box]);
        clearStack(box);
    }
    UpdateTableDealer(ledger.table_Amount);
}

// Adds up the history's bets on the box and the moves into it, held at the 64-bit limit by the
// ledger's add. Its caller uses the result only as a yes or no.
std::int64_t MobileDiceChipView::ownStake(std::uint8_t box) const {
    std::int64_t stake = 0;
    if (!betMoveHistory) {
        return 0;
    }
    for (const auto& bet : betMoveHistory->BetList()) {
        if (bet && bet->BetOn == box) {
            stake = DiceChipLedger::add(stake, bet->Amount);
        }
    }
    for (const auto& move : betMoveHistory->MoveList()) {
        if (move && move->MoveTo == box) {
            stake = DiceChipLedger::add(stake, move->Amount);
        }
    }
    return stake;
}

// Runs in stages: pay the winning boxes in turn, pause, clear the winners towards the balance,
// announce the win summary, then send the dealers' remaining money home. It suspends only at the
// waits, and there startOfGame or a new settlement can stop it.
engine::Routine MobileDiceChipView::settle() {
    for (std::uint8_t box = 1; box <= 8; ++box) {
        const std::int64_t p = ledger.dices_Amount[box];
        if (p <= 0) {
            continue;
        }
        // The payout is stacked on the box's return anchor, for example 11 for box 3, leaving the
        // stake itself visible on the box.
        StackChipOnPos(box + 8, p);
        const auto takes = ledger.pay(p);
        for (const auto& take : takes) {
            log::info("MobileDiceChipView:: box " + std::to_string(box) + " payout " +
                      std::to_string(p) + (take.covers ? " from anchor " : " short at anchor ") +
                      std::to_string(take.source));
            // A dealer stack that fell short sends no chips; the relay below just redraws it at 0.
            if (take.source == DiceChipLedger::Table || take.covers) {
                MoveStackChipFromPosToPos(take.source, box + 8, p);
            }
            relay(take.source, take.left);
        }
        // The covering source is the last entry when there is one. The wait then separates this
        // payout from the next, while a payout nobody covered passes without a pause.
        if (!takes.empty() && takes.back().covers) {
            co_await engine::waitSeconds(0.5f);
        }
    }
    co_await engine::waitSeconds(2.0f);
    for (std::uint8_t box : std::vector<std::uint8_t>(ledger.diceWins)) {
        // Chips fly to the balance only from boxes the player has in the history. Other winning
        // boxes are just cleared, and losing ones were already cleared at the draw.
        if (ownStake(box) > 0) {
            log::info("MobileDiceChipView:: box " + std::to_string(box) + " to the balance");
            const auto item = diceItemModel ? diceItemModel->DiceItem(box) : nullptr;
            const std::int64_t amount = item ? item->Amount : 0;
            MoveStackChipFromPosToPos(box, Balance, amount);
            MoveStackChipFromPosToPos(box + 8, Balance, amount);
        }
        clearStack(box);
        clearStack(box + 8);
    }
    // The summary is announced before the dealer stacks go home, so it does not wait for those
    // flights.
    viewDispatcher().dispatch(SHOW_WIN_INFO);
    // What is left of the pile is wiped where it lies, with no flight to a dealer.
    if (ledger.table_Amount > 0) {
        ledger.empty(DiceChipLedger::Table);
        UpdateTableDealer(0);
    }
    // Pairs each figure with the dealer stack it returns to. ServerHold is absent from the list
    // and is cleared below without a flight.
    const struct {
        DiceChipLedger::Source source;
        int home;
    } back[] = {{DiceChipLedger::PlayerTotalBet, PlayerDealer},
                {DiceChipLedger::PlayerHold, PlayerDealer},
                {DiceChipLedger::ServerTotalBet, ServerDealer}};
    for (const auto& b : back) {
        if (const std::int64_t held = ledger.figure(b.source); held > 0) {
            // The amount is sent off before the figure is emptied and redrawn at 0, so a figure of
            // 0 causes no flight.
            MoveStackChipFromPosToPos(b.source, b.home, held);
            ledger.empty(b.source);
            relay(b.source, 0);
        }
    }
    ledger.empty(DiceChipLedger::ServerHold);
    relay(DiceChipLedger::ServerHold, 0);
    showResults();
}

void MobileDiceChipView::showResults() {
    if (diceDealerModel) {
        if (const auto& server = diceDealerModel->ServerDealerItem()) {
            result(TxtServerWinAmount, server->TotalWin);
        }
        if (const auto& player = diceDealerModel->PlayerDealerItem()) {
            result(TxtPlayerWinAmount, player->TotalWin);
        }
    }
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // The dealers' results are already written at this point; without a known player only the
    // balance result is left out.
    if (!own || !own->UserKey || !diceWinModel) {
        return;
    }
    for (const auto& row : diceWinModel->ListWinItem()) {
        // The first row with the player's key decides and ends the search. A win of 200 shows in
        // green and goes to ExpVO as well; a loss shows in red and is not passed on.
        if (row && row->UserKey == own->UserKey) {
            result(TxtBalanceWinAmount, row->TotalWin);
            if (row->TotalWin > 0 && ExpVO) {
                ExpVO->SetData(row->TotalWin);
            }
            return;
        }
    }
}

}  // namespace quorva::games::dice
