/*
 * Clears the old table away before the room places a layout that uses a different one. The game
 * screens of the active and the requested layout are compared by their Url, and only a difference
 * triggers the removal; the common command runs in either case.
 */
#include "games/tienlen/commands/TienLenChangeViewCommand.h"

#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {
namespace {

// Yields the Url of the layout's game prefab, or an empty string when the list, the prefab or its
// Url is absent.
std::string gameScreenOf(const protocol::ViewItem& view) {
    if (view.Prefabs) {
        for (const auto& item : *view.Prefabs) {
            if (item.Name == common::GameViewModel::GamePrefab) {
                return item.Url.value_or("");
            }
        }
    }
    return {};
}

}  // namespace

void TienLenChangeViewCommand::execute() {
    const auto* next = event().dataAs<protocol::ViewItem>();
    const common::ViewItemPtr active = gameViewModel ? gameViewModel->ActiveViewItem() : nullptr;
    // When a join sends the active layout itself, both sides match and nothing is removed.
    if (next != nullptr && active && gameScreenOf(*active) != gameScreenOf(*next)) {
        log::info("TienLenChangeViewCommand:: the table " + gameScreenOf(*active) +
                  " gives way to " + gameScreenOf(*next));
        // The title bar and bottom bar go too: the new table's replay adds
        // them again over it.
        for (const std::string_view screen :
             {common::GameViewModel::GamePrefab, common::GameViewModel::MobileRoomLeave,
              common::GameViewModel::MobileRoomBottom}) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(screen));
        }
    }
    GameChangeViewCommand::execute();
}

}  // namespace quorva::games::tienlen
