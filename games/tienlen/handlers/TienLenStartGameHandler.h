#pragma once

#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 104: {0: 5, 64: room id}; its reply is not read (the game comes as events).
class TienLenStartGameHandler : public TienLenHandler {
  public:
    void Execute() override {
        if (response() != nullptr || serverEvent() != nullptr) {
            return;
        }
        send(tienLenRequest(protocol::tienlen::TienLenOperationCode::StartGame, kTienLen, true)
                 .build());
    }
};

}  // namespace quorva::games::tienlen
