/*
 * Builds Texas templates in a scene without drawing them, for tests that look at view objects and
 * the events they raise. The constructor registers the view classes, prepares the canvas and then
 * loads the templates; make instantiates one of them under that canvas and run moves the stepped
 * clock forward. Classes must be registered before a template that uses them is made. Time passes
 * only through the clock, so animations give the same result on each run.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/format/CardHelper.h"
#include "common/models/IMainUserModel.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "protocol/shared/UserItem.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::texas::testing {

// The sprite has a name and otherwise default values, which is enough for lookups by name.
inline ui::SpritePtr picture(std::string name) {
    ui::Sprite sprite;
    sprite.name = std::move(name);
    return std::make_shared<const ui::Sprite>(std::move(sprite));
}

// Card pictures "Card_0" and every id rank * 10 + suit.
inline std::vector<ui::SpritePtr> cardPictures() {
    // That makes 1 + 13 * 4 = 53 pictures, with ids from 10 to 133. Rank 12 with suit 2, for
    // example, gives "Card_122".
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
    // A missing item or an unset key counts as not being this user, so neither is dereferenced.
    bool IsMe(const std::string& key) const override {
        return item_ && item_->UserKey && *item_->UserKey == key;
    }
    // Gift and bank updates are ignored, so the user item changes only through the setter above.
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}

  private:
    common::UserItemPtr item_;
};

// A 1280 × 720 canvas with the card pictures on the stepped clock and the
// Texas templates, built with the view objects, the gifts and the classes the
// test names; what a table's outlet raised is noted in `raised`.
struct TexasSceneTest : ::testing::Test {
    struct Raised {
        std::string action;
        std::any data;
    };

    // Declaration order matters: the scene keeps to this clock and the canvas is created by the
    // scene, so each must be initialised after the one it uses.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::unique_ptr<ui::TemplateLibrary> library;
    std::vector<Raised> raised;

    // The registry is global to the process, so these calls repeat on the same registry for every
    // test built on this fixture.
    explicit TexasSceneTest(void (*registerClasses)(ui::ClassRegistry&)) {
        auto& classes = ui::ClassRegistry::global();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomGiftClasses(classes);
        registerClasses(classes);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        canvas.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        canvas.addComponent(std::make_unique<common::CardHelper>(cardPictures()));
        library = std::make_unique<ui::TemplateLibrary>(classes);
        library->setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        // A non-empty result fails the test and prints what was returned. It is an EXPECT because
        // gtest's fatal asserts cannot be used in a constructor.
        EXPECT_EQ(library->addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                                     "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
    }

    // Returns a reference, so there is no null to hand back: when the template or its V component
    // is missing, it throws and the test ends there.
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

    void run(double seconds, double step = 0.05) {
        // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.05 can land just under 6 in
        // floating point, and plain truncation would then run only 5 frames.
        engine::runFrames(scene, clock, step, static_cast<int>(seconds / step + 0.5));
    }

    // Drops the payloads, so a test can compare the names in order with a plain list of texts.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const Raised& r : raised) {
            out.push_back(r.action);
        }
        return out;
    }
    // An unset reference counts as off. Only the object's own active flag is read; the overload
    // below asks the object its component sits on.
    static bool on(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    template <class C>
    static bool on(const engine::Ref<C>& c) {
        return c && c->gameObject().activeSelf();
    }
};

}  // namespace quorva::games::texas::testing
