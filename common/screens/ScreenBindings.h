#pragma once

namespace quorva::common {

// Sets the shared binding rows of every module context that this folder
// supplies: IPrefabModel to PrefabModel (per context), LoadingView to
// LoadingMediator, and "prefab_add", "prefab_remove", "view_add",
// "view_remove" to their commands. Call once at start-up.
void InstallScreenBindings();

}  // namespace quorva::common
