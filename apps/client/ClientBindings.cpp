/*
 * Runs one setup through each subsystem's install in a fixed sequence. The play list is read from
 * a second setup built by the same function, so it matches what the running client installs.
 */
#include "apps/client/ClientBindings.h"

#include "account/Install.h"
#include "common/Install.h"
#include "economy/Install.h"
#include "games/dice/Install.h"
#include "games/slots/Install.h"
#include "games/texas/Install.h"
#include "games/tienlen/Install.h"
#include "lobby/Install.h"
#include "main/Install.h"
#include "social/Install.h"
#include "videochat/Install.h"

namespace quorva::client {

std::shared_ptr<common::ClientSetup> MakeClientSetup(ui::ClassRegistry& classes) {
    auto setup = std::make_shared<common::ClientSetup>(classes);
    common::install(*setup);
    main::install(*setup);
    lobby::install(*setup);
    games::dice::install(*setup);
    games::slots::install(*setup);
    games::tienlen::install(*setup);
    games::texas::install(*setup);
    account::install(*setup);
    social::install(*setup);
    economy::install(*setup);
    videochat::install(*setup);
    return setup;
}

const std::vector<common::play::Play>& ClientPlays() {
    static const std::vector<common::play::Play> plays = [] {
        // Registry and setup die with this lambda. Its deduced return type is a value, so the
        // static list is a copy that outlives both.
        ui::ClassRegistry classes;
        return MakeClientSetup(classes)->plays();
    }();
    return plays;
}

}  // namespace quorva::client
