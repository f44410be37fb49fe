/*
 * Extends the friends fixture so that the window's screens are built from the JSON templates on
 * disk and tests can press real buttons. The constructor loads the templates, replaces the screen
 * factory with one that builds through the template library, registers the flow controller and
 * makes a view description with the window's screens active. A test then calls ready(), which
 * starts the module and answers the list request, and open() to add a screen. After that shown(),
 * element() and part() find objects in it, each giving null for what is not there.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/screens/ScreenFactory.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "social/friends/commands/StartCommand.h"
#include "social/friends/views/MobileFriendViewController.h"
#include "tests/social/FriendsFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::social::testing {

// The friends context with the friends pack's real templates and view
// description entries: "FriendPrefab", "FriendConfirmPrefab",
// "FriendButtonPrefab" made by "prefab_add", laid out at 1280x720; the
// screen-flow controller is attached by the start command.
struct Window : Friends {
    // Made after the base fixture, whose setup supplies the classes, and before the constructor's
    // body runs. It is shared because the screen factory below holds it too.
    std::shared_ptr<ui::TemplateLibrary> library =
        std::make_shared<ui::TemplateLibrary>(s.setup->classes());

    Window() {
        common::RegisterViewObjectClasses(s.setup->classes());
        const auto content = std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
        library->setTheme(::quorva::testing::contentTheme(content));
        const auto folder = content / "packs/friends/templates";
        // Subfolders are searched too, and a template's key is its path below the folder without
        // the extension: "cards/row.json" becomes "cards/row". generic_string keeps the slash the
        // same on every platform.
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
            if (e.path().extension() == ".json") {
                std::ifstream in(e.path());
                std::stringstream text;
                text << in.rdbuf();
                auto name = std::filesystem::relative(e.path(), folder).replace_extension();
                packs->templates[name.generic_string()] = text.str();
            }
        }
        auto& main = s.main.Context()->injector();
        // The existing cross-context binding is removed before the new one is made, so that the
        // factory below takes its place.
        main.unbindCrossContext<common::IScreenFactory>();
        // The lambda captures this copy and not the fixture. Members of Window are destroyed
        // before the Friends destructor runs its last dispatch and frame, so the factory needs a
        // share of its own to keep the library alive until then.
        const auto lib = library;
        main.bindCrossContextValue<common::IScreenFactory>(std::make_shared<common::ScreenFactory>(
            resources, [lib](engine::Scene& scene, const std::string& text) -> engine::GameObject* {
                // Parsing runs without exceptions: malformed text gives a discarded value, which
                // is not an object, and ends in the null return like an object without "template".
                const auto parsed = nlohmann::json::parse(text, nullptr, false);
                if (!parsed.is_object() || !parsed.contains("template")) {
                    return nullptr;
                }
                // The text has to be in the library before its template can be instantiated by
                // name.
                lib->add(text);
                return lib->instantiate(scene, parsed["template"].get<std::string>());
            }));
        // Registered under the name the start command uses, so this must happen before ready()
        // sends the start event.
        components->add<MobileFriendViewController>(std::string(StartCommand::CONTROLLER_SCRIPT));
        auto& object = view->gameObject();
        object.addComponent<ui::RectTransform>();
        object.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        auto views = get<common::IViewModel>(*view);
        // This variant takes the place of "default" as the active one, so it has to list
        // WaitingPrefab again; otherwise the overlay would have no description here.
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("window");
        variant->Name = std::string("window");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("WaitingPrefab", "Waiting"), packed("FriendPrefab"),
            packed("FriendConfirmPrefab"), packed("FriendButtonPrefab")};
        views->ADD(variant);
        views->SetActiveViewItem("window");
        listen("FRIEND_ZOOM_CHAT_EVENT");
        listen("exit_search_mode");
    }
    // Ready with that list, the screen-flow controller attached.
    void ready(const std::vector<protocol::FriendItem>& items = {}) {
        // The two frames come after the base's start, for the controller to be attached, and the
        // events of those frames are cleared as well. The base method is hidden, not overridden.
        Friends::ready(items);
        s.frame(2);
        events.clear();
    }
    // Returned by value, so a caller can adjust the entry before adding it, as the search fixture
    // does with ParentLayerName.
    static protocol::PrefabItem packed(std::string name) {
        protocol::PrefabItem p;
        p.Name = name;
        p.Url = name;
        p.AssetBundleBaseUrl = std::string("MobileView/Prefabs");
        p.ResourceBaseUrl = std::string("");
        return p;
    }
    engine::GameObject* shown(const std::string& name) {
        return get<common::IPrefabModel>(*view)->Prefab(name);
    }
    // The element at a path of child names below a shown screen.
    engine::GameObject* element(const std::string& screen, const std::string& path) {
        auto* at = shown(screen);
        std::size_t from = 0;
        // Takes one name per turn. For "Panel/Header/SearchUserPlace" the slashes are at 5 and 12,
        // so from goes 0, 6, 13, and the last name has no slash and ends the loop. A screen that
        // is not shown or a child that is missing makes at null, which stops the walk and is
        // returned.
        while (at != nullptr && from <= path.size()) {
            const auto slash = path.find('/', from);
            const auto part =
                path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            at = at->findChild(part);
            if (slash == std::string::npos) {
                break;
            }
            from = slash + 1;
        }
        return at;
    }
    // Null stands for a missing screen, element or component alike, so a test should assert the
    // result before using it.
    template <class C>
    C* part(const std::string& screen, const std::string& path) {
        auto* object = element(screen, path);
        return object != nullptr ? object->getComponent<C>() : nullptr;
    }
    void open(const std::string& name) {
        d().dispatch(common::PrefabEvent::ADD, name);
        s.frame(3);
    }
};

}  // namespace quorva::social::testing
