/*
 * Registers the room's view classes with the client setup, then its module component, and last its
 * plays.
 */
#include "videochat/Install.h"

#include <memory>

#include "videochat/VideoChatContextView.h"
#include "videochat/plays/VideoChatPlays.h"
#include "videochat/views/effects/EffectClasses.h"
#include "videochat/views/lists/ListClasses.h"
#include "videochat/views/room/RoomScreenClasses.h"
#include "videochat/views/webcam/WebcamClasses.h"

namespace quorva::videochat {

void install(common::ClientSetup& setup) {
    RegisterWebcamClasses(setup.classes());
    RegisterRoomScreenClasses(setup.classes());
    RegisterListClasses(setup.classes());
    RegisterEffectClasses(setup.classes());
    // The factory makes a new component at each call, so two rooms get separate ones under the
    // same script name.
    setup.addModule(std::string(VideoChatContextView::SCRIPT_NAME),
                    [] { return std::make_unique<VideoChatContextView>(); });
    InstallVideoChatPlays(setup);
}

}  // namespace quorva::videochat
