/*
 * Passes the engine's frame and quit callbacks on to ServerService, which the mediator sets; while
 * it is null they skip it.
 */
#include "lobby/flow/MainViewControllerView.h"

#include <cmath>
#include <string>

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void MainViewControllerView::Init() {
    if (auto* button = TestButton.get()) {
        button->onClick.add([this] { viewDispatcher().dispatch(CLICK_EVENT); });
    }
}

void MainViewControllerView::onUpdate() {
    if (ServerService) {
        ServerService->Update();
    }
}

void MainViewControllerView::onLateUpdate() {
    if (ServerService) {
        ServerService->Flush();
    }
}

void MainViewControllerView::onApplicationQuit() {
    // Without a scene there is no clock and the log says 0; otherwise lround gives the nearest
    // second, 12.6 becoming 13.
    const double seconds = scene() != nullptr ? scene()->clock().realtimeSinceStartup() : 0.0;
    log::info("Application ending after " +
              std::to_string(static_cast<long long>(std::lround(seconds))) + " seconds");
    if (ServerService) {
        ServerService->Disconnect();
    }
}

}  // namespace quorva::lobby
