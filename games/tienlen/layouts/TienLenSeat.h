#pragma once

#include <string>

#include "games/tienlen/models/ITienLenPlayerModel.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// What a desktop and a modern seat share: who sits there (name, key) or the
// invitation to sit, the balance, the chip box, the result mark, the
// avatar's dimming (Derived::Blur) and the hover text. Derived clears what
// else it draws in Refresh, calling this one's.
template <class Derived, class ChipBox, class Hover>
class TienLenSeat : public ui::View<Derived> {
  public:
    // Draws the seat of `model`; none or no record draws an empty seat.
    void UpdatePlayer(const ITienLenPlayerModel* model) {
        const auto item = model ? model->PlayerItem() : nullptr;
        if (!item) {
            self().ClearData();
            return;
        }
        if (PleaseSit) {
            PleaseSit->gameObject().setActive(false);
        }
        playerKey_ = item->UserKey.value_or("");
        if (PlayerName) {
            PlayerName->setText(item->UserName.value_or(""));
        }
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

  protected:
    Derived& self() { return static_cast<Derived&>(*this); }

    std::string playerKey_;
};

}  // namespace quorva::games::tienlen
