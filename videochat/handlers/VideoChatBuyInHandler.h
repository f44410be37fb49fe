#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "videochat/handlers/VideoChatHandler.h"
#include "videochat/models/VideoChatUserModel.h"

namespace quorva::videochat {

// 71 RoomBuyIn: turns coins into video chat credit (68 the amount); the
// reply brings the new credit (72) and the bank (71).
class VideoChatBuyInHandler : public VideoChatHandler {
  public:
    void inject(ioc::Injector& injector) {
        VideoChatHandler::inject(injector);
        videoChatUserModel = injector.get<IVideoChatUserModel>();
        bankModel = injector.tryGet<common::IBankModel>();
    }
    void Execute() override;

    std::shared_ptr<IVideoChatUserModel> videoChatUserModel;
    std::shared_ptr<common::IBankModel> bankModel;
};

}  // namespace quorva::videochat
