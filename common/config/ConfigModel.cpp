/*
 * Reads configuration text and keeps the module entries in a list searched from the front. Adding
 * rejects a repeated name but not a repeated code, so a lookup by code finds the earliest such
 * entry. Lookups return the shared entry itself, so a change made through it is seen by its other
 * holders.
 */
#include "common/config/ConfigModel.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::string nameOf(const ModuleConfigItemPtr& item) {
    return item->name.value_or("");
}

std::string describe(const ModuleConfigItemPtr& item) {
    return "ConfigModel::ModuleConfigItem::(Get Module ConfigItem) Code:: " +
           std::to_string(item->code) + " Name:: " + nameOf(item);
}

}  // namespace

std::optional<JsonConfigItem> JsonConfigItem::Read(std::string_view text, std::string* error) {
    return json::decode<JsonConfigItem>(text, error);
}

std::string_view DropByteOrderMark(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // substr stops at the end of the text, so one shorter than three bytes simply compares
    // unequal.
    if (text.substr(0, kBom.size()) == kBom) {
        text.remove_prefix(kBom.size());
    }
    return text;
}

ModuleConfigItemPtr ConfigModel::ModuleConfigItem(const std::string& name) const {
    log::info("ConfigModel::ModuleConfigItem::(Get Module ConfigItem) name:: " + name);
    for (const auto& item : ConfigModuleList) {
        // An entry without a name is passed over, even when the name searched for is empty.
        if (item->name && *item->name == name) {
            log::info(describe(item));
            return item;
        }
    }
    return nullptr;
}

ModuleConfigItemPtr ConfigModel::ModuleConfigItem(std::uint8_t code) const {
    log::info("ConfigModel::ModuleConfigItem::(Get Module ConfigItem) Code:: " +
              std::to_string(code));
    for (const auto& item : ConfigModuleList) {
        if (item->code == code) {
            log::info(describe(item));
            return item;
        }
    }
    log::info("ModuleConfigItem is NULL");
    return nullptr;
}

void ConfigModel::ADDModuleConfigItem(ModuleConfigItemPtr item) {
    // The lookups and CLEAR dereference entries without a check, so a null must not enter the
    // list.
    if (!item) {
        return;
    }
    const bool present =
        std::any_of(ConfigModuleList.begin(), ConfigModuleList.end(),
                    [&](const ModuleConfigItemPtr& e) { return e->name == item->name; });
    if (!present) {
        ConfigModuleList.push_back(std::move(item));
    }
}

void ConfigModel::CLEAR() {
    log::info("ConfigModel:: clear ");
    for (const auto& item : ConfigModuleList) {
        log::info("   ConfigModel:: clear id:" + std::to_string(item->code) +
                  " name: " + nameOf(item));
    }
    // Gives up only the list's share; an entry still held elsewhere lives on.
    ConfigModuleList.clear();
}

}  // namespace quorva::common
