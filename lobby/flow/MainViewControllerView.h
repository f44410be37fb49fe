#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/service/IQuorvaServerService.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The lobby's root view for the whole run: pumps the game-server connection once per frame,
// flushes the frame's requests at its end and closes the connection when the application quits.
class MainViewControllerView : public common::CloneableView<MainViewControllerView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};

    MainViewControllerView() = default;

    // Binds the test button when the template has one.
    void Init();

    void onUpdate() override;
    // Requests made during the frame leave now, not at the next service call.
    void onLateUpdate() override;
    void onApplicationQuit() override;

    engine::NotCopied<std::shared_ptr<common::IQuorvaServerService>>
        ServerService;                   // handed over by the mediator
    engine::Ref<ui::Button> TestButton;  // optional
};

}  // namespace quorva::lobby
