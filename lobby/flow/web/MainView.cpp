/*
 * Drives the game-server service from the frame callbacks, Update first and Flush in the late
 * update, and shuts it down at quit.
 */
#include "lobby/flow/web/MainView.h"

#include <cmath>
#include <string>

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::lobby::web {

void MainView::onUpdate() {
    // Null until the mediator has registered; earlier frames do nothing.
    if (serverService) {
        serverService->Update();
    }
}

void MainView::onLateUpdate() {
    if (serverService) {
        serverService->Flush();
    }
}

void MainView::onApplicationQuit() {
    if (!serverService) {
        return;
    }
    // Without a scene the log reports 0; otherwise whole seconds, 2.6 being logged as 3.
    const double seconds = scene() != nullptr ? scene()->clock().realtimeSinceStartup() : 0.0;
    log::info("Application ending after " +
              std::to_string(static_cast<long long>(std::lround(seconds))) + " seconds");
    serverService->Disconnect();
    if (assetModel) {
        assetModel->CLEAR();
    }
}

}  // namespace quorva::lobby::web
