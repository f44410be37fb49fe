#include "apps/client/ClientApp.h"

#include "apps/client/ClientBindings.h"
#include "apps/client/DisplayGuard.h"
#include "apps/client/PaymentLinks.h"
#include "apps/client/PhotoPathPrompt.h"
#include "apps/client/ScreenTemplateCache.h"
#include "apps/client/ScriptedPlay.h"
#include "apps/client/StartBackdrop.h"
#include "apps/client/TerminalText.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItem.h"
#include "common/config/IConfigModel.h"
#include "common/context/EventNames.h"
#include "common/context/IContextModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/images/LoadRemoteImage.h"
#include "common/screens/IPrefabModel.h"
#include "common/screens/ScreenFactory.h"
#include "common/service/IQuorvaServerService.h"
#include "lobby/flow/FlowScreens.h"
#include "lobby/setup/LobbySetup.h"
#include "main/connection/IServerPeer.h"
#include "main/context/ApplicationFlags.h"
#include "main/context/MainContextView.h"
#include "main/models/MainViewModel.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SteadyClock.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/permissions/IPermissions.h"
#include "platform/photopicker/DesktopPhotoPicker.h"
#include "platform/photopicker/PortalFileChooser.h"
#include "platform/photopicker/ScriptedPhotoPicker.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PackSprites.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlInput.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/settings/DeviceIdentity.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/FileKeyValueStore.h"
#include "platform/settings/SecretServiceVault.h"
#include "platform/signin/IPageBridge.h"
#include "platform/signin/IPlatformSignIn.h"
#include "platform/signin/ISocialSignIn.h"
#include "platform/store/ScriptedStore.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"
#include "platform/videocall/PluginCallFactory.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::client {
namespace {

using common::MainStates;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// How long the road must stay put before the program acts on it.
constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kScreenshotSettle = std::chrono::seconds(1);
constexpr auto kScreenshotCap = std::chrono::seconds(60);
// The play must reach the lobby within this.
constexpr auto kPlayCap = std::chrono::seconds(30);
constexpr auto kFrame = std::chrono::milliseconds(16);
// An idle window looks this often at what is looked at every turn (a routine's condition, a
// load in flight).
constexpr auto kIdleFrame = std::chrono::milliseconds(50);
// The longest an idle window waits for input when nothing else is due.
constexpr auto kIdleLongest = std::chrono::milliseconds(500);
// A pop-up takes no press in its first moments.
constexpr std::chrono::duration<double> kRevealGuard{0.3};
// Each step of a play after the lobby must be done within this.
constexpr auto kStepCap = std::chrono::seconds(30);

volatile std::sig_atomic_t quitAsked = 0;

void onSignal(int) {
    quitAsked = 1;
}

// States in which the road waits for the player.
bool waitsForPlayer(common::MainStates state) {
    switch (state) {
        case common::MainStates::connect:
        case common::MainStates::login:
        case common::MainStates::login_error:
        case common::MainStates::update_username:
        case common::MainStates::ready:
            return true;
        default:
            return false;
    }
}

bool isFailure(common::MainStates state) {
    return state == common::MainStates::load_config_fail ||
           state == common::MainStates::connect_fail || state == common::MainStates::disconnected;
}

}  // namespace

// The drawing side: a window, or an off-screen surface for a screenshot.
struct ClientApp::Media {
    std::unique_ptr<render::Surface> surface;
    std::unique_ptr<render::FontLibrary> fonts;
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::unique_ptr<render::SceneRenderer> renderer;
    // The loaded packs' sprites, for templates and skeletons.
    std::shared_ptr<render::PackSprites> sprites;
    // The art of the built-in screens, there before any pack is loaded.
    std::shared_ptr<assets::AssetPack> builtinArt;
    ui::EventSystem* events = nullptr;
    bool window = false;

    ~Media() {
        if (measurer) {
            ui::setDefaultTextMeasurer(nullptr);
        }
    }
};

std::unique_ptr<settings::IKeyVault> ClientApp::desktopKeyVault(const std::filesystem::path& dir) {
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(dir, ignored);
    return std::make_unique<settings::SecretServiceVault>(
        (absolute.empty() ? dir : absolute).string());
}

ClientApp::ClientApp(ClientOptions options, KeyVaultMaker keyVault)
    : options_(std::move(options)), keyVault_(std::move(keyVault)) {}

ClientApp::~ClientApp() {
    scene_.reset();  // the contexts go before what they were given
}

// The pack of the built-in screens' art, made by the build beside the sample packs.
std::shared_ptr<assets::AssetPack> loadBuiltinArt() {
    const std::filesystem::path path =
        std::filesystem::path(QUORVA_CLIENT_PACK_DIR) / "builtin.qpak";
    std::ifstream in(path, std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = in ? assets::AssetPack::load(std::move(bytes), &why) : nullptr;
    if (!pack) {
        log::warning("ClientApp:: no built-in art in " + path.string() + (why.empty() ? "" : ": ") +
                     why);
    }
    return pack;
}

bool ClientApp::setUp(std::string& error) {
    // A play that cannot run ends before anything starts.
    const common::play::Play* play = nullptr;
    if (options_.play && (play = runnablePlay(error)) == nullptr) {
        return false;
    }
    const std::filesystem::path content = QUORVA_CLIENT_CONTENT_DIR;
    theme_ = ui::Theme::load((content / "theme" / "theme.json").string(), error);
    if (!theme_) {
        return false;
    }
    common::setCurrentPlatform(options_.platform);
    const bool browser = options_.platform == common::RuntimePlatform::WebGLPlayer;
    if (options_.configHost.empty()) {
        const auto uploads = std::filesystem::path(options_.dataDir) / "devserver-avatars";
        // They start beside the client's own set-up; the configuration
        // host answers once all of them are up.
        if (!servers_.begin(options_.scenario, browser, uploads.string(), error)) {
            return false;
        }
        serversStarting_ = true;
        common::ConfigItem::SetHost(servers_.configHost());
    } else {
        common::ConfigItem::SetHost(options_.configHost);
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        error = "cannot make the data folder " + options_.dataDir + ": " + ec.message();
        return false;
    }
    if (!readSignalAuthority(error)) {
        return false;
    }

    clock_ = std::make_unique<engine::SteadyClock>();
    scene_ = std::make_unique<engine::Scene>(*clock_);
    http_ = std::make_shared<http::CurlHttpClient>();
    makePhotoPicker();
    makeCallFactory();

    media_ = std::make_unique<Media>();
    const bool wantWindow = !options_.headless && (options_.screenshot.empty() || options_.play);
    if (wantWindow) {
        DisplayGuard::install([this] { servers_.stopRelay(); });
        media_->surface = render::WindowSurface::create("Quorva", kWidth, kHeight);
        media_->window = media_->surface != nullptr;
        if (!media_->window) {
            std::fprintf(stderr, "no display; running headless\n");
            options_.headless = true;
            options_.play = true;
        }
    }
    if (options_.play && options_.screenshot.empty()) {
        options_.screenshot = "build/" + options_.playName + ".png";
    }
    if (!options_.screenshot.empty()) {
        std::filesystem::create_directories(
            std::filesystem::path(options_.screenshot).parent_path(), ec);
    }
    if (!media_->window && !options_.screenshot.empty()) {
        media_->surface = render::OffscreenSurface::create(kWidth, kHeight);
    }
    ui::Canvas::setDefaultScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    if (media_->surface) {
        media_->fonts = render::FontLibrary::create();
        if (!media_->fonts || !media_->fonts->addDefaultFonts()) {
            error = "no fonts to draw with";
            return false;
        }
        // DejaVu, added first, then the colour emoji draw what the theme's fonts lack.
        for (const ui::FontFile& f : theme_->fonts()) {
            if (!media_->fonts->addFile(f.family, f.bold, false, f.path)) {
                log::warning("ClientApp:: the theme's font " + f.path + " is missing");
            }
        }
        if (!media_->fonts->addDefaultFallbacks()) {
            log::warning("ClientApp:: no emoji font (fonts-noto-color-emoji): emoji show as boxes");
        }
        media_->measurer = std::make_unique<render::TtfTextMeasurer>(*media_->fonts);
        ui::setDefaultTextMeasurer(media_->measurer.get());
        media_->renderer =
            std::make_unique<render::SceneRenderer>(*media_->surface, *media_->fonts);
        if (media_->window) {
            // A window draws every turn's changes, so its last picture tells what shows.
            scene_->setShownTest([renderer = media_->renderer.get()](const engine::GameObject& o) {
                return renderer->shows(o);
            });
        }
    }
    if (media_->window || options_.play) {
        media_->events = &scene_->createObject("EventSystem").addComponent<ui::EventSystem>();
        // A person's press does not land on what appeared under the pointer a moment before;
        // scripted plays press at once and need no such guard.
        if (media_->window && !options_.play) {
            media_->events->setRevealGuard(kRevealGuard.count());
        }
    }

    // Read by the initialize state, which runs while the main context starts.
    main::ApplicationFlags::current().keepLog = options_.verbose;
    setup_ = MakeClientSetup();
    auto& object = scene_->createObject("MainContext");
    root_ = &object.addComponent<main::MainContextView>(
        [this](ioc::Injector& injector) { bindPlatform(injector); });
    if (const auto& conflicts = root_->Context()->BindingConflicts(); !conflicts.empty()) {
        error = conflicts.front();
        return false;
    }
    lobby::AddLobbyRoot(object);
    // What the first frame shows while the configuration and the packs come.
    backdrop_ = std::make_unique<StartBackdrop>(*scene_, *resources_);
    root_->Dispatcher().addListener(common::LoadingEvent::CONFIG_ERROR,
                                    [this](const std::string& error) { configError_ = error; });
    if (options_.play) {
        // Without a display the default play runs.
        if (play == nullptr && (play = runnablePlay(error)) == nullptr) {
            return false;
        }
        play_ = std::make_unique<ScriptedPlay>(
            *scene_, *media_->events, root_->Context()->injector().get<common::IContextModel>(),
            *play);
        play_->setSnapshot([this](std::string_view label) { snapshot(label); });
    }
    if (media_->window && main::ApplicationFlags::current().screenNeverSleeps) {
        SDL_DisableScreenSaver();
    }
    return true;
}

float ClientApp::largestScale() const {
    const auto* window = dynamic_cast<const render::WindowSurface*>(media_->surface.get());
    SDL_Rect usable{};
    if (window == nullptr ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window->window()), &usable) != 0) {
        return 1;
    }
    // The window keeps the reference shape, letter-boxed.
    return std::max(1.0F, std::min(static_cast<float>(usable.w) / static_cast<float>(kWidth),
                                   static_cast<float>(usable.h) / static_cast<float>(kHeight)));
}

const common::play::Play* ClientApp::runnablePlay(std::string& error) const {
    const auto* play = ScriptedPlay::Find(options_.playName);
    if (play == nullptr) {
        error = "unknown play " + options_.playName + "; plays: " + ScriptedPlay::Names();
    } else if (!partnerPresent(*play)) {
        error = "the play " + options_.playName + " cannot run alone: it needs " +
                std::string(play->needs);
        play = nullptr;
    }
    return play;
}

// Another client can meet this one only on servers they share; a kept
// purchase is the scripted store's open transaction in this data folder.
bool ClientApp::partnerPresent(const common::play::Play& play) const {
    switch (play.partner) {
        case common::play::Partner::None:
            return true;
        case common::play::Partner::AnotherClient:
            return !options_.configHost.empty();
        case common::play::Partner::OpenStorePurchase:
            return options_.store == "scripted" &&
                   !store::ScriptedStore(std::filesystem::path(options_.dataDir) /
                                         "scripted-store.txt")
                        .openTransactions()
                        .empty();
    }
    return true;
}

void ClientApp::bindPlatform(ioc::Injector& in) {
    in.bindCrossContextValue(setup_);
    const std::filesystem::path data = options_.dataDir;
    const std::filesystem::path content = QUORVA_CLIENT_CONTENT_DIR;
    auto resources = std::make_shared<engine::Resources>();
    resources_ = resources;
    // Remote pictures: the built-in fallbacks, and one shared cache for the run.
    if (!common::LoadRemoteImage::PublishFallbacks(*resources, content / "resources" / "Images")) {
        log::warning("ClientApp:: the built-in fallback pictures are missing");
    }
    common::LoadRemoteImage::Use({http_, resources, {}, {}});
    if (!media_->builtinArt) {
        media_->builtinArt = loadBuiltinArt();
    }
    media_->sprites = std::make_shared<render::PackSprites>([this] {
        const auto bundles =
            root_ ? root_->Context()->injector().tryGet<common::IAssetBundleModel>() : nullptr;
        auto packs =
            bundles ? bundles->LoadedPacks() : std::vector<std::shared_ptr<assets::AssetPack>>{};
        if (media_->builtinArt) {
            packs.push_back(media_->builtinArt);
        }
        return packs;
    });
    if (media_->surface) {
        media_->sprites->setScale(render::PackSprites::scaleFor(largestScale()));
    }
    if (media_->renderer) {
        media_->renderer->setSpriteSource(media_->sprites.get());
    }
    // The framework's loading screen and waiting overlay, then the lobby's own
    // built-in screens (which win where both name one).
    lobby::PublishBuiltInScreens(*resources, content / "resources", media_->sprites.get(), theme_);
    lobby::PublishBuiltInScreens(*resources, content / "builtin", media_->sprites.get(), theme_);
    // Screens that show pack pictures by name at run time (chat stickers) ask here.
    in.bindCrossContextValue<ui::SpriteSource>(media_->sprites);
    auto templates = std::make_shared<ui::TemplateLibrary>(setup_->classes());
    templates->setSpriteSource(media_->sprites.get());
    templates->setTheme(theme_);
    templates_ = templates;
    auto screens = std::make_shared<ScreenTemplateCache>(templates);
    if (!releasing_) {
        // A closed room or module: what it loaded goes once its objects are gone.
        releasing_ = true;
        in.get<ioc::EventDispatcher>()->addListener(
            common::QRContextEvent::REMOVE, [this](const std::string&) { releasePending_ = true; });
    }
    if (options_.play && !watching_) {
        // Before the start command runs, so the first state is seen too.
        watching_ = true;
        in.get<ioc::EventDispatcher>()->addListener(
            fsm::enumName(common::MainTrigger::action_state_change), [this](const ioc::Event& e) {
                if (const auto* state = e.dataAs<common::MainStates>()) {
                    onEntered(*state);
                }
            });
    }
    // A window gets the sound card; headless runs and plays hear nothing.
    if (!audio_) {
        audio_ = media_->window ? std::shared_ptr<audio::AudioDevice>(audio::openAudio())
                                : std::make_shared<audio::RecordingDevice>();
    }
    in.bindCrossContextValue<audio::AudioDevice>(audio_);
    in.bindCrossContextValue<http::HttpClient>(http_);
    in.bindCrossContextValue<photopicker::IPhotoPicker>(picker_);
    in.bindCrossContextValue<videocall::ICallFactory>(calls_);
    in.bindCrossContextValue<permissions::IPermissions>(
        std::make_shared<permissions::DesktopPermissions>());
    in.bindCrossContextValue<assets::IPackCache>(
        std::make_shared<assets::PackCache>(data / "packs", *http_));
    in.bindCrossContextValue(resources);
    in.bindCrossContextValue<common::IScreenFactory>(std::make_shared<common::ScreenFactory>(
        resources,
        [screens](engine::Scene& scene, const std::string& text) {
            return screens->make(scene, text);
        },
        [screens](const std::string& text) { screens->prepare(text); }));
    // What "view_add" makes: the registered view classes.
    auto components = std::make_shared<engine::ComponentFactory>();
    setup_->classes().exportTo(*components);
    in.bindCrossContextValue(components);
    in.bindCrossContextValue<ui::SpriteSource>(media_->sprites);
    in.bindCrossContextValue<settings::IKeyValueStore>(
        std::make_shared<settings::FileKeyValueStore>(data / "settings.json"));
    in.bindCrossContextValue<settings::ICredentialStore>(
        std::make_shared<settings::EncryptedFileCredentialStore>(
            data / "credentials", keyVault_ ? keyVault_(data / "credentials") : nullptr));
    in.bindCrossContextValue<settings::IDeviceIdentity>(
        std::make_shared<settings::DesktopDeviceIdentity>());
    in.bindCrossContextValue<signin::ISocialSignIn>(
        std::make_shared<signin::DesktopSocialSignIn>());
    in.bindCrossContextValue<signin::IPlatformSignIn>(
        std::make_shared<signin::DesktopPlatformSignIn>());
    auto page = std::make_shared<signin::NoPageBridge>();
    in.bindCrossContextValue<signin::IPageBridge>(page);
    in.bindCrossContextValue<economy::IPaymentLinkOpener>(
        std::make_shared<PaymentLinks>(options_.headless, page));
    if (options_.store == "scripted") {
        in.bindCrossContextValue<store::IStore>(
            std::make_shared<store::ScriptedStore>(data / "scripted-store.txt", true));
    }
    net::PeerSettings peer;
    peer.serverKey = options_.serverKey;
    in.bindCrossContextValue<main::IServerPeerFactory>(
        std::make_shared<main::ClientPeerFactory>(peer));
}

bool ClientApp::readSignalAuthority(std::string& error) {
    if (!options_.signalCa.empty()) {
        std::ifstream in(options_.signalCa);
        signalCaPem_.assign(std::istreambuf_iterator<char>(in), {});
        if (signalCaPem_.empty()) {
            error = "no certificate in " + options_.signalCa;
            return false;
        }
    }
    // Otherwise the embedded servers' relay, once they are up (watchServers).
    return true;
}

std::optional<int> ClientApp::watchServers() {
    if (!serversStarting_) {
        return std::nullopt;
    }
    std::string error;
    const auto state = servers_.poll(error);
    if (state == LocalServers::State::Starting) {
        return std::nullopt;
    }
    serversStarting_ = false;
    if (state == LocalServers::State::Failed) {
        return finish(1, "quorva_client: " + error);
    }
    if (!options_.signalCa.empty() || servers_.signalCaPem().empty()) {
        return std::nullopt;
    }
    signalCaPem_ = servers_.signalCaPem();
    // A second client against these servers trusts the relay with this file.
    const auto file = std::filesystem::path(options_.dataDir) / "signal-ca.pem";
    std::ofstream(file) << signalCaPem_;
    std::printf("local servers: --config-host %s --signal-ca %s\n", servers_.configHost().c_str(),
                file.string().c_str());
    return std::nullopt;
}

void ClientApp::makeCallFactory() {
    videocall::WebRtcOptions calls;
    calls.testCamera = options_.camera.starts_with("test");
    if (const auto colon = options_.camera.find(':'); colon != std::string::npos) {
        calls.testPattern = options_.camera.substr(colon + 1);
    }
    // Headless runs play a tone and hear nothing.
    calls.soundDevices = !options_.headless;
    // The media stack is opened with the first call, when the relay's
    // certificate is known.
    calls_ = std::make_shared<videocall::PluginCallFactory>(QUORVA_WEBRTC_PLUGIN, [this, calls] {
        auto options = calls;
        options.caPem = signalCaPem_;
        return options;
    });
}

void ClientApp::makePhotoPicker() {
    const auto folder = std::filesystem::path(options_.dataDir) / "picker";
    const std::string scripted = "scripted:";
    if (options_.photoPicker.starts_with(scripted)) {
        auto picker = std::make_shared<photopicker::ScriptedPhotoPicker>();
        picker->onBrowse([file = options_.photoPicker.substr(scripted.size()),
                          folder](photopicker::ScriptedPhotoPicker& p) { p.pick(file, folder); });
        picker_ = picker;
        return;
    }
    prompt_ = std::make_shared<PhotoPathPrompt>([this]() -> ioc::Injector* {
        return root_ != nullptr ? &root_->Context()->injector() : nullptr;
    });
    // Plays never wait on a desktop dialog.
    const bool portal =
        options_.photoPicker == "portal" || (options_.photoPicker.empty() && !options_.play);
    std::shared_ptr<photopicker::IPathPrompt> chooser = prompt_;
    if (portal) {
        chooser = std::make_shared<photopicker::PortalFileChooser>(prompt_);
    }
    picker_ = std::make_shared<photopicker::DesktopPhotoPicker>(folder, chooser);
}

std::string ClientApp::failureText() const {
    auto& in = root_->Context()->injector();
    const auto login = in.tryGet<protocol::LoginItem>();
    if (login && login->DebugMessage && !login->DebugMessage->empty()) {
        return *login->DebugMessage;
    }
    if (!configError_.empty()) {
        return "Load Config Failed: " + configError_;
    }
    switch (lastState_) {
        case common::MainStates::load_config_fail:
            return "Load Config Failed";
        case common::MainStates::connect_fail:
            return "Unable connect to Server.";
        case common::MainStates::load_asset_config:
            return "the configuration has no main module";
        default:
            return "disconnected";
    }
}

bool ClientApp::settledForPlayer(common::MainStates state) const {
    if (state == common::MainStates::connect) {
        // The terms screen hides itself at once once they were accepted.
        const auto screens = root_->Context()->injector().get<common::IPrefabModel>();
        const engine::GameObject* terms =
            screens->Prefab(std::string(main::MainViewModel::ConnectPrefab));
        return terms != nullptr && terms->activeInHierarchy();
    }
    return waitsForPlayer(state) || isFailure(state);
}

void ClientApp::onEntered(common::MainStates state) {
    entered_.push_back(state);
    // A refused login ends the play: nobody is there to try another way.
    refused_ = refused_ || state == common::MainStates::login_error;
    std::printf("state: %s\n", fsm::describe(state).c_str());
    std::fflush(stdout);
}

// FILE.png's sibling FILE-label.png.
void ClientApp::snapshot(std::string_view label) {
    if (options_.screenshot.empty() || !media_->surface) {
        return;
    }
    std::filesystem::path path(options_.screenshot);
    if (label.empty()) {
        screenshotTaken_ = true;  // the play's own picture is the screenshot
    } else {
        path.replace_filename(path.stem().string() + "-" + std::string(label) + ".png");
    }
    media_->renderer->fitCanvases(*scene_);
    media_->renderer->render(*scene_);
    if (!render::saveScreenshot(*media_->surface, path.string())) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    }
}

common::MainStates ClientApp::State() const {
    return root_->Context()->injector().get<common::IMainStateMachine>()->States().state();
}

std::vector<std::string> ClientApp::ShownScreens() const {
    const auto screens = root_->Context()->injector().get<common::IPrefabModel>();
    std::vector<std::string> shown;
    using F = main::MainViewModel;
    for (auto name :
         {lobby::FlowScreens::WaitingPrefab, F::LoadingPrefab, F::ConnectPrefab,
          F::ConnectFailPrefab, F::LoginPrefab, F::LoginErrorPrefab, F::ChangeUserNamePrefab,
          F::TopBarPrefab, F::ErrorPrefab, F::MessagePrefab, F::DisconnectedPrefab}) {
        if (screens->Prefab(std::string(name)) != nullptr) {
            shown.emplace_back(name);
        }
    }
    return shown;
}

bool ClientApp::Picture(const std::string& path) {
    if (!media_ || !media_->surface || !media_->renderer) {
        return false;
    }
    media_->renderer->fitCanvases(*scene_);
    media_->renderer->render(*scene_);
    return render::saveScreenshot(*media_->surface, path);
}

int ClientApp::finish(int code, const std::string& message) {
    if (!options_.screenshot.empty() && media_->surface && !screenshotTaken_) {
        media_->renderer->fitCanvases(*scene_);
        media_->renderer->render(*scene_);
        if (!render::saveScreenshot(*media_->surface, options_.screenshot)) {
            std::fprintf(stderr, "cannot write %s\n", options_.screenshot.c_str());
            code = code == 0 ? 1 : code;
        }
    }
    if (!message.empty()) {
        // The message may carry the server's text.
        std::fprintf(stderr, "%s\n", TerminalText(message).c_str());
    }
    return code;
}

std::optional<int> ClientApp::watch() {
    const auto state =
        root_->Context()->injector().get<common::IMainStateMachine>()->States().state();
    const auto now = Clock::now();
    startedUp_ = startedUp_ || state == common::MainStates::ready;
    if (state != lastState_) {
        lastState_ = state;
        since_ = now;
        return std::nullopt;
    }
    const auto held = now - since_;
    const bool stuck = state == common::MainStates::load_asset_config && http_->active() == 0 &&
                       !root_->Context()->injector().get<common::IConfigModel>()->ModuleConfigItem(
                           std::uint8_t{3});
    const bool failed = isFailure(state) || stuck;
    if (play_) {
        return watchPlay(state, failed, held);
    }
    const bool headlessEnd = options_.headless && options_.screenshot.empty();
    if (failed && (headlessEnd || !options_.screenshot.empty()) && held >= kSettle) {
        return finish(1, "quorva_client: " + failureText());
    }
    if (!options_.screenshot.empty()) {
        if (waitsForPlayer(state) && held >= kScreenshotSettle) {
            return finish(0, "");
        }
        if (now - started_ >= kScreenshotCap) {
            return finish(
                1, "quorva_client: the start-up did not settle (" + fsm::describe(state) + ")");
        }
    }
    return std::nullopt;
}

std::optional<int> ClientApp::watchPlay(common::MainStates state, bool failed,
                                        Clock::duration held) {
    if ((failed && held >= kSettle) || refused_) {
        return finish(1, "quorva_client: " + failureText());
    }
    if (!lobbyReached_ && state == play_->play().start && held >= kScreenshotSettle) {
        lobbyReached_ = true;
        readyScreens_ = ShownScreens();
        log::info("ClientApp:: the play starts, held " + heldArt());
        std::printf(state == common::MainStates::ready ? "lobby reached\n" : "start reached\n");
        std::fflush(stdout);
    }
    if (!lobbyReached_) {
        if (Clock::now() - started_ >= kPlayCap) {
            std::string why = "quorva_client: the lobby was not reached within 30 s (state " +
                              fsm::describe(state);
            if (!play_->pending().empty()) {
                why += ", waiting to click " + play_->pending();
            }
            return finish(1, why + ")");
        }
        play_->act(state);
        return std::nullopt;
    }
    play_->advance();
    const auto sinceStep = Clock::now() - play_->progressed();
    if (play_->done() && sinceStep >= kScreenshotSettle) {
        screenFaults_ = auditLayout(*scene_);
        for (auto& blurred : blurredSprites(drawnSprites_)) {
            screenFaults_.push_back(std::move(blurred));
        }
        if (!screenFaults_.empty()) {
            for (const ScreenFault& f : screenFaults_) {
                // Texts may carry the server's words.
                std::fprintf(stderr, "  %s\n", TerminalText(f.line()).c_str());
            }
            return finish(1, "quorva_client: the play " + std::string(play_->play().name) +
                                 " ends on a screen with the faults above");
        }
        const int code = finish(0, "");
        if (code == 0) {
            std::printf("play %s done; screenshot: %s\n", std::string(play_->play().name).c_str(),
                        options_.screenshot.c_str());
            std::fflush(stdout);
        }
        return code;
    }
    if (!play_->done() && sinceStep >= kStepCap) {
        return finish(1, "quorva_client: the play " + std::string(play_->play().name) +
                             " waited 30 s for " + play_->pending());
    }
    return std::nullopt;
}

std::string ClientApp::heldArt() const {
    return std::to_string(templates_ ? templates_->heldPrototypes() : 0) + " templates, " +
           std::to_string(media_ && media_->sprites ? media_->sprites->livePictures() : 0) +
           " pictures, " +
           std::to_string(media_ && media_->renderer ? media_->renderer->cachedTextures() : 0) +
           " textures";
}

void ClientApp::releaseClosed() {
    const std::string before = heldArt();
    if (templates_) {
        templates_->releaseUnused();
    }
    if (media_ && media_->sprites) {
        media_->sprites->releaseKept();
    }
    if (media_ && media_->renderer) {
        media_->renderer->releaseUndrawn();
    }
    // glibc keeps freed heap for the process; give it back.
    malloc_trim(0);
    log::info("ClientApp:: a context closed, held " + before + " -> " + heldArt());
}

IdleDues ClientApp::idleDues(double tweenStep) {
    IdleDues dues;
    // Both are counted from the start of the scene's frame.
    const double since = clock_->realtimeSinceStartup() - clock_->unscaledTime();
    dues.scene = scene_->idleAfterFrameStart() - since;
    const float scale = clock_->timeScale();
    dues.tweens = scale > 0 ? tweenStep / scale - since : std::numeric_limits<double>::infinity();
    if (dues.tweens > 0 && std::isfinite(dues.tweens)) {
        // Steps are shown on one grid of the ambient rate, so effects out of phase with each
        // other share their frames.
        const double now = clock_->realtimeSinceStartup();
        const double period = 1.0 / tween::kAmbientRate;
        dues.tweens = std::ceil((now + dues.tweens) / period) * period - now;
    }
    if (!startedUp_) {
        // The road to the lobby keeps the poll interval (its connection comes and goes).
        dues.loading = true;
        return dues;
    }
    if (!serverService_) {
        serverService_ = root_->Context()->injector().tryGet<common::IQuorvaServerService>();
    }
    if (serverService_) {
        if (const auto ms = serverService_->msUntilService()) {
            dues.network = std::chrono::milliseconds(*ms);
        }
    }
    dues.loading = http_->active() > 0;
    return dues;
}

int ClientApp::run() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);  // the terminal went away
    // The terminal gets warnings and errors; the information lines only when asked.
    log::setEnabled(options_.verbose);
    std::string error;
    if (!setUp(error)) {
        std::fprintf(stderr, "quorva_client: %s\n", error.c_str());
        return 1;
    }
    started_ = since_ = Clock::now();
    std::optional<int> code;
    int frames = 0;
    while (!code && !quitAsked) {
        const auto frameStart = Clock::now();
        if ((code = watchServers())) {
            break;
        }
        servers_.service();
        http_->poll();
        if (prompt_) {
            prompt_->update();
        }
        picker_->poll();
        scene_->frame();
        if (play_ && !media_->window) {
            measureSprites(*scene_, media_->sprites.get(), drawnSprites_, spriteWatch_);
        }
        if (backdrop_->shown()) {
            // Only until the start's backdrop is gone: no look-ups on every later frame.
            const auto state =
                root_->Context()->injector().get<common::IMainStateMachine>()->States().state();
            backdrop_->follow(settledForPlayer(state));
        }
        if (media_->renderer && !media_->window) {
            media_->renderer->fitCanvases(*scene_);
        }
        bool idle = false;
        if (media_->window) {
            bool redraw = false;
            if (!render::pumpEvents(media_->events, media_->surface->height(), &redraw)) {
                break;
            }
            if (DisplayGuard::windowGone()) {
                std::fputs("quorva_client: the window was closed\n", stderr);
                break;
            }
            media_->renderer->fitCanvases(*scene_);
            // Only where the picture changed; a window event shows the kept picture again.
            // Nothing gathered while no source of another picture moved.
            // A window event, or a surface without the last picture, is drawn and sent whole.
            const bool whole = redraw || !media_->surface->holdsFrame();
            if (whole) {
                picture_.forget();
            }
            bool drew = false;
            if (!picture_.still(*scene_)) {
                drew = media_->renderer->drawChanges(*scene_);
                picture_.drawn();
            }
            if (whole) {
                media_->surface->present();
            } else if (drew) {
                media_->surface->present(media_->renderer->lastDamage());
            }
            if (play_ && drew) {
                // An unchanged picture shows the sprites at the sizes already measured.
                measureSprites(*scene_, media_->sprites.get(), drawnSprites_, spriteWatch_);
            }
            idle = !drew;  // the same picture: nothing to draw
        }
        // A context is removed while its objects are destroyed, and a frame ends only once
        // every destruction asked for in it is done: past this frame (and its picture, which
        // shows none of them) they are gone.
        if (releasePending_) {
            releasePending_ = false;
            releaseClosed();
        }
        code = watch();
        if (!code && frameWatcher_ && !frameWatcher_(++frames)) {
            code = 0;
        }
        const double tweenStep = tween::Tweener::nextStep();
        if (idle) {
            // Until the next input, or whatever is due first: a routine, a tween's next step,
            // the network's next service.
            const auto wait = idleWait(idleDues(tweenStep), kIdleFrame, kIdleLongest);
            if (wait.count() > 0) {
                SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
            }
        } else if (media_->window || startedUp_ || scene_->scheduler().nextFrameWaitCount() == 0) {
            // Headless, the road to the lobby does not wait out the frame
            // time where a routine only waits for the next frame (the start
            // modules come one per frame).
            std::this_thread::sleep_until(frameStart + kFrame);
        }
    }
    scene_->quit();
    return code.value_or(0);
}

}  // namespace quorva::client
