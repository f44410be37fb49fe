#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/settings/IKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// The terms-and-connect screen. Once the terms were accepted on this device it never shows:
// it continues at once.
class ConnectStateView : public common::CloneableView<ConnectStateView> {
  public:
    static constexpr ioc::Key<> CLICK_CONTINUE_EVENT{"CLICK_CONTINUE_EVENT"};
    static constexpr ioc::Key<> CLICK_TERM_EVENT{"CLICK_TERM_EVENT"};

    ConnectStateView() = default;

    void init();
    void OnContinueClick();
    void OnTermClick();
    // Where to read the terms when no browser could open them (in Note, when present).
    void ShowTermsAddress(const std::string& url);

    engine::Ref<ui::Button> ConnectButton;
    engine::Ref<ui::Button> TermButton;
    engine::Ref<ui::Text> Note;  // optional
    engine::NotCopied<std::shared_ptr<settings::IKeyValueStore>>
        settings;  // handed over by the mediator
};

}  // namespace quorva::lobby
