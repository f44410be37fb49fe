#include "games/tienlen/views/panels/TienlenGiftInGameItem.h"

#include <string>

namespace quorva::games::tienlen {

void TienlenGiftInGameItem::SetData(const protocol::tienlen::TienLenGiftItem& itemData,
                                    std::shared_ptr<const anim::SkeletonData> skelAsset) {
    if (auto* vip = VipObj.get()) {
        vip->setActive(itemData.VipOnly);
    }
    if (auto* money = TxtMoney.get()) {
        money->setText("$" + std::to_string(itemData.Price));
    }
    if (auto* graphic = SkelGraphic.get()) {
        graphic->setSkeletonData(std::move(skelAsset));
        graphic->initialize(true);
    }
    if (auto* send = BtnSend.get()) {
        send->onClick.replace([this] { OnClickSend(); });
    }
    if (auto* all = BtnSendAll.get()) {
        all->onClick.replace([this] { OnClickSendAll(); });
    }
}

void TienlenGiftInGameItem::SetAction(std::function<void()> actionSend,
                                      std::function<void()> actionSendAll) {
    const bool toAll = static_cast<bool>(actionSendAll);
    ActionSend = std::move(actionSend);
    ActionSendAll = std::move(actionSendAll);
    if (auto* all = BtnSendAll.get()) {
        all->gameObject().setActive(toAll);
    }
}

void TienlenGiftInGameItem::OnClickSend() {
    if (const std::function<void()>& send = ActionSend; send) {
        send();
    }
}

void TienlenGiftInGameItem::OnClickSendAll() {
    if (const std::function<void()>& all = ActionSendAll; all) {
        all();
    }
}

}  // namespace quorva::games::tienlen
