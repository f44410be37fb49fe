#pragma once

#include <memory>
#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// One segment of the wheel: a coin, gem or empty icon with its amount.
class WheelPart : public ui::View<WheelPart> {
  public:
    void SetValues(const protocol::BonusPrizeItem& bonusItem, const ui::SpritePtr& sp);
    void CheckShowGemParticle(bool isShow);
    // Punches the shown icon's scale until ResetView.
    void DoPunchEffect();
    void ResetView();

    engine::Ref<ui::Text> TxtValue;
    engine::Ref<ui::Image> ImgCoin;
    engine::Ref<ui::Image> ImgGem;
    engine::Ref<ui::Image> ImgEmpty;
    engine::Ref<engine::GameObject> GemParticle;

    std::string KeyValue;
    engine::Ref<engine::GameObject> CurrentTypeObject;

  private:
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

// True when the prize's currency slug, in lower case, is `slug`.
bool CurrencyIs(const std::optional<protocol::CurrencyTypeItem>& currency, std::string_view slug);

}  // namespace quorva::economy
