#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "TexasViewsFixture.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "protocol/shared/UserItem.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::texas::testing {

// The phone table on its template with real models, the own user "me", a
// sound recorder and an outlet that notes every raised action. The outlet
// stores the toggles' auto state and the slider value into the table model,
// as the room's mediator does.
struct TexasTableTest : TexasViewsTest {
    std::shared_ptr<ManagerPlayerModel> players = std::make_shared<ManagerPlayerModel>();
    std::shared_ptr<TexasHoldemTableModel> table = std::make_shared<TexasHoldemTableModel>();
    std::shared_ptr<TexasExtensionModel> extension = std::make_shared<TexasExtensionModel>();
    std::shared_ptr<OwnUser> user = std::make_shared<OwnUser>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    std::shared_ptr<protocol::RoomItem> room = std::make_shared<protocol::RoomItem>();
    MobileTexasMainView& view = make<MobileTexasMainView>("MobileTexasMainPrefab");

    TexasTableTest() {
        room->Name = "Hold'em";
        room->WithdrawMax = 100000;
        view.managerPlayerModel = players;
        view.tableModel = table;
        view.texasExtensionModel = extension;
        view.mainUserModel = user;
        view.soundModel = sounds;
        view.roomItem = room;
        view.MainActionView.add([this](const std::string& action, const std::any& data) {
            raised.push_back({action, data});
            if (action == MobileTexasMainView::OnValueChange_CheckFold ||
                action == MobileTexasMainView::OnValueChange_CallAny) {
                table->AutoState(std::any_cast<std::int32_t>(data));
            } else if (action == MobileTexasMainView::OnValueChange_RaiseSlider) {
                table->RaiseSliderCurrentValue(std::any_cast<std::int64_t>(data));
            }
        });
        run(0.05);
        view.ChipView->Init();  // as the chip view's own mediator does
        view.Init();
        table->BigBlindValue(500);
        table->SmallBlindValue(250);
    }

    // A player at server seat = client seat `pos`, in the hand unless told.
    std::shared_ptr<TexasHoldemPlayerModel> sit(const std::string& key, std::int32_t pos,
                                                std::int64_t credit, std::int64_t bet = 0,
                                                std::int32_t status = 0, bool onGame = true) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(key);
        p->Username(key == "me" ? "Me" : "P" + key);
        p->PosOnServer(pos);
        p->PosOnClient(pos);
        p->Credit(credit);
        p->CurrentBet(bet);
        p->StatusPlayer(status);
        p->IsOnGame(onGame);
        p->ThinkingTime(20);
        players->PlayerSitdown(p);
        return p;
    }

    // The own seat at client seat 0 with this to call; the balance and the
    // slider's maximum are the credit.
    std::shared_ptr<TexasHoldemPlayerModel> ownTurn(std::int64_t credit, std::int64_t toCall,
                                                    std::int64_t ownBet = 0) {
        auto own = sit("me", 0, credit, ownBet);
        table->TableState(2);
        table->RaiseSliderMin(toCall);
        table->RaiseSliderMax(credit);
        table->Balance(credit);
        players->MeOnSit(true);
        return own;
    }

    // The last request raised under this action name.
    protocol::texas::TexasBetRequest lastBet(const std::string& action) const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
            if (it->action == action) {
                return std::any_cast<protocol::texas::TexasBetRequest>(it->data);
            }
        }
        ADD_FAILURE() << "no " << action;
        return {};
    }
    static std::string label(const engine::Ref<ui::Button>& b) {
        const auto* t = b->gameObject().getComponentInChildren<ui::Text>(true);
        return t != nullptr ? t->text() : std::string();
    }
    MobileTexasPlayerView& seatAt(std::int32_t pos) { return *view.PlayersDict.at(pos); }
    bool heard(const std::string& sound) const {
        return std::find(sounds->played.begin(), sounds->played.end(), sound) !=
               sounds->played.end();
    }
};

}  // namespace quorva::games::texas::testing
