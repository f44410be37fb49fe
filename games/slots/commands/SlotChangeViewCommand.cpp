/*
 * Clears the old layout's screens before a room view with a different game screen is placed. The
 * Url of the GamePrefab entry tells two layouts apart; when it is the same in both views, or one
 * of the views is absent, the common view change runs alone.
 */
#include "games/slots/commands/SlotChangeViewCommand.h"

#include <string>
#include <string_view>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/slots/SlotPrefab.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

// A view without a game entry, or whose entry has no Url, gives an empty string, so two such views
// count as the same screen.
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

void SlotChangeViewCommand::execute() {
    const auto* next = event().dataAs<protocol::ViewItem>();
    const common::ViewItemPtr active = gameViewModel ? gameViewModel->ActiveViewItem() : nullptr;
    if (next != nullptr && active && gameScreenOf(*active) != gameScreenOf(*next)) {
        log::info("SlotChangeViewCommand:: the screen " + gameScreenOf(*active) + " gives way to " +
                  gameScreenOf(*next));
        using G = common::GameViewModel;
        using P = SlotPrefab;
        for (const std::string_view screen :
             {G::GamePrefab, G::MobileRoomLeave, G::MobileRoomBottom, P::BonusCardPrefab,
              P::BonusPrefab, P::DoubleDownPrefab, P::BonusEndPrefab, P::SlotMachineListPrefab}) {
            dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(screen));
        }
    }
    // Runs last, so that the removals above meet the old screens and not the newly placed ones.
    GameChangeViewCommand::execute();
}

}  // namespace quorva::games::slots
