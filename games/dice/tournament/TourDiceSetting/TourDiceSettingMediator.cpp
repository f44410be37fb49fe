/*
 * Joins the set-up form to the context's dispatcher. It hands the form its model and starts it,
 * then turns the form's close into a removal of its prefab and a submit into a TourInitialize
 * operation that carries the finished item.
 */
#include "games/dice/tournament/TourDiceSetting/TourDiceSettingMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {

void TourDiceSettingMediator::inject(ioc::Injector& injector) {
    TourModel = injector.tryGet<IDiceTourModel>();
}

void TourDiceSettingMediator::onRegister() {
    using V = TourDiceSettingView;
    auto& v = view();
    // Set before Init, which already reads the model through TourItemUpdate.
    v.TourModel = TourModel;
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, V::CLICK_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(DiceViewModel::TourSettingPrefab));
    });
    listen(own, V::TourInitialize_EVENT, [this](const DiceTourItem& item) {
        dispatcher().dispatch(ioc::keyOf(protocol::DiceOperationCode::TourInitialize), item);
    });
    listen(dispatcher(), ioc::EventKeyView(DiceTourModel::TOUR_ITEM_UPDATE),
           [this] { view().TourItemUpdate(); });
}

}  // namespace quorva::games::dice
