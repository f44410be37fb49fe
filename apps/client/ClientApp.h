#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/client/ClientOptions.h"
#include "apps/client/IdleWait.h"
#include "apps/client/LocalServers.h"
#include "apps/client/PictureWatch.h"
#include "apps/client/ScreenAudit.h"
#include "common/crosscontext/MainStates.h"
#include "common/plays/Play.h"
#include "platform/settings/IKeyVault.h"

namespace quorva::engine {
class Resources;
class Scene;
class SteadyClock;
}  // namespace quorva::engine
namespace quorva::http {
class HttpClient;
}
namespace quorva::ioc {
class Injector;
}
namespace quorva::main {
class MainContextView;
}
namespace quorva::common {
class ClientSetup;
class IQuorvaServerService;
}  // namespace quorva::common
namespace quorva::ui {
class TemplateLibrary;
class Theme;
}  // namespace quorva::ui

namespace quorva::audio {
class AudioDevice;
}
namespace quorva::videocall {
class ICallFactory;
}
namespace quorva::photopicker {
class IPhotoPicker;
}

namespace quorva::client {

class ScriptedPlay;
class PhotoPathPrompt;
class StartBackdrop;

// The client program: the scene root and the frame loop, in a window when
// there is a display, otherwise (or with --headless) without drawing.
class ClientApp {
  public:
    // Makes the vault of the remembered logins' key for their directory.
    using KeyVaultMaker =
        std::function<std::unique_ptr<settings::IKeyVault>(const std::filesystem::path&)>;
    // The desktop's secret service, one entry per directory.
    static std::unique_ptr<settings::IKeyVault> desktopKeyVault(const std::filesystem::path& dir);

    explicit ClientApp(ClientOptions options, KeyVaultMaker keyVault = desktopKeyVault);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Runs until quit; the program's exit code.
    int run();

    // The states entered, in order (kept in play mode).
    const std::vector<common::MainStates>& Entered() const { return entered_; }
    // The embedded local servers (what they received, for tests).
    const LocalServers& Servers() const { return servers_; }
    // The main context's screens up when the play reached the lobby.
    const std::vector<std::string>& ScreensAtReady() const { return readyScreens_; }
    // Every sprite a play drew, at the largest size it was drawn.
    const std::map<std::string, DrawnSprite>& DrawnSprites() const { return drawnSprites_; }
    // What the play's last screen shows wrong (a play with any ends non-zero).
    const std::vector<ScreenFault>& ScreenFaults() const { return screenFaults_; }
    // Called after each frame with its number from 1; the run ends (code 0) once it returns
    // false. For tests that look at the screen on the way.
    void WatchFrames(std::function<bool(int frame)> watcher) { frameWatcher_ = std::move(watcher); }
    // Draws the screen as it is now into a PNG; false without a surface or when not written.
    bool Picture(const std::string& path);
    // The road's state now, and the main context's screens shown now (by name).
    common::MainStates State() const;
    std::vector<std::string> ShownScreens() const;

  private:
    struct Media;
    using Clock = std::chrono::steady_clock;

    bool setUp(std::string& error);
    void bindPlatform(ioc::Injector& injector);
    // Device pixels per reference pixel of the window at its largest on its display (1 off
    // screen): the sprite sheets are chosen for it, so a maximised window shows no steps.
    float largestScale() const;
    // The named play when it can run here, else none and why.
    const common::play::Play* runnablePlay(std::string& error) const;
    // Whether what the play needs besides itself is there.
    bool partnerPresent(const common::play::Play& play) const;
    void makePhotoPicker();
    // The exit code once the run should end, else none.
    std::optional<int> watch();
    std::optional<int> watchPlay(common::MainStates state, bool failed,
                                 std::chrono::steady_clock::duration held);
    void onEntered(common::MainStates state);
    // Whether the road shows a screen the player acts on (or its failure).
    bool settledForPlayer(common::MainStates state) const;
    std::string failureText() const;
    int finish(int code, const std::string& message);
    void snapshot(std::string_view label);
    void makeCallFactory();
    bool readSignalAuthority(std::string& error);
    // None while the embedded servers start or once they are up; the exit
    // code when they could not start.
    std::optional<int> watchServers();
    // What an idle window may wait for after this turn; tweenStep from tween::Tweener::nextStep.
    IdleDues idleDues(double tweenStep);
    // Frees what a closed room or module left: its templates, pictures and textures.
    void releaseClosed();
    // "N templates, N pictures, N textures" held now.
    std::string heldArt() const;

    ClientOptions options_;
    KeyVaultMaker keyVault_;
    LocalServers servers_;
    bool serversStarting_ = false;
    // The road has reached the lobby once.
    bool startedUp_ = false;
    std::unique_ptr<engine::SteadyClock> clock_;
    std::unique_ptr<engine::Scene> scene_;
    std::shared_ptr<http::HttpClient> http_;
    std::shared_ptr<common::IQuorvaServerService> serverService_;
    PictureWatch picture_;  // what the window's picture was last gathered from
    std::shared_ptr<audio::AudioDevice> audio_;
    std::shared_ptr<PhotoPathPrompt> prompt_;
    std::shared_ptr<photopicker::IPhotoPicker> picker_;
    std::shared_ptr<videocall::ICallFactory> calls_;
    // The signalling relay's authority: the local servers' or --signal-ca's.
    std::string signalCaPem_;
    // A play's own picture was written as the screenshot already.
    bool screenshotTaken_ = false;
    std::unique_ptr<Media> media_;
    std::unique_ptr<ScriptedPlay> play_;
    std::shared_ptr<engine::Resources> resources_;
    std::unique_ptr<StartBackdrop> backdrop_;
    std::shared_ptr<common::ClientSetup> setup_;
    std::shared_ptr<const ui::Theme> theme_;
    std::vector<common::MainStates> entered_;
    std::vector<std::string> readyScreens_;
    std::map<std::string, DrawnSprite> drawnSprites_;
    SpriteWatch spriteWatch_;  // what the last measure of them met
    std::vector<ScreenFault> screenFaults_;
    std::function<bool(int)> frameWatcher_;
    bool watching_ = false;
    bool releasing_ = false;
    // A context was removed: what it loaded is freed once its objects are gone.
    bool releasePending_ = false;
    std::shared_ptr<ui::TemplateLibrary> templates_;
    bool refused_ = false;
    bool lobbyReached_ = false;
    main::MainContextView* root_ = nullptr;
    std::string configError_;
    common::MainStates lastState_ = common::MainStates::initialize;
    Clock::time_point since_ = Clock::now();
    Clock::time_point started_ = Clock::now();
};

}  // namespace quorva::client
