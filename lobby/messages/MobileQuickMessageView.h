#pragma once

#include <string>

#include "common/context/MediatedView.h"
#include "lobby/messages/ErrorMessageItem.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::lobby {

// The lobby's two toasts: short notices in the centre (1 s shown, 2 s fade) and the newest
// global chat line in its band (2 s shown, 1 s fade). A new text replaces the shown one at once.
// The chat line is drawn only while nothing above the lobby covers its band (`TopBand`, the
// lobby element it lies on, "Screen/Element"); its time runs on.
class MobileQuickMessageView : public common::CloneableView<MobileQuickMessageView> {
  public:
    static constexpr float kCenterStay = 1;
    static constexpr float kCenterFade = 2;
    static constexpr float kTopStay = 2;
    static constexpr float kTopFade = 1;

    MobileQuickMessageView() = default;

    void Init();
    // The texts are shown literally.
    void SpawnCenterMessage(const std::string& msg);
    void SpawnTopMessage(const protocol::ChatItem& data);

    // Counts both lines down on the engine's fixed step.
    void onFixedUpdate() override;

    // The line a chat item shows as, before escaping.
    static std::string TopLineOf(const protocol::ChatItem& data);

    engine::Ref<ErrorMessageItem> TopItem;
    engine::Ref<ErrorMessageItem> CenterItem;
    std::string TopBand;
    engine::NotCopied<float> topItemLifeTime = 0;
    engine::NotCopied<float> centerItemLifeTime = 0;

  private:
    // Whether a pointer at the band would land on something other than the band's ground.
    bool topBandCovered(const engine::GameObject& band);
    engine::GameObject* bandGround();
    void showTopWhereFree();
};

}  // namespace quorva::lobby
