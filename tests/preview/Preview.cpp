// Local preview only (not part of the build).
#include <fstream>
#include <iterator>
#include <iostream>

#include "common/crosscontext/IRoomListModel.h"
#include "lobby/roomlist/MobileCreateRoomView.h"
#include "lobby/roomlist/MobileRoomListView.h"
#include "lobby/roomlist/MobileRoomListView_2.h"
#include "lobby/roomlist/RoomListModel.h"
#include "lobby/roomlist/RoomListScreens.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/image/Image.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Surface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"

using namespace quorva;

// Renders one lobby screen to a PNG without a window: it loads packs and templates, fills a room
// model with sample rooms, instantiates the chosen screen, runs a few frames and writes the
// pixels. The first argument picks the screen: "tiles" gives RoomListPrefab, "form" gives
// CreateRoomPrefab, and other words give RoomListPrefab_Ex. The second argument is the output
// path. A pack, template or screen that cannot be made prints its reason and returns 1.
int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "full";
    const std::string out = argc > 2 ? argv[2] : "/tmp/lv/preview.png";
    std::vector<std::shared_ptr<assets::AssetPack>> packs;
    // The order matters, because the templates below are taken from packs[2], which is "roomlist".
    // The paths are relative, so run it from the directory that holds build/gcc.
    for (const char* name : {"common", "main", "roomlist"}) {
        std::ifstream in(std::string("build/gcc/content/packs/") + name + ".qpak", std::ios::binary);
        assets::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        packs.push_back(assets::AssetPack::load(std::move(bytes), &error));
        if (!packs.back()) { std::cerr << error << "\n"; return 1; }
    }
    // The lambda reads packs by reference and returns a copy of the list, so packs has to outlive
    // sprites. Declaring it first ensures that.
    render::PackSprites sprites([&] { return packs; });
    lobby::RegisterRoomListScreenClasses(ui::ClassRegistry::global());
    ui::TemplateLibrary library(ui::ClassRegistry::global(), &sprites);
    for (const char* t : {"RoomListPrefab_Ex", "RoomListPrefab", "CreateRoomPrefab"}) {
        // A missing template lists the names the pack does hold, so a wrong path can be compared
        // with the real ones.
        auto text = packs[2]->templateText(std::string("MobileView/Prefabs/") + t + ".prefab");
        if (!text) { std::cerr << "no template " << t << "\n"; for (auto& n : packs[2]->names()) std::cerr << n << "\n"; return 1; }
        std::cerr << library.add(*text);
    }
    auto surface = render::OffscreenSurface::create(1280, 720);
    auto fonts = render::FontLibrary::create();
    fonts->addDefaultFonts();
    render::SceneRenderer renderer(*surface, *fonts);
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
    auto bg = &canvas.createChild("Bg");
    auto model = std::make_shared<lobby::RoomListModel>();
    auto add = [&](std::string id, std::string name, int type, int level, int users, int max, long long mn, long long mx, bool pers, bool priv, std::string desc, std::string owner) {
        protocol::RoomItem r; r.RoomID = id; r.Name = name; r.RoomType = type; r.Level = level; r.UserCount = users; r.UserMax = max; r.WithdrawMin = mn; r.WithdrawMax = mx; r.IsPersistence = pers; r.IsPrivate = priv; r.Description = desc; r.OwnerName = owner; model->ADD(r);
    };
    // The room type follows the chosen screen: 5 for "tiles", 9 for "video" and 4 for the rest.
    int type = which == "tiles" ? 5 : (which == "video" ? 9 : 4);
    // The samples cover layout cases: a full room (8 of 8), a count above its maximum (9 of 8), a
    // WithdrawMax of 0, empty descriptions and owners, and levels that arrive out of order (4
    // before 3).
    add("a", "Lucky Seven", type, 1, 3, 8, 1000, 50000, true, false, "", "derede");
    add("b", "High Rollers", type, 1, 8, 8, 5000, 0, false, true, "big bets", "lan");
    add("c", "Morning Table", type, 1, 1, 6, 100, 2000, false, false, "", "");
    add("d", "Quiet Corner", type, 1, 9, 8, 200, 4000, false, false, "calm", "mai");
    add("e", "Level Two", type, 2, 2, 8, 10000, 200000, false, false, "", "");
    add("f", "Tour Table", type, 4, 20, 50, 100000, 1000000, true, false, "", "");
    add("g", "Third", type, 3, 2, 8, 50000, 500000, false, false, "", "");
    std::string error;
    std::string screen = which == "tiles" ? "RoomListPrefab" : (which == "form" ? "CreateRoomPrefab" : "RoomListPrefab_Ex");
    auto* made = library.instantiate(scene, screen, &canvas, &error);
    if (!made) { std::cerr << error << "\n"; return 1; }
    (void)bg;
    engine::runFrames(scene, clock, 0.02, 2);
    // One block below runs for each view component found on the instantiated object, and a null
    // result skips that block.
    if (auto* v = made->getComponent<lobby::MobileRoomListView>()) {
        // The model and its levels are assigned before Init, and the sort or the create click
        // comes after it, so those act on an initialised view.
        v->RoomListModel = model; v->RoomLevels = model->RoomLevel(); v->Init();
        if (which == "sorted") v->SortByLimit();
        if (which == "create" || which == "video") { v->OnClickCreateRoom(); v->ErrorText->setText("Room Key Required have 3-15 charaters"); }
    }
    if (auto* v = made->getComponent<lobby::MobileRoomListView_2>()) { v->roomListModel = model; v->init(); }
    if (auto* v = made->getComponent<lobby::MobileCreateRoomView>()) { v->Gametype = 5; v->ShowOperatorActions(true); v->init(); }
    // Canvases are fitted once the screen has its content. Three more frames then run before the
    // single render whose pixels are saved.
    renderer.fitCanvases(scene);
    engine::runFrames(scene, clock, 0.02, 3);
    renderer.render(scene);
    const auto png = image::encodePng(render::toImage(surface->readPixels()));
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    return 0;
}
