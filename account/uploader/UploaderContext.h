#pragma once

#include "common/context/ModuleContext.h"
#include "common/context/ModuleContextView.h"

namespace quorva::account {

// The avatar upload module's context: on top of the module bindings, the
// "SHOW_UPLOADER_VIEW" bridge, its service, view model and machine, its
// screens' mediations, the upload and result commands, and its start.
class UploaderContext : public common::ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override;
};

// The owning component "Assets.Quorva.UploaderModule.UploaderContextView".
class UploaderContextView : public common::ModuleContextViewOf<UploaderContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.UploaderModule.UploaderContextView";
};

}  // namespace quorva::account
