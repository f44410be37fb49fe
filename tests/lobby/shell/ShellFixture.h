/*
 * Sets up a lobby with working models and a recording audio device, so that tests can read what
 * the shell shows, plays and sends out. The constructor wires the models to the main context's
 * dispatcher and binds them; no user is signed in until ready is called, which fills the models
 * and then moves the state machine on. The listeners capture the fixture's address, so it must
 * stay where it was built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/models/MainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "economy/bank/BankModel.h"
#include "lobby/shell/ShellBindings.h"
#include "main/models/LogModel.h"
#include "platform/audio/RecordingDevice.h"
#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {

// Every sound name has a clip.
class PacksWithSounds : public PackTemplates {
  public:
    // The clip carries the name it was asked for, which lets a test identify a recorded call by
    // name.
    std::optional<assets::AudioClip> loadSound(const std::string& name) const override {
        return assets::AudioClip{name, "wav", std::make_shared<const assets::Bytes>(4, 1)};
    }
};

// The lobby's main context with the shell's classes, mediators and models: a real bank, user,
// sound and log model over the fixture's device settings, and the recording audio device.
struct Shell : Lobby {
    std::shared_ptr<audio::RecordingDevice> device = std::make_shared<audio::RecordingDevice>();
    std::shared_ptr<economy::BankModel> bank = std::make_shared<economy::BankModel>();
    std::shared_ptr<common::MainUserModel> user = std::make_shared<common::MainUserModel>();
    std::shared_ptr<common::SoundModel> sound = std::make_shared<common::SoundModel>();
    std::shared_ptr<main::LogModel> logs = std::make_shared<main::LogModel>();
    std::vector<std::string> played;      // names of "play_sound" in order
    std::vector<std::string> dispatched;  // "context_dispatch_to" and "show_user_info"

    explicit Shell(common::MainStates start = common::MainStates::login_success) : Lobby(start) {
        BindShellMediators(main->Context()->mediationBinder());
        auto& in = main->Context()->injector();
        const auto d = in.get<ioc::EventDispatcher>();
        bank->dispatcher = user->dispatcher = logs->dispatcher = sound->dispatcher = d;
        sound->assetBundleModel = std::make_shared<PacksWithSounds>();
        sound->settings = store;
        // Init comes last, once the sound model has its dispatcher, packs and settings.
        sound->Init();
        in.bindCrossContextValue<common::IBankModel>(bank);
        in.bindCrossContextValue<common::IMainUserModel>(user);
        in.bindCrossContextValue<common::ISoundModel>(sound);
        in.bindCrossContextValue<common::ILogModel>(logs);
        in.bindCrossContextValue<audio::AudioDevice>(device);
        d->addListener("play_sound", [this](const ioc::Event& e) {
            // A payload of another type yields null and is left out of the record.
            if (const auto* item = e.dataAs<common::SoundItem>()) {
                played.push_back(item->name);
            }
        });
        d->addListener("context_dispatch_to", [this](const ioc::Event& e) {
            const auto* item = e.dataAs<common::ModuleEventItem>();
            // A click on the coin button, for example, becomes "to ShopModule prefab_add
            // ShopPrefab". DataObject must hold a std::string, since any_cast throws on another
            // type.
            dispatched.push_back("to " + item->ModuleKey + " " + item->EventString + " " +
                                 std::any_cast<std::string>(item->DataObject));
        });
        d->addListener("show_user_info", [this](const ioc::Event& e) {
            // The suffix lets a test tell an event with data from a bare one.
            dispatched.push_back(std::string("show_user_info") + (e.hasData() ? " data" : ""));
        });
    }

    // Signs the user in with that bank and reaches the lobby.
    void ready(protocol::UserItem signedIn) {
        auto item = std::make_shared<protocol::UserItem>(std::move(signedIn));
        user->UserItem(item);
        // Sent before the lobby screens exist, so the top bar does not hear this update and needs
        // another one before it shows amounts.
        bank->UpdateItem(item->BankItem);
        addController();
        frame();
        fire(common::MainTrigger::state_ready);
        frame(2);
    }

    static std::string bar(const std::string& path) {
        return "MainContext/MainUILayer/TopBarPrefab/" + path;
    }
    std::string text(const std::string& path) { return driver.textOf(bar(path)); }
    // A missing object counts as inactive, and so does one below an inactive parent.
    bool active(const std::string& path) {
        const auto* o = driver.find(bar(path));
        return o != nullptr && o->activeInHierarchy();
    }
};

}  // namespace quorva::lobby::testing
