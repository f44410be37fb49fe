#pragma once

#include <memory>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/texas/models/TexasProgressiveModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// The jackpot panel: any of its three buttons opens a closed panel (with its
// backdrop) and closes an open one; the prize counts to each new value while
// the panel shows; the last winner's name is always kept current.
class MobileTexasProgressiveView : public common::CloneableView<MobileTexasProgressiveView> {
  public:
    void Init();
    void OpenClick();
    void UpdateView();

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnOpen;
    engine::Ref<ui::Button> BtnBlock_1;
    engine::Ref<engine::GameObject> PanelProgressive;
    engine::Ref<common::ScoreManager> PrizeText;
    engine::Ref<engine::GameObject> SkelThunder;
    engine::Ref<ui::Text> TxtLastWinners;

    engine::NotCopied<std::shared_ptr<ITexasProgressiveModel>> texasProgressiveModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;

  private:
    void showWinner();
};

}  // namespace quorva::games::texas
