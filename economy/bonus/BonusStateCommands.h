#pragma once

#include <memory>
#include <string_view>

#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The commands bound to the bonus machine's trigger names, and its start.
namespace quorva::economy {

class BonusStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { BSM = injector.get<IBonusStateMachine>(); }

    std::shared_ptr<IBonusStateMachine> BSM;
};

// "module_state_load_asset_success", after the module's own command: adds the
// view controller, then fires state_initialize.
class BonusStartCommand : public BonusStateCommand {
  public:
    static constexpr std::string_view CONTROLLER_NAME = "BonusViewController";
    static constexpr std::string_view CONTROLLER_SCRIPT =
        "Assets.Quorva.BonusModule.Views.MobileView.MobileBonusViewController";
    void execute() override;
};

// "state_initialize": fires state_status.
class BonusInitializeStateCommand : public BonusStateCommand {
  public:
    void execute() override;
};

// "state_status": dispatches 48 with no data.
class BonusStatusStateCommand : public BonusStateCommand {
  public:
    void execute() override;
};

// "state_status_success": fires state_bonus_waiting.
class BonusStatusSuccessStateCommand : public BonusStateCommand {
  public:
    void execute() override;
};

// "state_bonus_waiting": the countdown from the last bonus.
class BonusWaitingStateCommand : public BonusStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        BonusStateCommand::inject(injector);
        timer = injector.get<ITimerBonusModel>();
    }
    void execute() override;

    std::shared_ptr<ITimerBonusModel> timer;
};

// "state_spin_waiting": dispatches 49 with no data.
class BonusSpinWaitingStateCommand : public BonusStateCommand {
  public:
    void execute() override;
};

// The states whose work is elsewhere: a log line each.
template <const char* Name>
class BonusLoggingStateCommand : public BonusStateCommand {
  public:
    void execute() override;
};

inline constexpr char kStatusWaiting[] = "BonusStatusWaitingStateCommand";
inline constexpr char kReady[] = "BonusReadyStateCommand";
inline constexpr char kSpinSuccess[] = "BonusSpinSuccessStateCommand";
inline constexpr char kSpinError[] = "BonusSpinErrorStateCommand";
using BonusStatusWaitingStateCommand = BonusLoggingStateCommand<kStatusWaiting>;
using BonusReadyStateCommand = BonusLoggingStateCommand<kReady>;
using BonusSpinSuccessStateCommand = BonusLoggingStateCommand<kSpinSuccess>;
using BonusSpinErrorStateCommand = BonusLoggingStateCommand<kSpinError>;

}  // namespace quorva::economy
