#pragma once

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::account {

// The user search: the button raises CLICK_SEARCH_EVENT with the field's text
// (page 0, 50 a page).
class SearchUserView : public common::CloneableView<SearchUserView> {
  public:
    static constexpr ioc::Key<protocol::SearchItem> CLICK_SEARCH_EVENT{"CLICK_SEARCH_EVENT"};

    void Init();
    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> SearchButton;  // optional
    engine::Ref<ui::InputField> SearchField;
};

}  // namespace quorva::account
