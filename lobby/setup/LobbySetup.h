#pragma once

#include <filesystem>
#include <memory>

namespace quorva::engine {
class GameObject;
class Resources;
}  // namespace quorva::engine

namespace quorva::common {
class ClientSetup;
}
namespace quorva::ui {
class SpriteSource;
class Theme;
}  // namespace quorva::ui

namespace quorva::lobby {

// Makes the lobby's screens known: their template classes, and their mediators in the main
// context's mediations.
void InstallLobbyScreens(common::ClientSetup& setup);
// The screens built into the client (the waiting overlay, the connection failure), from the
// folder that holds them ("Prefabs/WaitingPrefab.json" becomes "Prefabs/WaitingPrefab"), with
// their sprites and theme names bound from these when given.
void PublishBuiltInScreens(engine::Resources& resources, const std::filesystem::path& folder,
                           const ui::SpriteSource* sprites = nullptr,
                           std::shared_ptr<const ui::Theme> theme = nullptr);
// The layers the main module's screens go under and the lobby's root view (the browser's own
// on the browser platform), on the main context's object.
void AddLobbyRoot(engine::GameObject& mainContextObject);

}  // namespace quorva::lobby
