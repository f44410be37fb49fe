/*
 * Prepares a ready room-list module that builds its room and create-room screens from the shipped
 * templates, so that tests can operate them through the driver. The constructor reads the template
 * texts into the pack store, lists them as prefabs of the phone variant and binds a screen factory
 * that turns such a text into objects. open() then fills the model and asks for a screen by event,
 * and the typed accessors find its view afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/models/MainUserModel.h"
#include "lobby/roomlist/MobileCreateRoomView.h"
#include "lobby/roomlist/MobileRoomListView.h"
#include "lobby/roomlist/MobileRoomListView_2.h"
#include "lobby/roomlist/RoomListScreens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/UiDriver.h"
#include "tests/lobby/roomlist/RoomListFixture.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/HeardSounds.h"

namespace quorva::lobby::testing {

// A file that cannot be opened gives an empty string instead of an error.
inline std::string readContent(const std::string& relative) {
    std::ifstream in(std::filesystem::path(QUORVA_SOURCE_DIR) / "content" / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using HeardSounds = ::quorva::testing::HeardSounds;

// The room-list module in room_list_ready with the shipped room templates:
// `open` puts rooms in the model and adds one of the screens.
struct RoomScreens : RoomList {
    // Relative to the content folder. The file for CreateRoomPrefab is this path plus
    // "CreateRoomPrefab.prefab.json".
    static constexpr const char* kPack = "packs/roomlist/templates/MobileView/Prefabs/";
    std::shared_ptr<ui::TemplateLibrary> library =
        std::make_shared<ui::TemplateLibrary>(ui::ClassRegistry::global());
    // Declaration order matters from here: input is a component of this object, and driver is
    // built from input.
    engine::GameObject& eventObject = s.scene.createObject("EventSystem");
    ui::EventSystem& input = eventObject.addComponent<ui::EventSystem>();
    ui::UiDriver driver{s.scene, input};
    std::shared_ptr<HeardSounds> sounds = std::make_shared<HeardSounds>();

    // Ends with ready(), so the classes, bindings and prefab entries made before it are in place
    // when the module starts to work.
    RoomScreens() {
        RegisterRoomListScreenClasses(ui::ClassRegistry::global());
        library->setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        s.mainObject.addComponent<ui::RectTransform>();
        s.mainObject.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        // Anchors from 0 to 1 with no extra size stretch the module over its parent, which puts it
        // on the full 1280x720 canvas.
        ui::Anchoring full;
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {0, 0};
        view->gameObject().addComponent<ui::RectTransform>().setAnchoring(full);
        s.main.Context()->injector().bindCrossContextValue<common::ISoundModel>(sounds);
        // A local copy, so the factory holds the library itself and does not depend on the
        // fixture's this.
        auto lib = library;
        s.main.Context()->injector().bindCrossContextValue<common::IScreenFactory>(
            std::make_shared<common::ScreenFactory>(
                resources, [lib](engine::Scene& scene, const std::string& text) {
                    // The text is parsed here just to learn the template's name, which instantiate
                    // needs. It has to be a JSON object with a "template" string; with exceptions
                    // switched off, broken text gives a discarded value instead of a throw.
                    const auto parsed = nlohmann::json::parse(text, nullptr, false);
                    lib->add(text);
                    return lib->instantiate(scene, parsed["template"].get<std::string>());
                }));
        auto variant = get<common::IViewModel>(*view)->ViewItem("phone");
        for (const char* name : {"RoomListPrefab", "RoomListPrefab_Ex", "CreateRoomPrefab"}) {
            // The key is built from the same folder and name as the item below, for example
            // "MobileView/Prefabs/RoomListPrefab.prefab". Change both together.
            packs->templates[std::string("MobileView/Prefabs/") + name + ".prefab"] =
                readContent(std::string(kPack) + name + ".prefab.json");
            protocol::PrefabItem p;
            p.Name = std::string(name);
            p.Url = std::string(name);
            p.AssetBundleBaseUrl = std::string("MobileView/Prefabs");
            variant->Prefabs->push_back(p);
        }
        ready();
    }

    // Puts the rooms in the model and shows the named screen.
    engine::GameObject* open(const std::vector<protocol::RoomItem>& list,
                             const std::string& screen = "RoomListPrefab_Ex") {
        // The rooms go in before the screen is requested, so the view finds them when it starts.
        rooms()->RoomList(list);
        d().dispatch("prefab_add", screen);
        s.frame(3);
        return Rooms::prefabs(*view).Prefab(screen);
    }
    template <class V>
    V* shown(const std::string& screen) {
        auto* made = Rooms::prefabs(*view).Prefab(screen);
        return made == nullptr ? nullptr : made->getComponent<V>();
    }
    MobileRoomListView* full() { return shown<MobileRoomListView>("RoomListPrefab_Ex"); }
    MobileRoomListView_2* tiles() { return shown<MobileRoomListView_2>("RoomListPrefab"); }
    MobileCreateRoomView* form() { return shown<MobileCreateRoomView>("CreateRoomPrefab"); }
    // The path of a screen's element for the driver.
    std::string at(const std::string& screen, const std::string& element) const {
        return "MainContext/RoomListModule/" + screen + "/" + element;
    }
    // The ids of the rooms the full list shows, in order.
    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        // RoomListPrefab_Ex must be open, because the pointer from full() is used unchecked.
        for (const auto& r : full()->RoomList) {
            ids.push_back(r.RoomID.value_or(""));
        }
        return ids;
    }
};

// named("R1", "Mine") gives a room of type 4 at level 1.
inline protocol::RoomItem named(std::string id, std::string name, std::int32_t type = 4,
                                std::int32_t level = 1) {
    auto r = room(std::move(id), level);
    r.Name = std::move(name);
    r.RoomType = type;
    return r;
}

}  // namespace quorva::lobby::testing
