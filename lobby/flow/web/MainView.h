#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/service/IQuorvaServerService.h"
#include "platform/ioc/EventKey.h"

namespace quorva::lobby::web {

// The browser build's root view: pumps the game-server connection once per frame and flushes
// the frame's requests; at quit it disconnects and drops every loaded pack, both only once a
// service was handed over.
class MainView : public common::CloneableView<MainView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};  // never raised

    void onUpdate() override;
    void onLateUpdate() override;
    void onApplicationQuit() override;

    // Handed over by the mediator.
    std::shared_ptr<common::IQuorvaServerService> serverService;
    std::shared_ptr<common::IAssetBundleModel> assetModel;
};

}  // namespace quorva::lobby::web
