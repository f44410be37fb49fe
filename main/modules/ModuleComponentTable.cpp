/*
 * Maps script names to makers of engine components. Default enters a placeholder for each known
 * name and then lays the installed makers over them through Set, which also drops the placeholder
 * mark. Create runs a maker, while Makes and Contains answer from the two containers without
 * running one.
 */
#include "main/modules/ModuleComponentTable.h"

#include "platform/log/Log.h"

namespace quorva::main {
namespace {

ModuleComponentTable::Make placeholder(std::string_view scriptName) {
    // Captures a string of its own, since the maker may outlive the characters behind the view.
    return [name = std::string(scriptName)]() -> std::unique_ptr<engine::Component> {
        log::warning("ModuleComponentTable:: " + name + " is not part of this build");
        return nullptr;
    };
}

}  // namespace

const std::vector<std::string_view>& ModuleComponentTable::ScriptNames() {
    static const std::vector<std::string_view> names{
        "Assets.Quorva.RoomListModule.RoomListContextView",
        "Assets.Quorva.TienLenModule.TienLenContextView",
        "Assets.Quorva.TexasHoldemModule.TexasHoldemContextView",
        "Assets.Quorva.DiceModule.DiceContextView",
        "Assets.Quorva.SlotModule.SlotContextView",
        "Assets.Quorva.FriendModule.FriendContextView",
        "Assets.Quorva.ShopModule.ShopContextView",
        "Assets.Quorva.BankModule.BankContextView",
        "Assets.Quorva.BonusModule.BonusContextView",
        "Assets.Quorva.RegisterModule.RegisterContextView",
        "Assets.Quorva.UsersModule.UsersContextView",
        "Assets.Quorva.UploaderModule.UploaderContextView",
        "Assets.Quorva.VideoChatModule.VideoChatContextView",
    };
    return names;
}

ModuleComponentTable ModuleComponentTable::Default(const Installed& installed) {
    ModuleComponentTable table;
    for (auto name : ScriptNames()) {
        // Set must come before the emplace: it erases the mark, so in the other order Makes would
        // report the placeholder as a real component.
        table.Set(std::string(name), placeholder(name));
        table.placeholders_.emplace(name);
    }
    for (const auto& [name, make] : installed) {
        // Names outside ScriptNames are accepted too. With one maker for a listed name and one for
        // a new name, the table ends with 14 entries, 12 of them placeholders.
        table.Set(name, make);
    }
    return table;
}

void ModuleComponentTable::Set(std::string scriptName, Make make) {
    // Looked up while scriptName is still whole; the line that stores the maker moves it away.
    if (const auto it = placeholders_.find(scriptName); it != placeholders_.end()) {
        placeholders_.erase(it);
    }
    makers_[std::move(scriptName)] = std::move(make);
}

bool ModuleComponentTable::Makes(std::string_view scriptName) const {
    const auto it = makers_.find(scriptName);
    return it != makers_.end() && it->second &&
           placeholders_.find(scriptName) == placeholders_.end();
}

bool ModuleComponentTable::Contains(std::string_view scriptName) const {
    return makers_.find(scriptName) != makers_.end();
}

std::unique_ptr<engine::Component> ModuleComponentTable::Create(std::string_view scriptName) const {
    const auto it = makers_.find(scriptName);
    // Calling an empty std::function throws, so a name stored without a maker is treated like an
    // unknown one, though Contains still reports it.
    if (it == makers_.end() || !it->second) {
        log::warning("ModuleComponentTable:: no module component named " + std::string(scriptName));
        return nullptr;
    }
    return it->second();
}

}  // namespace quorva::main
