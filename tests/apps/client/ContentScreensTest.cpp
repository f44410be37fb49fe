// Every screen template the client can be given makes with the classes the
// client's start-up registers: the pack sources and the built-in screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "apps/client/ScreenAudit.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"
#include "tests/support/ContentTheme.h"

#include <nlohmann/json.hpp>

namespace quorva::client {
namespace {

// Template folders below content/: each pack's templates and the built-in ones.
std::vector<std::filesystem::path> templateFolders() {
    // The path is fixed at compile time and points into the source tree, so the tests read the
    // templates as they are written and not out of the built packs.
    const std::filesystem::path content = std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
    std::vector<std::filesystem::path> folders{content / "builtin", content / "resources"};
    std::error_code ec;
    // With the error code given, a missing packs folder yields no entries instead of throwing, and
    // the list is then just the two fixed folders. The order of the packs is unspecified, so no
    // caller may depend on it.
    for (const auto& pack : std::filesystem::directory_iterator(content / "packs", ec)) {
        // A pack without templates is left out here because the first test expects at least one
        // template name from each folder it is given.
        if (std::filesystem::is_directory(pack.path() / "templates")) {
            folders.push_back(pack.path() / "templates");
        }
    }
    return folders;
}

// The result can be null, so each test asserts it before use.
std::shared_ptr<const ui::Theme> clientTheme() {
    return ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content");
}

// Loads each folder and builds all its templates. addFolder and buildAll hand back lists of
// strings that are compared with an empty list, not just counted, so a failure prints the entries
// themselves.
TEST(ContentScreens, EveryTemplateMakesWithTheClientsClassesAndTheme) {
    const auto setup = MakeClientSetup();
    const auto theme = clientTheme();
    ASSERT_TRUE(theme);
    std::size_t made = 0;
    for (const auto& folder : templateFolders()) {
        SCOPED_TRACE(folder.string());
        // A new library for each folder keeps names() to that folder alone. With one shared
        // library, an empty folder would hide behind the names of the one before it, and the sum
        // below would count names twice.
        ui::TemplateLibrary library(setup->classes());
        library.setTheme(theme);
        EXPECT_EQ(library.addFolder(folder), std::vector<std::string>{});
        EXPECT_FALSE(library.names().empty());
        EXPECT_EQ(library.buildAll(), std::vector<std::string>{});
        made += library.names().size();
    }
    // The lobby's flow screens alone are more than ten.
    EXPECT_GT(made, 10u);
}

// Walks the whole tree and keeps the string under each "class" key: {"class": "A", "children":
// [{"class": "B"}]} gives A and B. Plain values end the walk, and the set drops repeats.
void collectClasses(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "class" && value.is_string()) {
                out.insert(value.get<std::string>());
            } else {
                // This branch also takes a "class" key whose value is not a string, so an object
                // stored under that key is still searched.
                collectClasses(value, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            collectClasses(item, out);
        }
    }
}

// The classes the shipped templates name, in full or by the part after the last dot.
std::set<std::string> namedByTemplates() {
    std::set<std::string> named;
    for (const auto& folder : templateFolders()) {
        std::error_code ec;
        // Goes down into subfolders, since a pack keeps its templates in nested folders such as
        // MobileView/Prefabs.
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (e.path().extension() == ".json") {
                std::ifstream in(e.path());
                // The last argument turns parse exceptions off. Text that is not JSON gives a
                // discarded value, which is neither object nor array, so it adds no names and the
                // walk goes on with the next file.
                collectClasses(nlohmann::json::parse(in, nullptr, false), named);
            }
        }
    }
    return named;
}

// Every colour a template gives (a "color" value or an "@color:" reference) names the theme's
// palette, so that screens change their look in one place.
void collectColours(const nlohmann::json& node, const std::string& path,
                    std::vector<std::string>& out) {
    // Two forms are gathered: the whole string under a "color" key, and any other string that
    // starts with "@color:", wherever it sits. Each entry is "file: colour", so that a failure
    // tells which template to open.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "color" && value.is_string()) {
                out.push_back(path + ": " + value.get<std::string>());
            } else {
                collectColours(value, path, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            collectColours(item, path, out);
        }
    } else if (node.is_string() && node.get_ref<const std::string&>().rfind("@color:", 0) == 0) {
        // Seven is the length of "@color:", so "@color:gold" in Login.json becomes "Login.json:
        // gold".
        out.push_back(path + ": " + node.get<std::string>().substr(7));
    }
}

TEST(ContentScreens, TemplatesTakeTheirColoursFromTheThemesPalette) {
    const auto theme = clientTheme();
    ASSERT_TRUE(theme);
    std::vector<std::string> colours;
    for (const auto& folder : templateFolders()) {
        // For content/packs/demo/templates the parent's name is "demo". The test looks at the
        // parent because the folder itself is called "templates" in every pack.
        if (folder.parent_path().filename() == "demo") {
            continue;  // the drawing layer's reference picture, made without a theme
        }
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (e.path().extension() == ".json") {
                std::ifstream in(e.path());
                collectColours(nlohmann::json::parse(in, nullptr, false),
                               e.path().filename().string(), colours);
            }
        }
    }
    // Without this check the test would pass on nothing if no template were found or the keys were
    // renamed.
    EXPECT_FALSE(colours.empty());
    std::vector<std::string> adHoc;
    for (const auto& c : colours) {
        // Cuts the file name off again: the colour starts two characters after the first ": ", so
        // "Login.json: gold" is looked up as "gold". The whole entry is kept for the failure
        // message.
        if (!theme->color(c.substr(c.find(": ") + 2))) {
            adHoc.push_back(c);
        }
    }
    EXPECT_EQ(adHoc, std::vector<std::string>{});
}

// The built packs, for the sprites the templates name.
std::vector<std::shared_ptr<assets::AssetPack>> builtPacks() {
    std::vector<std::shared_ptr<assets::AssetPack>> packs;
    std::error_code ec;
    // A missing pack folder gives an empty list here, which the caller asserts against, so the
    // layout test cannot quietly run without sprites.
    for (const auto& e : std::filesystem::directory_iterator(QUORVA_PACK_DIR, ec)) {
        std::ifstream in(e.path(), std::ios::binary);
        assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string why;
        // An entry that does not load as a pack is passed over, so the list never holds a null
        // pointer.
        if (auto pack = assets::AssetPack::load(std::move(bytes), &why)) {
            packs.push_back(std::move(pack));
        }
    }
    return packs;
}

// Each screen alone on a 1280x720 screen as its template makes it, with the packs' sprites and
// the theme's fonts: no control over another a pointer reaches, none blank, no text out of the
// box it sits in. A template shows every state of a control at once, so controls at the very
// same place are taken for one; the plays check the screens as they fill.
TEST(ContentScreens, EveryTemplateAloneKeepsItsControlsApartAndItsTextsInTheirBoxes) {
    const auto setup = MakeClientSetup();
    const auto theme = clientTheme();
    ASSERT_TRUE(theme);
    const auto packs = builtPacks();
    ASSERT_FALSE(packs.empty());
    // The lambda reads packs by reference whenever it is called, so packs has to be declared
    // before sprites and outlive it.
    render::PackSprites sprites{[&packs] { return packs; }};
    auto fonts = render::FontLibrary::create();
    ASSERT_TRUE(fonts && fonts->addDefaultFonts());
    for (const ui::FontFile& f : theme->fonts()) {
        fonts->addFile(f.family, f.bold, false, f.path);
    }
    const render::TtfTextMeasurer measurer(*fonts);
    // The default measurer is shared state and gets the address of a local. It has to be cleared
    // on every way out, so do not put an ASSERT or a return between this line and the reset below.
    ui::setDefaultTextMeasurer(&measurer);
    std::vector<std::string> faults;
    for (const auto& folder : templateFolders()) {
        ui::TemplateLibrary library(setup->classes(), &sprites);
        library.setTheme(theme);
        // The result is not checked here; the first test already does that for the same folders.
        library.addFolder(folder);
        for (const auto& name : library.names()) {
            // Each template gets a scene and clock of its own, so that the audit never sees
            // controls of two screens at once.
            engine::ManualClock clock;
            engine::Scene scene{clock};
            auto& root = scene.createObject("Canvas");
            root.addComponent<ui::Canvas>().setScreenSize({1280, 720});
            if (library.instantiate(scene, name, &root) == nullptr) {
                continue;  // the test above names it
            }
            // The audit comes after the frames, so it judges the screen as it stands once the
            // scene has run and not as instantiate left it.
            engine::runFrames(scene, clock, 1.0 / 60);
            for (const auto& f : auditLayout(scene, LayoutKind::Template)) {
                faults.push_back(name + ": " + f.line());
            }
        }
    }
    // This must come before measurer and fonts go out of scope, or a later test in the same
    // process would measure text through a dangling pointer.
    ui::setDefaultTextMeasurer(nullptr);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Classes the client registers that no shipped template names yet, with the reason.
const std::map<std::string, std::string> kWithoutTemplate{
    {"Assets.Quorva.Common.Views.ModuleView", "made in code on a module context's object"},
    {"MainViewControllerView", "added in code to the lobby's root by lobby::AddLobbyRoot"},
    {"MainView", "added in code to the lobby's root by lobby::AddLobbyRoot on the browser"},
    {"WebglView.ConnectingStateView",
     "the browser table shows no connecting screen; a template may place it"},
    {"CenterBackgroundView", "the first tile layout; the browser lobby's template uses the second"},
    {"SettingButtonItem", "an entry of a settings menu that no screen fills"},
    {"SettingSliderItem", "an entry of a settings menu that no screen fills"},
    {"SettingSwitchItem", "an entry of a settings menu that no screen fills"},
    {"CreateRoomView",
     "the desktop create-room shell; its template comes with the desktop variant"},
    {"MobileRoomListViewController", "made by the room-list module's start (\"view_add\")"},
    {"ShopViewController", "made by the shop module's start (\"view_add\")"},
    {"Assets.Quorva.RegisterModule.Views.DefaultView.RegisterViewController",
     "made by the registration module's start (\"view_add\")"},
    {"Assets.Quorva.UploaderModule.Views.DefaultView.UploaderViewControllerView",
     "made by the avatar upload module's start (\"view_add\")"},
    {"Assets.Quorva.UploaderModule.Views.DefaultView.UploaderButtonView",
     "a stand-alone preview button that no shipped screen places"},
    {"EmojiManager", "a self-contained picker for chat screens; no room screen places it yet"},
    {"RoomChatCheckPointer", "for the desktop chat panels, which have no templates yet"},
    {"GiftEffectVO", "a seat's gift overlay; the game tables' seat templates place it"},
    {"RoomChatItemView", "a gift holder for the gift panels, which have no templates yet"},
    {"Assets.Quorva.FriendModule.Views.MobileView.MobileFriendViewController",
     "made by the friends module's start (\"view_add\")"},
    {"Assets.Quorva.FriendModule.Views.MobileView.LoadMoreView",
     "the paging row of the private chat and the user search, which have no templates yet"},
    {"Assets.Quorva.FriendModule.Views.DesktopView.FriendView",
     "the desktop friends stub; no desktop friends window exists"},
    {"RoomUserListCellView", "a user row for the scroller-type list; no room screen uses one"},
    {"UserListView", "an event view with no behaviour; no room screen needs it"},
    {"Assets.Quorva.BonusModule.Views.MobileView.MobileBonusViewController",
     "made by the bonus module's start (\"view_add\")"},
    {"DotForSound", "a wheel dot without behaviour; the wheel's template has no dots"},
    {"LightBold", "a lamp picture without behaviour; the wheel's lamps are plain images"},
    {"SetSortOrder", "for a template that needs its own drawing order; the wheel does not"},
    {"BlinkLightVO", "a pulsing light for the Texas table layouts; no phone template places one"},
    {"FreezeCountdown", "holds the Texas freeze decoration's parts; no screen places it yet"},
    {"WebcamMediaView", "the media-only stage view; no mediator binds it and no room carries it"},
    {"TourUserGridCellVO", "a row of the dice tournament lobby's name grid, not built yet"},
};

// Checks both ways: a registered class needs a template or an entry in the list, and an entry in
// the list needs a registered class.
TEST(ContentScreens, EveryRegisteredClassIsNamedByATemplateOrListedWithAReason) {
    ui::ClassRegistry classes;
    MakeClientSetup(classes);
    const auto named = namedByTemplates();
    std::vector<std::string> unused;
    for (const auto& name : classes.names()) {
        // Keeps what follows the last dot, so "WebglView.ConnectingStateView" gives
        // "ConnectingStateView". Without a dot, rfind returns npos, and adding one wraps to 0,
        // which keeps the whole name.
        const std::string plain = name.substr(name.rfind('.') + 1);
        // Templates may use the full or the short name, but the list is matched by the full
        // registered name only. Two classes that share a last part are both covered by one
        // template that uses the short form.
        if (!named.contains(name) && !named.contains(plain) && !kWithoutTemplate.contains(name)) {
            unused.push_back(name);
        }
    }
    EXPECT_EQ(unused, std::vector<std::string>{});
    // Catches entries left behind when a class is renamed or removed. An entry whose class a
    // template has since begun to name is not reported and has to be taken out by hand.
    for (const auto& [name, reason] : kWithoutTemplate) {
        EXPECT_NE(classes.find(name), nullptr) << name << " is listed but not registered";
    }
}

}  // namespace
}  // namespace quorva::client
