/*
 * Lets the user pick an amount of coins or gems to give and reports the choice as an event. Init
 * wires the controls and starts on coins; the tab button switches currency and sets the slider up
 * again. Slider changes flow through OnValueChange into giveValue, which the send button checks
 * against the current bank before building the TransferItem. Whether the transfer goes out and
 * when the dialog closes is decided by the listener, not here.
 */
#include "economy/bank/views/BankGiveView.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/format/MoneyHelper.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {

// Keeps GEM_GIVE_CONDITION - 1 gems out of reach: a bank holding exactly the condition can give 1,
// and one holding four more can give 5, before the limits apply. The lower limit is applied last,
// so the result never falls below GEM_GIVE_MIN even for an empty bank.
std::int64_t BankGiveView::GemMaximum(std::int64_t gems) {
    return std::max<std::int64_t>(GEM_GIVE_MIN,
                                  std::min(gems - (GEM_GIVE_CONDITION - 1), GEM_GIVE_MAX));
}

const protocol::BankItem& BankGiveView::bank() const {
    // The result is a reference, so the empty bank used when there is none must be static to
    // outlive the call.
    static const protocol::BankItem none;
    return bankModel && bankModel->BankItem() ? *bankModel->BankItem() : none;
}

void BankGiveView::click() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void BankGiveView::Init() {
    currencyType = protocol::CurrencyCode::Coin;
    tweener_ = std::make_shared<tween::Tweener>();
    gameObject().addComponent<tween::TweenRunner>(tweener_);
    // A click on the background closes the dialog just like the close button.
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { OnClickClose(); });
        }
    }
    if (auto* b = BtnTab.get()) {
        b->onClick.add([this] { OnClickTab(); });
    }
    if (auto* s = mSlider.get()) {
        s->onValueChanged().add([this](float v) { OnValueChange(v); });
    }
    if (auto* b = BtnPlus.get()) {
        b->onClick.add([this] { OnClickPlus(); });
    }
    if (auto* b = BtnMinus.get()) {
        b->onClick.add([this] { OnClickMinus(); });
    }
    if (auto* b = BtnSend.get()) {
        b->onClick.add([this] { OnClickSend(); });
    }
    const auto& target = bankGiveModel ? bankGiveModel->Target() : std::nullopt;
    if (auto* t = TxtTittle.get()) {
        const std::string name = target ? target->UserName.value_or("") : std::string();
        // The name is escaped so that markup characters in it show as text instead of formatting
        // the title.
        t->setText("Give to " + ui::escapeRichText(name));
    }
    // Both hints are hidden before InitCoinSlider, which may show the coin one again.
    for (auto* d : {TxtGemDetail.get(), TxtCoinDetail.get()}) {
        if (d != nullptr) {
            d->setActive(false);
        }
    }
    InitCoinSlider();
}

void BankGiveView::usable(bool on) {
    if (auto* s = mSlider.get()) {
        s->setInteractable(on);
    }
    for (auto* b : {BtnSend.get(), BtnMinus.get(), BtnPlus.get()}) {
        if (b != nullptr) {
            b->setInteractable(on);
        }
    }
}

void BankGiveView::InitCoinSlider() {
    // With too few coins the slider and giveValue keep what they had; sending is blocked by the
    // disabled button and again by inRange.
    if (bank().Coin < COIN_GIVE_CONDITION) {
        usable(false);
        if (auto* d = TxtCoinDetail.get()) {
            d->setActive(true);
        }
        return;
    }
    usable(true);
    if (auto* s = mSlider.get()) {
        s->setMinValue(static_cast<float>(COIN_GIVE_MIN));
        s->setMaxValue(static_cast<float>(COIN_GIVE_MAX));
        s->setValue(static_cast<float>((COIN_GIVE_MIN + COIN_GIVE_MAX) / 2));
        // Called directly so that giveValue and the label are set even if setValue raised no
        // change.
        OnValueChange(s->value());
    }
}

void BankGiveView::InitGemSlider() {
    const std::int64_t gems = bank().Gem;
    const bool enough = gems >= GEM_GIVE_CONDITION;
    usable(enough);
    if (auto* d = TxtGemDetail.get(); d != nullptr && !enough) {
        d->setActive(true);
    }
    // Worked out even when there are too few gems: the maximum then comes from GemMaximum's lower
    // limit, and the controls stay disabled.
    const std::int64_t maximum = GemMaximum(gems);
    if (auto* s = mSlider.get()) {
        s->setMinValue(static_cast<float>(GEM_GIVE_MIN));
        s->setMaxValue(static_cast<float>(maximum));
        // Adding 1 rounds the middle up: a maximum of 5 starts at 3, and a maximum of 1 starts at
        // 1 where plain halving would give 0.
        s->setValue(static_cast<float>((maximum + 1) / 2));
        OnValueChange(s->value());
    }
}

void BankGiveView::OnValueChange(float value) {
    // The cast cuts the fraction off, so 15.9 becomes 15, and the label shows the same whole
    // number that is sent.
    giveValue = static_cast<std::int64_t>(value);
    if (auto* t = TxtValue.get()) {
        t->setText(common::MoneyHelper::ConvertMoneyWithComma(giveValue));
    }
}

void BankGiveView::OnClickPlus() {
    click();
    if (auto* s = mSlider.get()) {
        // One step is a tenth of the maximum, 5 for a maximum of 50. giveValue follows through the
        // slider's change listener, and no limit is tested here.
        s->setValue(s->value() + s->maxValue() / 10.0f);
    }
}

void BankGiveView::OnClickMinus() {
    click();
    if (auto* s = mSlider.get()) {
        s->setValue(s->value() - s->maxValue() / 10.0f);
    }
}

void BankGiveView::moveTab(engine::GameObject* to) {
    auto* tab = Tab.get();
    if (tab == nullptr || to == nullptr || !tweener_) {
        return;
    }
    tween::moveWorld(*tweener_, *tab, to->position(), TAB_MOVE_SECONDS);
}

void BankGiveView::OnClickTab() {
    click();
    // Cleared for both currencies first, so the hint of the tab being left does not remain; the
    // slider setup shows the new one if needed.
    for (auto* d : {TxtGemDetail.get(), TxtCoinDetail.get()}) {
        if (d != nullptr) {
            d->setActive(false);
        }
    }
    if (currencyType == protocol::CurrencyCode::Gem) {
        currencyType = protocol::CurrencyCode::Coin;
        moveTab(Coin.get());
        InitCoinSlider();
    } else {
        currencyType = protocol::CurrencyCode::Gem;
        moveTab(Gem.get());
        InitGemSlider();
    }
}

// Reads the bank again instead of relying on the slider's limits, because the balance may have
// changed since they were set. Gem amounts must also fit a signed 32-bit integer.
bool BankGiveView::inRange(std::int64_t amount) const {
    if (currencyType == protocol::CurrencyCode::Coin) {
        return bank().Coin >= COIN_GIVE_CONDITION && amount >= COIN_GIVE_MIN &&
               amount <= COIN_GIVE_MAX;
    }
    const std::int64_t gems = bank().Gem;
    return gems >= GEM_GIVE_CONDITION && amount >= GEM_GIVE_MIN && amount <= GemMaximum(gems) &&
           amount <= std::numeric_limits<std::int32_t>::max();
}

void BankGiveView::OnClickSend() {
    click();
    if (!inRange(giveValue)) {
        log::warning("BankGiveView:: amount out of range, nothing sent: " +
                     std::to_string(giveValue));
        return;
    }
    protocol::TransferItem item;
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    item.SenderUserKey = me ? me->UserKey : std::nullopt;
    const auto& target = bankGiveModel ? bankGiveModel->Target() : std::nullopt;
    item.RecipientUserKey = target ? target->UserKey : std::nullopt;
    // Just the chosen currency is filled in; the other field keeps its default.
    if (currencyType == protocol::CurrencyCode::Coin) {
        item.Coin = giveValue;
    } else {
        item.Gem = giveValue;
    }
    // The dialog is not closed here, so it stays open with its amount when the listener turns the
    // transfer down.
    viewDispatcher().dispatch(BANK_EVENT_GIVE, item);
}

void BankGiveView::OnClickClose() {
    click();
    viewDispatcher().dispatch(BANK_EVENT_GIVE_CLOSE);
}

}  // namespace quorva::economy
