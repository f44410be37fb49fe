#pragma once

#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toast.h"

namespace quorva::lobby::web {

// The browser lobby's top bar. It runs without a mediator: it shows no user, follows no model
// and opens nothing; its one working operation is the announcement toast.
class TopBarView : public common::CloneableView<TopBarView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};  // never raised

    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override;

    // AdminButton gets an action that does nothing.
    void init();
    // Shows msg, escaped, through the toast.
    void ShowAnnouncement(const std::string& msg);

    engine::Ref<ui::Text> BankText;       // optional, not written
    engine::Ref<ui::Button> testButton;   // optional, not wired
    engine::Ref<ui::Button> AdminButton;  // optional
    engine::Ref<ui::Toast> toast;         // optional
};

}  // namespace quorva::lobby::web
