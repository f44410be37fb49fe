/*
 * Turns one bank item into the texts, stars and money piles of the bank screen. The static
 * functions do the arithmetic without touching the scene, and the Show and Process methods apply
 * their results by changing alpha on existing objects, so nothing is created or destroyed. init
 * wires the buttons and draws an empty bank under the cover; BankUpdate later reads bankItem,
 * redraws everything and lifts the cover. Clicks leave as view events.
 */
#include "economy/bank/views/BankView.h"

#include <charconv>
#include <limits>
#include <string>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Money that one gem counts for in the saving and the total: 3 gems add 3,000,000.
constexpr std::int64_t kGemMoney = 1'000'000;

// Gems from which each further star is lit: 1 star from 1 gem, 15 above 8,000.
constexpr std::array<std::int64_t, 15> kStarFrom{1,   11,  21,   41,   71,   101,  201, 401,
                                                 601, 801, 1001, 2001, 4001, 6001, 8001};

// Clamps to the nearest limit instead of overflowing. The limit is moved to the other side of the
// comparison so that the test itself cannot overflow.
std::int64_t add(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > kMax - b) {
        return kMax;
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

// Accepts a value only if the whole text is one integer that fits 64 bits. Empty text, "12a", a
// leading space or a leading plus all give nullopt.
std::optional<std::int64_t> number(const ui::InputField* field) {
    if (field == nullptr) {
        return std::nullopt;
    }
    const std::string& t = field->text();
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

// Each column shows what is left after the next larger piece is taken out. 1,234,567,000 gives 24
// gold bars, 34 gold cards, 11 silver cards and 17 coins. Zero or less gives empty piles.
BankView::Piles BankView::PileCounts(std::int64_t money) {
    Piles p;
    if (money <= 0) {
        return p;
    }
    p.coins = (money % 50'000) / 1'000;
    p.silverCards = (money % 1'000'000) / 50'000;
    p.goldCards = (money % 50'000'000) / 1'000'000;
    p.goldBars = (money % 2'500'000'000) / 50'000'000;
    p.rubies = (money % DIAMOND_FROM) / 2'500'000'000;
    // From here on the remainders would drop back to zero, so the columns are pinned full, largest
    // piece first. The diamond, 6 rubies and 50 bars make 35,000,000,000; each later threshold
    // adds the worth of one more full column, ending with 50 coins at 35,051,050,000.
    if (money >= 35'000'000'000) {
        p.goldBars = 50;
        p.rubies = 6;
    }
    if (money >= 35'050'000'000) {
        p.goldCards = 50;
    }
    if (money >= 35'051'000'000) {
        p.silverCards = 20;
    }
    if (money >= 35'051'050'000) {
        p.coins = 50;
    }
    return p;
}

// Counts the thresholds reached: 50 gems pass 1, 11, 21 and 41, which makes 4 stars.
int BankView::StarCount(std::int64_t gems) {
    int n = 0;
    for (std::int64_t from : kStarFrom) {
        if (gems >= from) {
            ++n;
        }
    }
    return n;
}

// The range is tested before multiplying, because signed overflow is undefined. The negative side
// stops at -kMax.
std::int64_t BankView::SavingOf(std::int64_t gems) {
    if (gems > kMax / kGemMoney) {
        return kMax;
    }
    if (gems < -(kMax / kGemMoney)) {
        return -kMax;
    }
    return gems * kGemMoney;
}

std::int64_t BankView::TotalOf(const protocol::BankItem& bank) {
    return add(add(bank.Coin, bank.GameCoin), SavingOf(bank.Gem));
}

void BankView::alpha(engine::GameObject* object, float a) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->getComponent<ui::Image>()) {
        image->setColor({1, 1, 1, a});
    }
}

// Call once per view: handlers are added without removing earlier ones.
void BankView::init() {
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { OnCloseClick(); });
        }
    }
    if (auto* b = ResetVip.get()) {
        b->onClick.add([this] { OnNDieClick(); });
    }
    if (auto* b = BtnUpdateMoneyTest.get()) {
        b->onClick.add([this] { UpdateMoneyTest(); });
    }
    if (auto* b = BtnUpdateVIPTest.get()) {
        b->onClick.add([this] { UpdateVIPTest(); });
    }
    for (std::size_t i = 0; i < AchievementButton.size(); ++i) {
        if (auto* b = AchievementButton[i].get()) {
            b->onClick.add([this, i] { changeAchievement(static_cast<int>(i) + 1); });
        }
    }
    if (auto* t = TogAutoAchievement.get()) {
        t->onValueChanged.add([this](bool on) { AutoOnChangeAchievement(on); });
    }
    ShowMoneyBank(0);
    for (const auto& star : ListStar) {
        if (star && star->childCount() > 0) {
            star->child(0)->setActive(false);
        }
    }
    if (auto* c = Cover.get()) {
        c->setActive(true);
    }
}

void BankView::OnCloseClick() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void BankView::OnNDieClick() {
    if (bankItem != nullptr && bankItem->Gem > 0) {
        viewDispatcher().dispatch(CLICK_NDIE_EVENT);
    }
}

void BankView::AutoOnChangeAchievement(bool) {
    viewDispatcher().dispatch(CLICK_ACHIEVEMENT_EVENT, protocol::BankItem{});
}

void BankView::UpdateMoneyTest() {
    if (const auto v = number(TxTTest.get())) {
        ShowMoneyBank(*v);
    }
}

void BankView::UpdateVIPTest() {
    if (const auto v = number(TxtViptest.get())) {
        ListStarVIP(*v);
    }
}

// Without a bank item nothing is drawn and the cover stays as it is. Otherwise the cover is lifted
// last, once all values are set.
void BankView::BankUpdate() {
    if (bankItem == nullptr) {
        return;
    }
    const auto& b = *bankItem;
    using common::MoneyHelper;
    if (auto* t = TxtCash.get()) {
        t->setText(MoneyHelper::ConvertMoneyWithComma(b.Coin));
    }
    if (auto* t = TxtMoney.get()) {
        t->setText(MoneyHelper::ConvertMoneyWithComma(TotalOf(b)));
    }
    if (auto* t = TxtSaving.get()) {
        t->setText(MoneyHelper::ConvertMoneyWithComma(SavingOf(b.Gem)));
    }
    if (auto* t = TxtVip.get()) {
        t->setText("Reset 1mil (" + std::to_string(b.Gem) + ")");
    }
    if (auto* t = TxtUserName.get()) {
        // Escaped so that markup in a name shows as plain text.
        t->setText(ui::escapeRichText(b.UserName.value_or("")));
    }
    const auto user = userModel ? userModel->UserItem() : nullptr;
    if (AvatarImage && user && user->AvatarItem) {
        // Stops the previous load first, so an older picture cannot arrive late and replace the
        // newer one.
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            user->AvatarItem->AvatarUrl.value_or(""), AvatarImage, true));
    }
    ListStarVIP(b.Gem);
    ShowMoneyBank(b.Coin);
    log::info("Bank====> BankBalance: " + std::to_string(b.Coin) +
              " GameBalance: " + std::to_string(b.GameCoin));
    if (auto* c = Cover.get()) {
        c->setActive(false);
    }
}

void BankView::ListStarVIP(std::int64_t count) {
    const int n = StarCount(count);
    for (std::size_t i = 0; i < ListStar.size(); ++i) {
        if (auto* star = ListStar[i].get(); star != nullptr && star->childCount() > 0) {
            star->child(0)->setActive(static_cast<int>(i) < n);
        }
    }
}

void BankView::ShowMoneyBank(std::int64_t money) {
    const Piles p = PileCounts(money);
    ProcessorShowMoney1(listColumnCoinDong, p.coins);
    ProcessorShowMoney1(listColumnTheBac, p.silverCards);
    ProcessorShowMoney1(listColumnTheVang, p.goldCards);
    ProcessorShowMoney1(listColumnThoiVang, p.goldBars);
    ProcessorShowRuby(p.rubies);
    // The ruby count wraps at DIAMOND_FROM, so the diamond stands for that amount: at exactly
    // 17,500,000,000 it is lit with no rubies.
    alpha(diamond.get(), money >= DIAMOND_FROM ? LIT : FADED);
}

// The last element is the open stack, whose children are single pieces; the elements before it are
// closed stacks of ten, lit from the back towards the front. In a column of 5, a count of 24
// lights 4 pieces and 2 closed stacks.
void BankView::ProcessorShowMoney1(const std::vector<engine::Ref<engine::GameObject>>& column,
                                   std::int64_t count) {
    if (column.empty()) {
        return;
    }
    const auto n = static_cast<std::int64_t>(column.size());
    if (auto* open = column.back().get()) {
        if (auto* image = open->getComponent<ui::Image>()) {
            if (count == 0) {
                image->setEnabled(true);
                image->setColor({1, 1, 1, FADED});
            } else {
                image->setEnabled(false);
                image->setColor({1, 1, 1, LIT});
            }
        }
        // An exact multiple of ten keeps its last ten in the open stack. 20 lights every open
        // piece and one closed stack, which is why the comparison below is strict.
        const bool fullTens = count >= 10 && count % 10 == 0;
        for (std::size_t i = 0; i < open->childCount(); ++i) {
            const bool lit = static_cast<std::int64_t>(i) < count % 10 || fullTens;
            alpha(open->child(i), lit ? LIT : HIDDEN);
        }
    }
    for (std::int64_t j = n - 2; j >= 0; --j) {
        alpha(column[static_cast<std::size_t>(j)].get(), count > 10 * (n - 1 - j) ? LIT : FADED);
    }
}

void BankView::ProcessorShowRuby(std::int64_t count) {
    startRoutine(AnimationRuby(count));
}

// Sweeps a light over the rubies twice, then lights the first count of them one by one. With 6
// rubies the lasting ones start after about 0.2 + 1.2 + 0.1 = 1.5 seconds. The count is taken by
// value because the routine runs on after the caller returns.
engine::Routine BankView::AnimationRuby(std::int64_t count) {
    for (const auto& ruby : listRuby) {
        alpha(ruby.get(), FADED);
    }
    co_await engine::waitSeconds(0.2f);
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (const auto& ruby : listRuby) {
            alpha(ruby.get(), LIT);
            co_await engine::waitSeconds(0.1f);
            alpha(ruby.get(), FADED);
        }
    }
    co_await engine::waitSeconds(0.1f);
    for (std::int64_t j = 0; j < count && j < static_cast<std::int64_t>(listRuby.size()); ++j) {
        alpha(listRuby[static_cast<std::size_t>(j)].get(), LIT);
        co_await engine::waitSeconds(0.3f);
    }
}

}  // namespace quorva::economy
