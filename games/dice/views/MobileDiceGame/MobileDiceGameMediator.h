#pragma once

#include <memory>
#include <string>

#include "common/crosscontext/IBankModel.h"
#include "common/views/IViewModel.h"
#include "games/dice/views/MobileDiceGame/MobileDiceGameView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The table header's mediator: hands the view the models, follows the table's
// events, turns the deal button into a deal request (or the buy-in when the
// credit is short), opens profiles, and adds the room's bottom bar, leave
// control and, outside tournaments, the golden pot panel.
class MobileDiceGameMediator : public ioc::MediatorFor<MobileDiceGameView> {
  public:
    static constexpr std::string_view PLAYER_NOT_FOUND = "Player not found.";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceMessageModel> diceMessageModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::IViewModel> iViewModel;
    std::shared_ptr<common::IRoomUserListModel> roomUserListModel;
    std::shared_ptr<protocol::RoomItem> roomItem;
    std::shared_ptr<common::ICountDownClockModel> countDownClockModel;

  private:
    void OnDeal();
    void OnClose();
    void OnClickAvatar(const std::string& userKey);
    void UpdateProfile(const protocol::UserItem& user);
    void addScreen(std::string_view name);
};

}  // namespace quorva::games::dice
