/*
 * Polls one deadline against the scene's unscaled time on each update and runs its callback once,
 * on the first update at or past it.
 */
#include "account/register/views/RegisterViewController.h"

#include <utility>

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"

namespace quorva::account {

double RegisterViewController::now() const {
    return scene() != nullptr ? scene()->clock().unscaledTime() : 0.0;
}

void RegisterViewController::Wait(double seconds, std::function<void()> expired) {
    due_ = now() + seconds;
    expired_ = std::move(expired);
}

void RegisterViewController::StopWaiting() {
    expired_ = nullptr;
}

void RegisterViewController::onUpdate() {
    if (expired_ && now() >= due_) {
        // Moved out and cleared before the call, so a callback that starts a new wait doesn't have
        // it wiped afterwards.
        auto expired = std::move(expired_);
        expired_ = nullptr;
        expired();
    }
}

}  // namespace quorva::account
