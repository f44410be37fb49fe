#pragma once

#include <functional>
#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::account {

// The registration module's screen controller: a view without content that
// carries RegisterViewControllerMediator for the module's lifetime, and keeps
// the one time limit of a waiting request on the scene's clock.
class RegisterViewController : public common::CloneableView<RegisterViewController> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";

    // Runs `expired` once, `seconds` of real time from now; a new wait replaces the old one.
    void Wait(double seconds, std::function<void()> expired);
    void StopWaiting();
    bool Waiting() const { return static_cast<bool>(expired_); }

    void onUpdate() override;

  private:
    double now() const;

    double due_ = 0;
    std::function<void()> expired_;
};

}  // namespace quorva::account
