#pragma once

#include <vector>

#include "common/crosscontext/SettingItem.h"

namespace quorva::common {

// The player's four display switches, read from and written to the device
// settings on every access, and two in-memory flags for chat panels.
class ISettingModel {
  public:
    virtual ~ISettingModel() = default;

    virtual bool OnShowRoomChatView() const = 0;
    virtual void OnShowRoomChatView(bool value) = 0;
    virtual bool OnShowGlobalChatView() const = 0;
    virtual void OnShowGlobalChatView(bool value) = 0;
    virtual bool IsRoomChat() const = 0;
    virtual void IsRoomChat(bool value) = 0;
    virtual bool IsGlobalChat() const = 0;
    virtual void IsGlobalChat(bool value) = 0;
    virtual bool IsMiniGift() const = 0;
    virtual void IsMiniGift(bool value) = 0;
    virtual bool IsFullscreenGift() const = 0;
    virtual void IsFullscreenGift(bool value) = 0;
    virtual std::vector<SettingItem>& ListMenuItem() = 0;
    virtual void ListMenuItem(std::vector<SettingItem> items) = 0;
    virtual void ADD(SettingItem settingItem) = 0;
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
