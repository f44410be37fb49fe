#pragma once

namespace quorva::common {

class ClientSetup;

// Adds the module contexts' bindings that this folder supplies: IPrefabModel
// to PrefabModel (per context), LoadingView to LoadingMediator, and
// "prefab_add", "prefab_remove", "view_add", "view_remove" to their commands.
void InstallScreenBindings(ClientSetup& setup);

}  // namespace quorva::common
