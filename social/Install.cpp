/*
 * Hands the client setup the friends screens' classes and the friends module, with a factory that
 * makes a new view per call, then installs the social plays.
 */
#include "social/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "social/friends/FriendContextView.h"
#include "social/friends/views/FriendScreens.h"
#include "social/plays/SocialPlays.h"

namespace quorva::social {

void install(common::ClientSetup& setup) {
    FriendScreens::AddClasses(setup.classes());
    setup.addModule(FriendContextView::SCRIPT_NAME,
                    [] { return std::make_unique<FriendContextView>(); });
    InstallSocialPlays(setup);
}

}  // namespace quorva::social
