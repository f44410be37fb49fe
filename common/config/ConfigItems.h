#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace quorva::common {

// Sections of the bootstrap configuration. An absent member keeps its default
// (no text, 0, false, no list).
struct AssetBundleConfigItem {
    std::uint32_t assetVersion = 0;
    json::Text baseUrl;
};

struct ImageConfigItem {
    json::Text BaseUrl;
    json::Text AVATAR_UPLOAD_URL;
};

struct ServerConfigItem {
    json::Text serverName;
    json::Text serverUrl;
    json::Text serverKey;  // hex public key the game server must prove
    json::Text serverWebglUrl;
    std::int32_t webglPort = 0;
    std::int32_t udpPort = 0;
    std::int32_t tcpPort = 0;
    json::Text gameSiteUrl;
    json::Text ForGetPasswordUrl;
    json::Text RegisterUrl;
    json::Text TermUrl;
    json::Text SignalUrl;
    json::Text SignalAppName;
    json::Text TurnUrl;
    json::Text TurnUser;
    json::Text TurnPass;  // never written to the log
    json::Text StunUrl;
    bool IsJoinRoomLimited = false;
    bool IsUdp = false;
};

struct ModuleConfigItem {
    json::Text name;
    std::uint8_t code = 0;
    std::int32_t defaultViewId = 0;
    json::List<std::string> viewConfigs;
};

struct ChatConfigItem {
    std::int32_t StickerCount = 0;
};

// The document's root; a section that is absent stays unset.
struct JsonConfigItem {
    std::optional<AssetBundleConfigItem> AssetBundleConfig;
    std::optional<ImageConfigItem> ImageConfig;
    std::optional<ServerConfigItem> ServerConfig;
    json::List<ModuleConfigItem> Modules;
    std::optional<ChatConfigItem> ChatConfig;

    // Reads a configuration text (names matched without regard to case,
    // unknown members ignored); none with the reason when it is not a
    // document or a value is out of its field's range.
    static std::optional<JsonConfigItem> Read(std::string_view text, std::string* error = nullptr);
};

QUORVA_JSON(AssetBundleConfigItem, assetVersion, baseUrl)
QUORVA_JSON(ImageConfigItem, BaseUrl, AVATAR_UPLOAD_URL)
QUORVA_JSON(ServerConfigItem, serverName, serverUrl, serverKey, serverWebglUrl, webglPort, udpPort,
            tcpPort, gameSiteUrl, ForGetPasswordUrl, RegisterUrl, TermUrl, SignalUrl, SignalAppName,
            TurnUrl, TurnUser, TurnPass, StunUrl, IsJoinRoomLimited, IsUdp)
QUORVA_JSON(ModuleConfigItem, name, code, defaultViewId, viewConfigs)
QUORVA_JSON(ChatConfigItem, StickerCount)
QUORVA_JSON(JsonConfigItem, AssetBundleConfig, ImageConfig, ServerConfig, Modules, ChatConfig)

// Drops a leading UTF-8 byte-order mark, and only that.
std::string_view DropByteOrderMark(std::string_view text);

}  // namespace quorva::common
