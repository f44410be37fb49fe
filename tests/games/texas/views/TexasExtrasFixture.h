/*
 * Sets up the Texas extras for tests: a room context is filled with real models and test doubles,
 * and a view from a template is joined to its mediator there. A test seats players and adjusts the
 * models, calls watch for the events it cares about, then opens the view and acts on it. What the
 * screens dispatch under the watched names is collected in one list, which keys and last read. The
 * watch call must come before the action, since earlier events are not recorded.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TexasTableFixture.h"
#include "common/crosscontext/IBankModel.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/MediationBinder.h"

namespace quorva::games::texas::testing {

// A bank whose coins the test sets.
class Coins : public common::IBankModel {
  public:
    const std::optional<protocol::BankItem>& BankItem() const override { return item; }
    void BankItem(const protocol::BankItem& b) override { item = b; }
    // An empty update leaves the coins as they were.
    void UpdateItem(const std::optional<protocol::BankItem>& b) override {
        if (b) {
            item = b;
        }
    }
    // Writes through the optional without a check, so an item must be present. It starts out
    // filled, and CLEAR puts in a fresh item instead of emptying it.
    void UpdateCredit(std::int64_t credit) override { item->Coin = credit; }
    void CLEAR() override { item = protocol::BankItem{}; }
    std::optional<protocol::BankItem> item = protocol::BankItem{};
};

// The table's extras on their templates in a room context with real seat,
// table and extension models, the own user "me" and a recorder of what the
// screens send on the room's dispatcher.
struct TexasExtrasTest : TexasViewsTest {
    struct Sent {
        std::string key;
        std::any data;
    };

    ioc::Context context{std::make_shared<ioc::ContextTree>()};
    std::shared_ptr<ManagerPlayerModel> players = std::make_shared<ManagerPlayerModel>();
    std::shared_ptr<TexasHoldemTableModel> table = std::make_shared<TexasHoldemTableModel>();
    std::shared_ptr<TexasExtensionModel> extension = std::make_shared<TexasExtensionModel>();
    std::shared_ptr<OwnUser> user = std::make_shared<OwnUser>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    std::shared_ptr<Coins> bank = std::make_shared<Coins>();
    std::vector<Sent> sent;

    TexasExtrasTest() {
        auto& in = context.injector();
        // Bound under the interfaces with the same shared objects the fixture holds, so a change a
        // test makes is what the injected classes see. The bindings exist before any view is
        // mediated.
        in.bindValue<IManagerPlayerModel>(players);
        in.bindValue<ITexasHoldemTableModel>(table);
        in.bindValue<ITexasExtensionModel>(extension);
        in.bindValue<common::IMainUserModel>(user);
        in.bindValue<common::ISoundModel>(sounds);
        in.bindValue<common::IBankModel>(bank);
    }

    // Records these names as they are dispatched on the room's dispatcher.
    void watch(const std::vector<ioc::EventKeyView>& names) {
        for (const auto name : names) {
            context.dispatcher().addListener(name, [this](const ioc::Event& e) {
                // The key is stored as a string of its own, and the list keeps the order of
                // dispatch.
                sent.push_back({e.key().toString(), e.data()});
            });
        }
    }
    template <class V, class M>
    V& open(const std::string& name) {
        // The binding has to exist before mediate, which looks it up for this view.
        context.mediationBinder().bind<V, M>();
        V& view = make<V>(name);
        EXPECT_TRUE(context.mediationBinder().mediate(view));
        return view;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const Sent& s : sent) {
            out.push_back(s.key);
        }
        return out;
    }
    template <class T>
    T last(const std::string& key) const {
        // Searches from the newest entry back, so repeated events yield the latest data. T must be
        // exactly the type that was sent, or any_cast throws; it also needs a default value for
        // the case where nothing was found.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->key == key) {
                return std::any_cast<T>(it->data);
            }
        }
        ADD_FAILURE() << "nothing sent as " << key;
        return T{};
    }
    std::shared_ptr<TexasHoldemPlayerModel> sit(const std::string& key, std::int32_t pos,
                                                bool onGame = true, std::int32_t status = 0) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(key);
        p->Username(key == "me" ? "Me" : "P" + key);
        // One number serves as both server and client position, so tests can use it for either.
        p->PosOnServer(pos);
        p->PosOnClient(pos);
        p->IsOnGame(onGame);
        p->StatusPlayer(status);
        players->PlayerSitdown(p);
        return p;
    }
};

}  // namespace quorva::games::texas::testing
