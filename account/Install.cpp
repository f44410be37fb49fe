#include "account/Install.h"

#include <memory>

#include "account/register/RegisterContext.h"
#include "account/register/RegisterStateCommands.h"
#include "account/register/views/RegisterViewController.h"
#include "common/context/ClientSetup.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {

void install(common::ClientSetup& setup) {
    auto& classes = setup.classes();
    if (classes.find(RegisterStartCommand::CONTROLLER_SCRIPT) == nullptr) {
        classes.add<RegisterViewController>(RegisterStartCommand::CONTROLLER_SCRIPT);
    }
    setup.addModule(RegisterContextView::SCRIPT_NAME,
                    [] { return std::make_unique<RegisterContextView>(); });
}

}  // namespace quorva::account
