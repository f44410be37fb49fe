/*
 * Builds the descriptions of the two screens that must be available before any are loaded. Each
 * call returns a new item by value, so a caller may change its own copy.
 */
#include "lobby/flow/FlowScreens.h"

#include <string>

#include "common/crosscontext/MainScreenNames.h"

namespace quorva::lobby {

protocol::PrefabItem FlowScreens::BuiltInWaiting() {
    protocol::PrefabItem item;
    item.Name = std::string(WaitingPrefab);
    // Name and address are the same string, looked up under the resource base "Prefabs".
    item.Url = std::string(WaitingPrefab);
    item.ResourceBaseUrl = std::string("Prefabs");
    item.AssetBundleBaseUrl = std::string();
    item.ParentLayerName = std::nullopt;  // under the main context's own object
    return item;
}

protocol::PrefabItem FlowScreens::BuiltInConnectFail() {
    protocol::PrefabItem item;
    item.Name = std::string(common::MainScreenNames::ConnectFailPrefab);
    item.Url = std::string(common::MainScreenNames::ConnectFailPrefab);
    item.ResourceBaseUrl = std::string("MobileView/Prefabs");
    item.AssetBundleBaseUrl = std::nullopt;
    // Unlike the waiting screen, this one names a parent layer.
    item.ParentLayerName = std::string("MainUILayer");
    return item;
}

}  // namespace quorva::lobby
