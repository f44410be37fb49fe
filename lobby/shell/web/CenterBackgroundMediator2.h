#pragma once

#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/models/SoundModel.h"
#include "common/views/IViewModel.h"
#include "lobby/shell/web/CenterBackgroundView2.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby::web {

// Builds the rows of tiles of the second layout; a tapped game goes to the room-list module
// as in the first layout.
class CenterBackgroundMediator2 : public ioc::MediatorFor<CenterBackgroundView2> {
  public:
    void inject(ioc::Injector& injector) {
        assetBundleModel = injector.get<common::IAssetBundleModel>();
        sprites = injector.tryGet<ui::SpriteSource>();
        soundModel = injector.tryGet<common::ISoundModel>();
        viewModel = injector.tryGet<common::IViewModel>();
    }
    void onRegister() override;

    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IViewModel> viewModel;  // not read
};

}  // namespace quorva::lobby::web
