#include "account/Install.h"

#include <memory>

#include "account/register/RegisterContext.h"
#include "account/register/views/RegisterScreens.h"
#include "common/context/ClientSetup.h"

namespace quorva::account {

void install(common::ClientSetup& setup) {
    RegisterScreens::AddClasses(setup.classes());
    setup.addModule(RegisterContextView::SCRIPT_NAME,
                    [] { return std::make_unique<RegisterContextView>(); });
}

}  // namespace quorva::account
