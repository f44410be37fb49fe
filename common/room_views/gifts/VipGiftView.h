#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/rooms/RoomUserListModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The full-screen VIP gift panel: gifts wait in a bounded first-in first-out
// queue and are shown one at a time, each for the longer of 6 s and its
// "act" animation, with the receiver's and sender's names. A gift whose
// users or animation are missing is dropped (logged) and the queue goes on.
class VipGiftView : public CloneableView<VipGiftView> {
  public:
    static constexpr std::size_t kMaxWaiting = 16;
    static constexpr float kMinShowSeconds = 6.0F;
    static constexpr std::string_view kAnimation = "act";
    static constexpr std::string_view kSenderPrefix = "Fr: ";

    void Init();
    // Queues the event's ConvertUseGiftAction; other data is dropped.
    void ShowGiftVip(const ioc::Event& evt);
    void ShowGiftVip(ConvertUseGiftAction action);
    void CloseCurentView();
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e);
    engine::Routine ShowGiftVipThread(ConvertUseGiftAction item);

    // The pump: starts the next queued gift when none is shown.
    void onFixedUpdate() override;

    bool onShow() const { return _onShow; }
    std::size_t waiting() const { return _waitingGiftActionList.size(); }
    const std::string& trackLastSound() const { return _trackLastSound; }

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<ui::Text> TxtSender;
    engine::Ref<ui::Text> TxtReceiver;
    engine::Ref<ui::Button> BtnCloseCurrentView;
    engine::Ref<anim::SkeletonGraphic> SkelGraphic;

    engine::NotCopied<std::shared_ptr<IRoomUserListModel>> RoomUserListModel;
    engine::NotCopied<std::shared_ptr<ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<ISettingModel>> settingModel;

  private:
    // The animation's length when the gift can be shown; none drops it.
    std::optional<float> prepare(const ConvertUseGiftAction& item);
    void showPanel(bool on);

    bool _onShow = false;
    engine::NotCopied<engine::RoutineHandle> _onShowIe;
    engine::NotCopied<std::deque<ConvertUseGiftAction>> _waitingGiftActionList;
    engine::NotCopied<std::string> _trackLastSound;
};

}  // namespace quorva::common
