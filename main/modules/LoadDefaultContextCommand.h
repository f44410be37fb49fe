#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// "context_load_default": loads every plain module marked to load at start,
// one per frame in list order, as a routine on the main context's component,
// then fires state_ready (in the frame after the last one). A list cleared or
// replaced meanwhile (a restart) ends the routine without state_ready.
class LoadDefaultContextCommand : public ioc::Command {
  public:
    static constexpr std::string_view ROUTINE = "LoadDefaultContext";

    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<common::IModuleModel> moduleModel;
    std::shared_ptr<common::IContextModel> contextModel;
    std::shared_ptr<common::IMainStateMachine> SM;
};

}  // namespace quorva::main
