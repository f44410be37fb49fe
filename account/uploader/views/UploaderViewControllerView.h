#pragma once

#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::account {

// The empty anchor the module attaches when it starts; its mediator opens
// the picker pop-up.
class UploaderViewControllerView : public common::CloneableView<UploaderViewControllerView> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";
    void Init() {}
};

}  // namespace quorva::account
