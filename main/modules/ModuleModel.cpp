/*
 * Holds the module list and answers lookups by scanning it in order, returning copies that stay
 * valid when the list changes. Replacing or clearing the list raises the revision, while adding
 * does not, so a caller stepping through it can tell a restart from growth.
 */
#include "main/modules/ModuleModel.h"

#include "platform/log/Log.h"

namespace quorva::main {
namespace {

const std::string& textOf(const json::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

const char* flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ModuleModel::ModuleList(std::vector<protocol::ModuleItem> list) {
    moduleList_ = std::move(list);
    ++revision_;
}

std::vector<protocol::ModuleItem> ModuleModel::RoomModuleList() const {
    std::vector<protocol::ModuleItem> rooms;
    for (const auto& item : moduleList_) {
        if (item.Type == static_cast<std::uint8_t>(protocol::ModuleType::RoomModule)) {
            rooms.push_back(item);
        }
    }
    return rooms;
}

std::optional<protocol::ModuleItem> ModuleModel::GetModuleById(const std::string& key) const {
    for (const auto& item : moduleList_) {
        // An entry without a key never matches, not even an empty search key; among duplicates the
        // first in the list wins.
        if (item.Key && *item.Key == key) {
            return item;
        }
    }
    return std::nullopt;
}

std::optional<protocol::ModuleItem> ModuleModel::GetModuleByCode(std::uint8_t code) const {
    for (const auto& item : moduleList_) {
        if (item.Code == code) {
            return item;
        }
    }
    return std::nullopt;
}

void ModuleModel::ADD(protocol::ModuleItem moduleItem) {
    log::info("ModuleModel::add:: " + textOf(moduleItem.Name) + " IsAutoLoad:: " +
              flag(moduleItem.IsAutoLoad) + " IsEnable:: " + flag(moduleItem.IsEnable));
    // The revision stays as it is, so a start-up routine already under way carries on and reaches
    // the new entry.
    moduleList_.push_back(std::move(moduleItem));
}

void ModuleModel::CLEAR() {
    log::info("ModuleModel:: clear ");
    for (const auto& item : moduleList_) {
        log::info("   ModuleModel:: clear id:" + textOf(item.Key) + " name: " + textOf(item.Name));
    }
    moduleList_.clear();
    // Raised even if the list was already empty, so a clear is noticed in any case.
    ++revision_;
}

}  // namespace quorva::main
