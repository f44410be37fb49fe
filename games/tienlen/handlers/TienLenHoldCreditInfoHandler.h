#pragma once

#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 107: {0: RoomType, 64: room id}; no screen sends it and its reply is not read.
class TienLenHoldCreditInfoHandler : public TienLenHandler {
  public:
    void Execute() override {
        if (response() != nullptr || serverEvent() != nullptr) {
            return;
        }
        send(tienLenRequest(protocol::tienlen::TienLenOperationCode::HoldCreditInfo, roomType(),
                            true)
                 .build());
    }
};

}  // namespace quorva::games::tienlen
