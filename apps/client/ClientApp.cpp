#include "apps/client/ClientApp.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "common/config/ConfigItem.h"
#include "common/config/IConfigModel.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleBindings.h"
#include "common/screens/ScreenFactory.h"
#include "lobby/setup/LobbySetup.h"
#include "main/connection/IServerPeer.h"
#include "main/context/ApplicationFlags.h"
#include "main/context/MainContextView.h"
#include "main/statemachine/IMainStateMachine.h"
#include "platform/assets/PackCache.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SteadyClock.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlInput.h"
#include "platform/render/Surface.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/settings/DeviceIdentity.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/FileKeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TemplateLibrary.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::client {
namespace {

using main::MainStates;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// How long the road must stay put before the program acts on it.
constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kScreenshotSettle = std::chrono::seconds(1);
constexpr auto kScreenshotCap = std::chrono::seconds(60);

volatile std::sig_atomic_t quitAsked = 0;

void onSignal(int) {
    quitAsked = 1;
}

// States in which the road waits for the player.
bool waitsForPlayer(MainStates state) {
    switch (state) {
        case MainStates::connect:
        case MainStates::login:
        case MainStates::login_error:
        case MainStates::update_username:
        case MainStates::ready:
            return true;
        default:
            return false;
    }
}

bool isFailure(MainStates state) {
    return state == MainStates::load_config_fail || state == MainStates::connect_fail ||
           state == MainStates::disconnected;
}

}  // namespace

// The drawing side: a window, or an off-screen surface for a screenshot.
struct ClientApp::Media {
    std::unique_ptr<render::Surface> surface;
    std::unique_ptr<render::FontLibrary> fonts;
    std::unique_ptr<render::TtfTextMeasurer> measurer;
    std::unique_ptr<render::SceneRenderer> renderer;
    ui::EventSystem* events = nullptr;
    bool window = false;

    ~Media() {
        if (measurer) {
            ui::setDefaultTextMeasurer(nullptr);
        }
    }
};

ClientApp::ClientApp(ClientOptions options) : options_(std::move(options)) {}

ClientApp::~ClientApp() {
    scene_.reset();  // the contexts go before what they were given
}

bool ClientApp::setUp(std::string& error) {
    if (options_.configHost.empty()) {
        if (!servers_.start(options_.scenario, error)) {
            return false;
        }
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

    clock_ = std::make_unique<engine::SteadyClock>();
    scene_ = std::make_unique<engine::Scene>(*clock_);
    http_ = std::make_shared<http::CurlHttpClient>();

    media_ = std::make_unique<Media>();
    const bool drawOffScreen = !options_.screenshot.empty();
    if (drawOffScreen) {
        media_->surface = render::OffscreenSurface::create(kWidth, kHeight);
    } else if (!options_.headless) {
        media_->surface = render::WindowSurface::create("Quorva", kWidth, kHeight);
        media_->window = media_->surface != nullptr;
        if (!media_->window) {
            std::fprintf(stderr, "no display; running headless\n");
            options_.headless = true;
        }
    }
    if (media_->surface) {
        media_->fonts = render::FontLibrary::create();
        if (!media_->fonts || !media_->fonts->addDefaultFonts()) {
            error = "no fonts to draw with";
            return false;
        }
        media_->measurer = std::make_unique<render::TtfTextMeasurer>(*media_->fonts);
        ui::setDefaultTextMeasurer(media_->measurer.get());
        media_->renderer =
            std::make_unique<render::SceneRenderer>(*media_->surface, *media_->fonts);
    }
    if (media_->window) {
        media_->events = &scene_->createObject("EventSystem").addComponent<ui::EventSystem>();
    }

    common::InstallModuleBindings();
    lobby::InstallLobbyScreens();
    auto& object = scene_->createObject("MainContext");
    root_ = &object.addComponent<main::MainContextView>(
        [this](ioc::Injector& injector) { bindPlatform(injector); });
    lobby::AddLobbyRoot(object);
    root_->Dispatcher().addListener(
        common::LoadingEvent::CONFIG_ERROR,
        [this](const ioc::Event& e) { configError_ = std::string(e.text().value_or("")); });
    if (media_->window && main::ApplicationFlags::current().screenNeverSleeps) {
        SDL_DisableScreenSaver();
    }
    return true;
}

void ClientApp::bindPlatform(ioc::Injector& in) {
    const std::filesystem::path data = options_.dataDir;
    auto resources = std::make_shared<engine::Resources>();
    lobby::PublishBuiltInScreens(*resources,
                                 std::filesystem::path(QUORVA_CLIENT_CONTENT_DIR) / "builtin");
    auto templates = std::make_shared<ui::TemplateLibrary>();
    auto builder = [templates](engine::Scene& scene,
                               const std::string& text) -> engine::GameObject* {
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("template") ||
            !doc["template"].is_string()) {
            log::warning("ClientApp:: a screen template without a name");
            return nullptr;
        }
        if (const std::string why = templates->add(text); !why.empty()) {
            log::warning("ClientApp:: " + why);
            return nullptr;
        }
        return templates->instantiate(scene, doc["template"].get<std::string>());
    };
    in.bindCrossContextValue<http::HttpClient>(http_);
    in.bindCrossContextValue<assets::IPackCache>(
        std::make_shared<assets::PackCache>(data / "packs", *http_));
    in.bindCrossContextValue(resources);
    in.bindCrossContextValue<common::IScreenFactory>(
        std::make_shared<common::ScreenFactory>(resources, builder));
    in.bindCrossContextValue(std::make_shared<engine::ComponentFactory>());
    in.bindCrossContextValue<settings::IKeyValueStore>(
        std::make_shared<settings::FileKeyValueStore>(data / "settings.json"));
    in.bindCrossContextValue<settings::ICredentialStore>(
        std::make_shared<settings::EncryptedFileCredentialStore>(data / "credentials"));
    in.bindCrossContextValue<settings::IDeviceIdentity>(
        std::make_shared<settings::DesktopDeviceIdentity>());
    in.bindCrossContextValue<main::IServerPeerFactory>(std::make_shared<main::ClientPeerFactory>());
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
        case MainStates::load_config_fail:
            return "Load Config Failed";
        case MainStates::connect_fail:
            return "Unable connect to Server.";
        case MainStates::load_asset_config:
            return "the configuration has no main module";
        default:
            return "disconnected";
    }
}

int ClientApp::finish(int code, const std::string& message) {
    if (!options_.screenshot.empty() && media_->surface) {
        media_->renderer->fitCanvases(*scene_);
        media_->renderer->render(*scene_);
        if (!render::saveScreenshot(*media_->surface, options_.screenshot)) {
            std::fprintf(stderr, "cannot write %s\n", options_.screenshot.c_str());
            code = code == 0 ? 1 : code;
        }
    }
    if (!message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    return code;
}

std::optional<int> ClientApp::watch() {
    const auto state =
        root_->Context()->injector().get<main::IMainStateMachine>()->States().state();
    const auto now = Clock::now();
    if (state != lastState_) {
        lastState_ = state;
        since_ = now;
        return std::nullopt;
    }
    const auto held = now - since_;
    const bool stuck = state == MainStates::load_asset_config && http_->active() == 0 &&
                       !root_->Context()->injector().get<common::IConfigModel>()->ModuleConfigItem(
                           std::uint8_t{3});
    const bool failed = isFailure(state) || stuck;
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

int ClientApp::run() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::string error;
    if (!setUp(error)) {
        std::fprintf(stderr, "quorva_client: %s\n", error.c_str());
        return 1;
    }
    started_ = since_ = Clock::now();
    std::optional<int> code;
    while (!code && !quitAsked) {
        const auto frameStart = Clock::now();
        servers_.service();
        http_->poll();
        scene_->frame();
        if (media_->window) {
            if (!render::pumpEvents(media_->events, media_->surface->height())) {
                break;
            }
            media_->renderer->fitCanvases(*scene_);
            media_->renderer->render(*scene_);
            media_->surface->present();
        }
        code = watch();
        std::this_thread::sleep_until(frameStart + std::chrono::milliseconds(16));
    }
    scene_->quit();
    return code.value_or(0);
}

}  // namespace quorva::client
