/*
 * Draws one seat of a table and changes its look as it is told. The name and the current action
 * share one label, so PlayerName keeps the name while a text such as Raise is shown, and a table
 * row without text brings it back. Two lookup tables turn a state number into label, avatar tint
 * and mini cards. Card motions run on a tweener that onCreate makes and onUpdate advances, so
 * dealing and returning cards need onCreate first. The turn ring is driven by a routine whose
 * handle is kept so that it can be stopped early.
 */
#include "games/texas/layouts/desktop/DefaultTexasHoldemPlayerView.h"

#include <array>
#include <optional>

#include "common/format/MoneyHelper.h"
#include "games/texas/views/parts/SeatCards.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace quorva::games::texas {
namespace {

constexpr ui::Color kWhite{1, 1, 1, 1};
constexpr ui::Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr std::int32_t kFold = 1;

// The label of an action; none leaves the label as it is.
struct ActionLabel {
    std::int32_t state;
    const char* text;  // nullptr: the player's name
};

// Blinds (4 and 5) are spelled out here, while kHandLooks shows the player's name for the same two
// states.
constexpr std::array<ActionLabel, 10> kActionLabels{{
    {-1, nullptr},
    {0, nullptr},
    {1, "Fold"},
    {2, "Bet"},
    {3, "Raise"},
    {4, "SmallBlind"},
    {5, "BigBlind"},
    {6, "Check"},
    {7, "Allin"},
    {18, "Call"},
}};

// A seat redrawn during a hand: label, grey avatar, mini cards shown.
struct HandLook {
    std::int32_t state;
    const char* text;  // nullptr: the player's name
    bool grey;
    bool miniCards;
};

// State -1 stands for a seat that is not in the hand: the name on a grey avatar, with no mini
// cards.
constexpr std::array<HandLook, 10> kHandLooks{{
    {-1, nullptr, true, false},
    {0, nullptr, false, true},
    {1, "Fold", true, false},
    {2, "Bet", false, true},
    {3, "Raise", false, true},
    {4, nullptr, false, true},
    {5, nullptr, false, true},
    {6, "Check", false, true},
    {7, "Allin", false, true},
    {18, "Call", false, true},
}};

// The result points into the constant table, so it stays valid for the whole run. Null means no
// row has that state, and both callers then change nothing.
template <class Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& rows, std::int32_t state) {
    for (const Row& row : rows) {
        if (row.state == state) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

void DefaultTexasHoldemPlayerView::onCreate() {
    // DealCard and ReturnCard dereference this pointer directly, so it has to be set before either
    // is called.
    tweens_ = std::make_shared<tween::Tweener>();
    PlayerName.clear();
    if (auto* button = BtnAvatar.get()) {
        button->onClick.add([this] { OnClickAvatar(); });
        button->setNavigation(ui::NavigationMode::None);
    }
}

void DefaultTexasHoldemPlayerView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void DefaultTexasHoldemPlayerView::ShowAvatar(const std::string& avatarKey) {
    AvatarKey = avatarKey;
    show(AvatarHolder, true);
}

void DefaultTexasHoldemPlayerView::ShowInfo(const std::string& name, std::int64_t money) {
    PlayerName = name;
    SeatCards::ShowInfo(TxtName, TxtMoney, PlayerInfoObj, name, money);
}

void DefaultTexasHoldemPlayerView::HideInfo() {
    // With the name gone, a later state without a text of its own writes an empty label instead of
    // the former player's name.
    PlayerName.clear();
    SeatCards::HideInfo(TxtName, TxtMoney, PlayerInfoObj);
}

void DefaultTexasHoldemPlayerView::UpdatePlayerMoney(std::int64_t money) {
    write(TxtMoney, common::MoneyHelper::ConvertMoneyWithComma(money));
}

void DefaultTexasHoldemPlayerView::PlayerStandUp() {
    show(AvatarHolder, false);
    HideInfo();
    HideMiniCard();
    HideBigCard();
}

void DefaultTexasHoldemPlayerView::RunTimeTurn(std::int64_t runTime) {
    // Stopping the running countdown first keeps two routines from writing the same ring.
    countdown_.stop();
    countdown_ = startRoutine(StartTimeCountDownThread(runTime));
}

// Empties the ring over runTime, one step a frame, in the unit of the scene clock. With runTime 10
// and 4 elapsed the fill is (10 - 4) / 10 = 0.6. A runTime of zero or less skips the loop, so
// nothing is divided by zero and the ring is hidden at once.
engine::Routine DefaultTexasHoldemPlayerView::StartTimeCountDownThread(std::int64_t runTime) {
    auto* ring = TimeCountdown.get();
    if (ring == nullptr) {
        co_return;
    }
    ring->gameObject().setActive(true);
    ring->setFillAmount(1);
    const auto total = static_cast<float>(runTime);
    float elapsed = 0;
    while (elapsed < total) {
        ring->setFillAmount((total - elapsed) / total);
        co_await engine::waitNextFrame();
        auto* s = scene();
        // Without a scene no time is counted, so the countdown waits rather than ends.
        elapsed += s != nullptr ? static_cast<float>(s->clock().deltaTime()) : 0.F;
    }
    ring->setFillAmount(0);
    ring->gameObject().setActive(false);
}

void DefaultTexasHoldemPlayerView::EndTimeTurn(std::int32_t /*pos*/) {
    // A stopped routine does not reach its own closing steps, so the ring is emptied and hidden
    // here as well.
    countdown_.stop();
    if (auto* ring = TimeCountdown.get()) {
        ring->setFillAmount(0);
        ring->gameObject().setActive(false);
    }
}

void DefaultTexasHoldemPlayerView::setLabel(const std::string& text) {
    if (auto* t = TxtName.get()) {
        // Rich text is off so that markup inside a player's name appears as plain characters.
        t->setRichText(false);
        t->setText(text);
    }
}

void DefaultTexasHoldemPlayerView::UpdateNameByState(std::int32_t state) {
    const ActionLabel* row = rowOf(kActionLabels, state);
    if (row == nullptr) {
        return;
    }
    setLabel(row->text != nullptr ? std::string(row->text) : PlayerName);
    if (state == kFold) {
        // The big cards are dimmed in the Desktop look only, while the avatar turns grey in both.
        // This method never turns the avatar white again.
        if (look_ == Look::Desktop) {
            SeatCards::Blur(BigCard);
        }
        BlurAvatar(true);
    }
}

void DefaultTexasHoldemPlayerView::UpdateStateWhenOnGame(std::int32_t state) {
    const HandLook* row = rowOf(kHandLooks, state);
    if (row == nullptr) {
        return;
    }
    setLabel(row->text != nullptr ? std::string(row->text) : PlayerName);
    // The tint is written for each known state, so going from Fold to Bet makes the avatar white
    // again.
    BlurAvatar(row->grey);
    if (row->miniCards) {
        ShowMiniCard();
    } else {
        HideMiniCard();
    }
}

void DefaultTexasHoldemPlayerView::BlurAvatar(bool isBlur) {
    if (auto* image = AvatarImage.get()) {
        image->setColor(isBlur ? kGrey : kWhite);
    }
}

void DefaultTexasHoldemPlayerView::ShowMiniCard() {
    showAll(MiniCard, true);
}

void DefaultTexasHoldemPlayerView::HideMiniCard() {
    showAll(MiniCard, false);
}

void DefaultTexasHoldemPlayerView::ShowBigCard(std::int32_t card_1, std::int32_t card_2) {
    if (BigCard.size() < 2 || !BigCard[0] || !BigCard[1]) {
        return;
    }
    // The modern look sets the values and shows the cards at once, even over cards that are
    // already visible.
    if (look_ == Look::Modern) {
        BigCard[0]->SetCardValue(card_1);
        BigCard[1]->SetCardValue(card_2);
        BigCard[0]->gameObject().setActive(true);
        BigCard[1]->gameObject().setActive(true);
        return;
    }
    // A first card that is already visible ends the call, so a repeated request does not flip the
    // pair again.
    if (BigCard[0]->gameObject().activeInHierarchy()) {
        return;
    }
    BigCard[0]->FlipCardToValue(card_1);
    BigCard[1]->FlipCardToValue(card_2);
}

void DefaultTexasHoldemPlayerView::ShowBigCard() {
    showAll(BigCard, true);
}

void DefaultTexasHoldemPlayerView::HideBigCard() {
    SeatCards::Reset(BigCard);
}

void DefaultTexasHoldemPlayerView::DealCard(std::int32_t cardIndex, float time,
                                            engine::Vector3 from) {
    SeatCards::Deal(*tweens_, MiniCard, cardIndex, time, from);
}

void DefaultTexasHoldemPlayerView::ReturnCard(float time, engine::Vector3 to) {
    SeatCards::Return(*tweens_, MiniCard, time, to);
}

void DefaultTexasHoldemPlayerView::OnClickAvatar() {
    // The payload is a std::string inside the std::any, so a listener must cast to exactly that
    // type. It is empty after HideInfo.
    PlayerActionView(EVENT_CLICK_AVATAR, std::any(PlayerName));
}

}  // namespace quorva::games::texas
