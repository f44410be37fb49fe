#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "games/tienlen/models/ITienLenPlayerModel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace quorva::games::tienlen {

// What a desktop and a modern seat share: who sits there (name, key) or the
// invitation to sit, the balance and chip box (Derived::MoneyText), the
// result mark, the avatar's dimming (Derived::Blur), the hover text and the
// turn clock's times. Derived draws the ring (startRing, clockOnDraw) and
// clears what else it draws in Refresh and ClearData, calling these.
template <class Derived, class ChipBox, class Hover>
class TienLenSeat : public ui::View<Derived> {
  public:
    // Draws the seat of `model`: its money, then its record; none or no
    // record draws an empty seat.
    void UpdatePlayer(const ITienLenPlayerModel* model) {
        const PlayerItemPtr item = model ? model->PlayerItem() : nullptr;
        if (!item) {
            self().ClearData();
            return;
        }
        const auto& buyIn = model->BuyInInfo();
        SetMoney(buyIn ? buyIn->Credit : item->BuyInCredit, item->HoldCredit);
        UpdatePlayer(item);
    }
    // Name and key of `item`, then the layout's clock rule (clockOnDraw).
    void UpdatePlayer(const PlayerItemPtr& item) {
        if (!item) {
            self().ClearData();
            return;
        }
        if (PleaseSit) {
            PleaseSit->gameObject().setActive(false);
        }
        playerKey_ = item->UserKey.value_or("");
        if (PlayerName) {
            PlayerName->setText(ui::escapeRichText(item->UserName.value_or("")));
        }
        self().clockOnDraw(*item);
    }
    // The balance (empty for 0) and the chip box, shown only for a hold
    // credit other than 0 (its text is then left as it was).
    void SetMoney(std::int64_t buyinCredit, std::int64_t holdCredit) {
        if constexpr (Derived::kLogsMoney) {
            log::info("Buyin Credit: " + std::to_string(buyinCredit) +
                      ", Hold Credit: " + std::to_string(holdCredit));
        }
        if (PlayerBalance) {
            PlayerBalance->setText(buyinCredit == 0 ? std::string()
                                                    : Derived::MoneyText(buyinCredit));
        }
        if (!ChipInfo) {
            return;
        }
        if (holdCredit != 0 && ChipInfo->Holding) {
            ChipInfo->Holding->setText(Derived::MoneyText(holdCredit));
        }
        ChipInfo->gameObject().setActive(holdCredit != 0);
    }
    void UpdateHoldMoney(const std::string& text) {
        if (HoldInfo) {
            HoldInfo->infoText = ui::escapeRichText(text);
        }
    }
    void CreatePlayerCards(std::int32_t) {}

    // The turn clock: the running turn ends remainTime seconds from now on
    // the scene's monotonic clock; the layout draws the ring (startRing).
    void StartCountDown(std::int64_t remainTime, std::int64_t totalTime) {
        _startThinkingTime = now();
        _endThinkingTime = _startThinkingTime + static_cast<double>(remainTime);
        self().startRing(remainTime, totalTime);
    }
    // Ring fill = remainingTime / totalTime, within 0..1; a total of 0 or
    // less draws the ring full.
    void SetRemainingTime(double remainingTime, std::int64_t totalTime) {
        if (WaitingBorder) {
            WaitingBorder->setFillAmount(RingFill(remainingTime, totalTime));
        }
    }
    static float RingFill(double remainingTime, std::int64_t totalTime) {
        if (totalTime <= 0) {
            return 1;
        }
        return static_cast<float>(
            std::clamp(remainingTime / static_cast<double>(totalTime), 0.0, 1.0));
    }

    // Hides the result mark and undims the avatar.
    void Refresh() {
        if (PositionEffect) {
            PositionEffect->gameObject().setActive(false);
        }
        if (PlayerAvatar) {
            if (auto* blur =
                    PlayerAvatar->gameObject().template getComponent<typename Derived::Blur>()) {
                blur->SetBlur(false);
            }
        }
    }
    void ClearData() {
        self().Refresh();
        playerKey_.clear();
        for (auto* text : {PlayerName.get(), PlayerBalance.get()}) {
            if (text != nullptr) {
                text->setText("");
            }
        }
        if (ChipInfo) {
            if (ChipInfo->Holding) {
                ChipInfo->Holding->setText("");
            }
            ChipInfo->gameObject().setActive(false);
        }
        if (HoldInfo) {
            HoldInfo->infoText.clear();
        }
        if (PleaseSit) {
            PleaseSit->gameObject().setActive(true);
        }
    }

    const std::string& PlayerKey() const { return playerKey_; }
    void PlayerKey(std::string key) { playerKey_ = std::move(key); }

    engine::Ref<ui::Text> PlayerName;
    engine::Ref<ui::Text> PlayerBalance;
    engine::Ref<ui::Image> PlayerAvatar;
    engine::Ref<ChipBox> ChipInfo;
    engine::Ref<ui::Image> PositionEffect;
    engine::Ref<ui::Image> WaitingBorder;
    engine::Ref<ui::Text> PleaseSit;
    engine::Ref<Hover> HoldInfo;
    // The press that asks to sit here.
    engine::Ref<ui::Button> SeatButton;
    double _startThinkingTime = 0;
    double _endThinkingTime = 0;

  protected:
    double now() const {
        return this->scene() != nullptr ? this->scene()->clock().realtimeSinceStartup() : 0;
    }
    Derived& self() { return static_cast<Derived&>(*this); }

    std::string playerKey_;
};

}  // namespace quorva::games::tienlen
