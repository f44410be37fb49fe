/*
 * Switches a room to another view variant in two stages. The command removes screens at once,
 * comparing the new item with the variant that is still active. A routine on the room's own
 * component then makes the new variant active and places its screens, with short waits between the
 * steps. The order matters: once the active view has changed, the old variant's list is no longer
 * there to compare with.
 */
#include "common/rooms/GameChangeViewCommand.h"

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/views/ViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/Context.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::string text(const json::Text& value) {
    return value ? *value : std::string();
}

// Finds a prefab of the view by name, or null if the view has no list or no match. The pointer
// leads into the view's own list, so it must not outlive or survive a change to that list.
const protocol::PrefabItem* listed(const protocol::ViewItem& view, const std::string& name) {
    if (view.Prefabs) {
        for (const auto& item : *view.Prefabs) {
            if (text(item.Name) == name) {
                return &item;
            }
        }
    }
    return nullptr;
}

// Identifies the game screen by its address. Two variants without a game prefab both give an empty
// string and so count as having the same game.
std::string gameUrl(const protocol::ViewItem& view) {
    const auto* game = listed(view, std::string(GameViewModel::GamePrefab));
    return game != nullptr ? text(game->Url) : std::string();
}

// The parameters are taken by value on purpose: the routine is suspended across waits, and the
// command that started it may be gone by then.
engine::Routine placeView(std::shared_ptr<ioc::EventDispatcher> dispatcher,
                          std::shared_ptr<IViewModel> views, std::shared_ptr<IPrefabModel> placed,
                          std::string viewId) {
    co_await engine::waitSeconds(0.1f);
    views->SetActiveViewItem(viewId);
    const ViewItemPtr active = views->ActiveViewItem();
    if (!active) {
        log::warning("GameChangeViewCommand:: no view " + viewId);
        co_return;
    }
    if (protocol::PrefabItem* frame =
            views->PrefabItem(std::string(GameViewModel::RoomFramePrefab))) {
        // Copied before the dispatch, because frame points into the view model, which may change
        // while the screen is placed.
        const std::string name = text(frame->Name);
        dispatcher->dispatch(PrefabEvent::ADD_ITEM, *frame);
        // The frame is the room's ground: back under the screens that outlived it.
        if (auto* object = placed ? placed->Prefab(name) : nullptr) {
            object->setAsFirstSibling();
        }
    } else {
        log::warning("GameChangeViewCommand:: view " + viewId + " has no RoomFramePrefab");
    }
    // Sent by name whether or not a frame was found, so a variant without a frame still gets its
    // game screen.
    dispatcher->dispatch(PrefabEvent::ADD, std::string(GameViewModel::GamePrefab));
    co_await engine::waitSeconds(0.1f);
    // Copied: placing a screen may change the model.
    const std::vector<protocol::PrefabItem> prefabs =
        active->Prefabs ? *active->Prefabs : std::vector<protocol::PrefabItem>{};
    for (const auto& item : prefabs) {
        log::info("ViewModel::Show prefab:: view.Id " + text(active->Id) +
                  " name: " + text(active->Name) + (active->IsActive ? " true " : " false ") +
                  text(item.Name) + " IsAutoLoad::" + (item.IsAutoLoad ? "true" : "false"));
        // Prefabs without the flag are only logged here; they stay available in the variant for a
        // later request.
        if (item.IsAutoLoad) {
            dispatcher->dispatch(PrefabEvent::ADD_ITEM, item);
        }
    }
}

}  // namespace

void GameChangeViewCommand::execute() {
    const auto* view = event().dataAs<protocol::ViewItem>();
    if (view == nullptr) {
        log::error("GameChangeViewCommand:: needs a ViewItem");
        return;
    }
    log::info("GameChangeViewCommand:: " + text(view->Name));
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::RoomFramePrefab));
    // Another game screen replaces the old one, and the old variant's screens
    // that the new one does not list go with it.
    const ViewItemPtr current = gameViewModel->ActiveViewItem();
    // With equal addresses the old game screen and the other old screens stay. If the old variant
    // lists A and B and a different game's variant lists only B, A is removed and B is kept.
    if (current && gameUrl(*current) != gameUrl(*view)) {
        dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::GamePrefab));
        if (current->Prefabs) {
            for (const auto& item : *current->Prefabs) {
                if (listed(*view, text(item.Name)) == nullptr) {
                    dispatcher().dispatch(PrefabEvent::REMOVE, text(item.Name));
                }
            }
        }
    }
    // A dynamic_cast of a null pointer gives null, so this one check covers both a missing owner
    // and an owner that is not a component.
    auto* host = dynamic_cast<engine::Component*>(contextView->owner.get());
    if (host == nullptr || !host->isActiveAndEnabled()) {
        log::warning("GameChangeViewCommand:: the room has no component to run on");
        return;
    }
    host->startRoutine(
        placeView(context().sharedDispatcher(), gameViewModel, prefabModel, text(view->Id)));
}

}  // namespace quorva::common
