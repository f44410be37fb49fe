#pragma once

#include "common/room_views/screens/StandInTableMediator.h"

namespace quorva::games::texas {

// Stand-in until the phone table's mediator: the stand-in table's mediator,
// which also asks the table's status (101) when it registers, as the table
// mediator will. Goes with the stand-in table.
class TexasStandInTableMediator : public common::StandInTableMediator {
  public:
    void onRegister() override;
};

}  // namespace quorva::games::texas
