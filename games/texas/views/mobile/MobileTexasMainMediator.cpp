#include "games/texas/views/mobile/MobileTexasMainMediator.h"

#include <cstdint>
#include <functional>
#include <map>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {
namespace {

using Op = protocol::texas::TexasOperationCode;
using V = MobileTexasMainView;

template <class T>
const T* dataOf(const std::any& data) {
    return std::any_cast<T>(&data);
}

}  // namespace

void MobileTexasMainMediator::inject(ioc::Injector& injector) {
    managerPlayerModel = injector.get<IManagerPlayerModel>();
    tableModel = injector.get<ITexasHoldemTableModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
    texasExtensionModel = injector.tryGet<ITexasExtensionModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

void MobileTexasMainMediator::onRegister() {
    auto& v = view();
    v.roomItem = roomItem;
    v.managerPlayerModel = managerPlayerModel;
    v.tableModel = tableModel;
    v.mainUserModel = mainUserModel;
    v.soundModel = soundModel;
    v.spineModel = spineModel;
    v.texasExtensionModel = texasExtensionModel;
    v.sprites = sprites;
    v.MainActionView = [this](const std::string& action, const std::any& data) {
        MainActionView(action, data);
    };
    v.Init();
    listenToRoom();
    dispatcher().dispatch(ioc::keyOf(Op::Status));
}

void MobileTexasMainMediator::onRemove() {
    view().MainActionView = [](const std::string&, const std::any&) {};
}

void MobileTexasMainMediator::listenToRoom() {
    using E = TexasHoldemViewEvent;
    auto& v = view();
    auto& d = dispatcher();
    listen(d, E::Response_TexasHoldemStatus, [&v] { v.ResponseTexasStatus(); });
    listen(d, E::Event_Update_Min_Bet, [&v] { v.EventUpdateMinBet(); });
    listen(d, E::Event_Step_Info, [&v] { v.EventStepInfo(); });
    listen(d, E::Event_Game_Info, [&v] { v.EventGameInfo(); });
    listen(d, E::Response_Bet_Error, [&v] { v.FakeActionError(); });
    listen(d, E::View_Player_EndTimeTurn, [&v](const std::int32_t& pos) { v.EndTimeTurn(pos); });
    listen(d, E::View_Player_SitDown, [&v](const std::string& key) { v.PlayerSitDown(key); });
    listen(d, E::View_Player_StandUp, [&v](const std::string& key) { v.PlayerStandUp(key); });
    listen(d, E::Response_SitDown, [&v] { v.CoverAll(false); });
    listen(d, E::View_HideStartButton, [&v] { v.HideBtnStartGame(); });
    listen(d, E::View_Me_Show_Cover_Bottom, [&v](const bool& on) { v.ShowCoverBottom(on); });
    listen(d, E::View_Player_UpdateMoney, [this, &v](const UpdateMoneyData& money) {
        if (auto it = v.PlayersDict.find(money.Position); it != v.PlayersDict.end() && it->second) {
            it->second->UpdatePlayerMoney(money.Money);
        }
        if (money.IsMe) {
            v.UpdateBalance(money.Money);
            v.UpdateButtonPlus();
            if (soundModel) {
                soundModel->Play("buyin", false, 0);
            }
        }
    });
}

void MobileTexasMainMediator::setRaiseValue(std::int64_t value) {
    tableModel->RaiseSliderCurrentValue(value);
    view().SetupRaiseSlider(tableModel->RaiseSliderCurrentValue());
}

void MobileTexasMainMediator::MainActionView(const std::string& action, const std::any& data) {
    using Handler = std::function<void(MobileTexasMainMediator&, const std::any&)>;
    static const std::map<std::string, Handler, std::less<>> kActions{
        {V::ONCLICK_FOLD, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_CHECK, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_RAISE, [](auto& m, const std::any& d) { m.sendBet(d); }},
        {V::ONCLICK_STARTGAME,
         [](auto& m, const std::any&) { m.dispatcher().dispatch(ioc::keyOf(Op::StartGame)); }},
        {V::ONCLICK_STANDUP,
         [](auto& m, const std::any&) {
             m.view().CoverAll(true);
             protocol::texas::TexasSitDown stand;
             stand.sisDownInfo = protocol::texas::SitDownInfo{};
             m.dispatcher().dispatch(ioc::keyOf(Op::Sit), stand);
         }},
        {V::ONCLICK_PlUS,
         [](auto& m, const std::any&) {
             const auto item = m.mainUserModel ? m.mainUserModel->UserItem() : nullptr;
             const auto own =
                 item && item->UserKey ? m.managerPlayerModel->GetPlayer(*item->UserKey) : nullptr;
             if (own) {
                 m.dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN,
                                         std::optional<std::int64_t>(own->Credit()));
             }
         }},
        {V::ERROR_MESSAGE,
         [](auto& m, const std::any& d) {
             if (const auto* text = dataOf<std::string>(d)) {
                 m.dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, *text);
             }
         }},
        {V::OnValueChange_RaiseSlider,
         [](auto& m, const std::any& d) {
             if (const auto* value = dataOf<std::int64_t>(d)) {
                 m.tableModel->RaiseSliderCurrentValue(*value);
             }
         }},
        {V::ONCLICK_MIN,
         [](auto& m, const std::any&) {
             m.setRaiseValue(m.tableModel->RaiseSliderMin() + m.tableModel->BigBlindValue());
         }},
        {V::ONCLICK_12,
         [](auto& m, const std::any&) { m.setRaiseValue(V::PotQuarters(m.view().PotSum(), 2)); }},
        {V::ONCLICK_34,
         [](auto& m, const std::any&) { m.setRaiseValue(V::PotQuarters(m.view().PotSum(), 3)); }},
        {V::ONCLICK_POT, [](auto& m, const std::any&) { m.setRaiseValue(m.view().PotSum()); }},
        {V::ONCLICK_MAX,
         [](auto& m, const std::any&) { m.setRaiseValue(m.tableModel->RaiseSliderMax()); }},
        {V::OnValueChange_CheckFold, [](auto& m, const std::any& d) { m.storeAuto(d); }},
        {V::OnValueChange_CallAny, [](auto& m, const std::any& d) { m.storeAuto(d); }},
    };
    if (const auto it = kActions.find(action); it != kActions.end()) {
        it->second(*this, data);
    }
}

void MobileTexasMainMediator::sendBet(const std::any& data) {
    if (const auto* bet = dataOf<protocol::texas::TexasBetRequest>(data)) {
        dispatcher().dispatch(ioc::keyOf(Op::Bet), *bet);
    } else {
        log::warning("MobileTexasMainMediator:: a bet without a TexasBetRequest");
    }
}

void MobileTexasMainMediator::storeAuto(const std::any& data) {
    if (const auto* value = dataOf<std::int32_t>(data)) {
        tableModel->AutoState(*value);
    }
}

}  // namespace quorva::games::texas
