#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/format/CardHelper.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/desktop/TexasDesktopInstall.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"
#include "games/texas/layouts/modern/TexasModernClasses.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "protocol/shared/UserItem.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::texas::testing {

inline ui::SpritePtr picture(std::string name) {
    return std::make_shared<const ui::Sprite>(ui::Sprite{std::move(name), {}, {}});
}

// Card pictures "Card_0" and every id rank * 10 + suit.
inline std::vector<ui::SpritePtr> cardPictures() {
    std::vector<ui::SpritePtr> out{picture("Card_0")};
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            out.push_back(picture("Card_" + std::to_string(rank * 10 + suit)));
        }
    }
    return out;
}

// The signed-in user "me".
class OwnUser : public common::IMainUserModel {
  public:
    OwnUser() {
        item_ = std::make_shared<protocol::UserItem>();
        item_->UserKey = "me";
        item_->UserName = "Me";
    }
    common::UserItemPtr UserItem() const override { return item_; }
    void UserItem(common::UserItemPtr item) override { item_ = std::move(item); }
    bool IsMe(const std::string& key) const override {
        return item_ && item_->UserKey && *item_->UserKey == key;
    }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}

  private:
    common::UserItemPtr item_;
};

// A canvas on the stepped clock with the Texas templates; the desktop and the
// modern table made from theirs, each with an outlet that notes its actions.
struct TexasLayoutsTest : ::testing::Test {
    struct Raised {
        std::string action;
        std::any data;
    };

    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::unique_ptr<ui::TemplateLibrary> library;
    std::shared_ptr<ManagerPlayerModel> players = std::make_shared<ManagerPlayerModel>();
    std::shared_ptr<TexasHoldemTableModel> table = std::make_shared<TexasHoldemTableModel>();
    std::shared_ptr<OwnUser> user = std::make_shared<OwnUser>();
    std::vector<Raised> raised;

    TexasLayoutsTest() {
        auto& classes = ui::ClassRegistry::global();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomGiftClasses(classes);
        RegisterTexasModernClasses(classes);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        canvas.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        canvas.addComponent(std::make_unique<common::CardHelper>(cardPictures()));
        library = std::make_unique<ui::TemplateLibrary>(classes);
        library->setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        EXPECT_EQ(library->addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                                     "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
    }

    template <class V>
    V& make(const std::string& name) {
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, &canvas, &error);
        EXPECT_NE(made, nullptr) << error;
        V* view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error(name + " did not make");
        }
        return *view;
    }

    // A table of the look, initialised, its outlet noting every action.
    DefaultTexasHoldemMainView& makeTable(DefaultTexasHoldemMainView::Look look) {
        DefaultTexasHoldemMainView& v =
            look == DefaultTexasHoldemMainView::Look::Desktop
                ? make<DefaultTexasHoldemMainView>("DefaultTexasHoldemMainPrefab")
                : static_cast<DefaultTexasHoldemMainView&>(
                      make<TexasHoldemMainView>("TexasModernTablePrefab"));
        run(0.05);
        givePictures(v);
        v.Init();
        v.MainActionView.add([this](const std::string& action, const std::any& data) {
            raised.push_back({action, data});
        });
        return v;
    }

    // The banner's ten pictures under their names (the test has no packed art).
    static void givePictures(DefaultTexasHoldemMainView& v) {
        v.ListRankCard.clear();
        for (std::int32_t rank = 0; DefaultTexasHoldemMainView::RankSpriteName(rank); ++rank) {
            v.ListRankCard.push_back(picture(DefaultTexasHoldemMainView::RankSpriteName(rank)));
        }
    }

    void run(double seconds, double step = 0.05) {
        engine::runFrames(scene, clock, step, static_cast<int>(seconds / step + 0.5));
    }

    // The last data raised under this action name.
    template <class T>
    T last(const std::string& action) const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
            if (it->action == action) {
                return std::any_cast<T>(it->data);
            }
        }
        ADD_FAILURE() << "no " << action;
        return T{};
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const Raised& r : raised) {
            out.push_back(r.action);
        }
        return out;
    }
    static bool on(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    template <class C>
    static bool on(const engine::Ref<C>& c) {
        return c && c->gameObject().activeSelf();
    }
    static std::string textOf(const engine::Ref<ui::Text>& t) { return t ? t->text() : ""; }
};

inline const char* lookName(DefaultTexasHoldemMainView::Look look) {
    return look == DefaultTexasHoldemMainView::Look::Desktop ? "desktop" : "modern";
}

}  // namespace quorva::games::texas::testing
