#pragma once

#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "protocol/shared/BankItem.h"

namespace quorva::common {

// The badge of the last gift a user received, with a "from: <sender>"
// caption shown while the pointer is over it. Keeps only its latest picture
// load: a new one stops the one under way.
class GiftAvatarVO final : public ui::View<GiftAvatarVO>,
                           public ui::PointerEnterHandler,
                           public ui::PointerExitHandler {
  public:
    GiftAvatarVO() = default;
    // A copy takes the references, not the load under way.

    void onCreate() override;
    void SetData(const std::string& baseUrl, const protocol::PlayGiftItem& data);

    void onPointerEnter(const ui::PointerEventData& e) override;
    void onPointerExit(const ui::PointerEventData& e) override;

    engine::Ref<ui::Image> ImgGift;
    engine::Ref<engine::GameObject> PanelInfo;
    engine::Ref<ui::Text> mText;
    engine::NotCopied<engine::RoutineHandle> _cor;
};

}  // namespace quorva::common
