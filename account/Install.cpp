/*
 * Wires the account area into the client at set-up. Screen classes go in first, then the three
 * modules under the script names of their context views, and last the area's scripted plays. Only
 * registrations happen here.
 */
#include "account/Install.h"

#include <memory>

#include "account/plays/AccountPlays.h"
#include "account/register/RegisterContext.h"
#include "account/register/views/RegisterScreens.h"
#include "account/uploader/UploaderContext.h"
#include "account/uploader/views/UploaderScreens.h"
#include "account/users/UsersContext.h"
#include "account/users/views/UsersScreens.h"
#include "common/context/ClientSetup.h"

namespace quorva::account {

void install(common::ClientSetup& setup) {
    RegisterScreens::AddClasses(setup.classes());
    UsersScreens::AddClasses(setup.classes());
    UploaderScreens::AddClasses(setup.classes());
    // Stores a factory under the script name, so no context view is built during installation.
    setup.addModule(RegisterContextView::SCRIPT_NAME,
                    [] { return std::make_unique<RegisterContextView>(); });
    setup.addModule(UsersContextView::SCRIPT_NAME,
                    [] { return std::make_unique<UsersContextView>(); });
    setup.addModule(UploaderContextView::SCRIPT_NAME,
                    [] { return std::make_unique<UploaderContextView>(); });
    InstallAccountPlays(setup);
}

}  // namespace quorva::account
