/*
 * Holds plain data objects that travel as JSON: a module's description, and a view variant with
 * the asset bundles and screen templates it nests. The structs have no logic; the QUORVA_JSON
 * lists at the end name the members that take part in the JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"
#include "protocol/shared/ItemCodes.h"

// The server's module list and the view variants of a module.
namespace quorva::protocol {

struct ModuleItem {
    json::Text id;
    std::uint8_t Code = 0;
    std::uint8_t Type = 0;
    json::Text Key;
    json::Text Name;
    json::Text ScriptName;
    json::Text IconString;
    json::Text ParentLayer;
    bool IsAutoLoad = false;
    bool IsEnable = false;
};

// One screen template of a view variant.
struct PrefabItem {
    json::Text Name;
    json::Text Url;
    // These three texts start as an empty string, while Name and Url keep the default state of
    // json::Text.
    json::Text AssetBundleBaseUrl = std::string();
    json::Text ResourceBaseUrl = std::string();
    json::Text ParentLayerName = std::string();
    bool IsAutoLoad = false;
    LayoutDirectionCode LayoutDirection = LayoutDirectionCode::None;
};

struct ViewItem {
    json::Text Id;
    json::Text Name;
    json::Text IconString;
    bool IsActive = false;
    // Starts as the zero value of the enumeration.
    PlatformCode Platform{};
    json::List<std::string> AssetBundles;
    json::List<PrefabItem> Prefabs;
};

// A new struct member must be added to its list here as well, or the JSON macro is never given it.
QUORVA_JSON(ModuleItem, id, Code, Type, Key, Name, ScriptName, IconString, ParentLayer, IsAutoLoad,
            IsEnable)
QUORVA_JSON(PrefabItem, Name, Url, AssetBundleBaseUrl, ResourceBaseUrl, ParentLayerName, IsAutoLoad,
            LayoutDirection)
QUORVA_JSON(ViewItem, Id, Name, IconString, IsActive, Platform, AssetBundles, Prefabs)

}  // namespace quorva::protocol
