#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceTourUserListModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The winners of the ended tournament, drawn once from the item at hand: the
// kind's badge, the totals, the three places and the tournament's date in
// local time. A missing winner's name reads "---"; a date the clock cannot
// convert leaves the text empty. Names are shown as plain text.
class TourDiceShowWinnerView : public common::CloneableView<TourDiceShowWinnerView> {
  public:
    static constexpr ioc::Key<> USER_LIST_BUTTON_CLICK_EVENT{"USER_LIST_BUTTON_CLICK_EVENT"};
    static constexpr std::string_view NO_WINNER = "---";

    void Init();
    void OnClickTourUsers();

    engine::Ref<ui::Image> ImgFreeTour;
    engine::Ref<ui::Image> ImgEasyTour;
    engine::Ref<ui::Image> ImgKillerTour;
    engine::Ref<ui::Text> TxtTotalCoin;
    engine::Ref<ui::Text> TxtTotalGem;
    engine::Ref<engine::GameObject> ObjTotalGem;
    engine::Ref<ui::Text> TxtCoin_1;
    engine::Ref<ui::Text> TxtGem_1;
    engine::Ref<engine::GameObject> ObjGem_1;
    engine::Ref<ui::Text> TxtWinnerName_1;
    engine::Ref<ui::Text> TxtCoin_2;
    engine::Ref<ui::Text> TxtGem_2;
    engine::Ref<engine::GameObject> ObjGem_2;
    engine::Ref<ui::Text> TxtWinnerName_2;
    engine::Ref<ui::Text> TxtCoin_3;
    engine::Ref<ui::Text> TxtGem_3;
    engine::Ref<engine::GameObject> ObjGem_3;
    engine::Ref<ui::Text> TxtWinnerName_3;
    engine::Ref<ui::Text> TimeDateStart;
    engine::Ref<ui::Button> BtnTourUsers;

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
    engine::NotCopied<std::shared_ptr<IDiceTourUserListModel>> DiceTourUserListModel;

  private:
    void draw(const DiceTourItem& item);
};

}  // namespace quorva::games::dice
