#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/crosscontext/ISettingModel.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::main {

// Each switch is a signed 32-bit integer in the store: 1 on, anything else
// off. A switch the store does not hold yet is stored as on when the model is
// made, so a first run shows everything and a player's choice survives.
class SettingModel : public common::ISettingModel {
  public:
    static constexpr std::string_view IS_ROOM_CHAT = "setting_is_room_chat";
    static constexpr std::string_view IS_GLOBAL_CHAT = "setting_is_global_chat";
    static constexpr std::string_view IS_MINI_GIFT = "setting_is_gift";
    static constexpr std::string_view IS_SPECIAL_GIFT = "setting_is_special_gift";

    SettingModel() = default;
    explicit SettingModel(std::shared_ptr<settings::IKeyValueStore> store);

    // Takes the device settings store.
    void inject(ioc::Injector& injector);

    bool OnShowRoomChatView() const override { return onShowRoomChatView_; }
    void OnShowRoomChatView(bool value) override { onShowRoomChatView_ = value; }
    bool OnShowGlobalChatView() const override { return onShowGlobalChatView_; }
    void OnShowGlobalChatView(bool value) override { onShowGlobalChatView_ = value; }
    bool IsRoomChat() const override { return read(IS_ROOM_CHAT); }
    void IsRoomChat(bool value) override { write(IS_ROOM_CHAT, value); }
    bool IsGlobalChat() const override { return read(IS_GLOBAL_CHAT); }
    void IsGlobalChat(bool value) override { write(IS_GLOBAL_CHAT, value); }
    bool IsMiniGift() const override { return read(IS_MINI_GIFT); }
    void IsMiniGift(bool value) override { write(IS_MINI_GIFT, value); }
    bool IsFullscreenGift() const override { return read(IS_SPECIAL_GIFT); }
    void IsFullscreenGift(bool value) override { write(IS_SPECIAL_GIFT, value); }
    std::vector<common::SettingItem>& ListMenuItem() override { return listMenuItem_; }
    void ListMenuItem(std::vector<common::SettingItem> items) override {
        listMenuItem_ = std::move(items);
    }
    void ADD(common::SettingItem settingItem) override {
        listMenuItem_.push_back(std::move(settingItem));
    }
    void CLEAR() override { listMenuItem_.clear(); }

  private:
    void defaults();
    bool read(std::string_view key) const;
    void write(std::string_view key, bool value);

    std::shared_ptr<settings::IKeyValueStore> store_;
    bool onShowRoomChatView_ = false;
    bool onShowGlobalChatView_ = false;
    std::vector<common::SettingItem> listMenuItem_;
};

}  // namespace quorva::main
