#pragma once

#include <memory>
#include <string_view>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// The room's stage and settings. The held items stay the same objects for
// the model's life, so screens may keep references to them; updates copy
// field by field into them.
class IVideoChatModel {
  public:
    using WebcamItemType = protocol::videochat::WebcamItem;
    using SettingItemType = protocol::videochat::VideoChatSettingItem;

    static constexpr ioc::Key<WebcamItemType> WEBCAM_ITEM_UPDATE{"WEBCAM_ITEM_UPDATE"};
    static constexpr std::string_view UPDATE_CREDIT = "UPDATE_CREDIT";

    virtual ~IVideoChatModel() = default;

    virtual const SettingItemType& SettingItem() const = 0;
    virtual void SettingItem(const SettingItemType& item) = 0;
    virtual const WebcamItemType& WebcamItem() const = 0;
    virtual void WebcamItem(const WebcamItemType& item) = 0;
    // Copies the singer, the media flags and the pot; announces the held item.
    virtual void UpdateWebcamItem(const WebcamItemType& webcamItem) = 0;
    // Copies the time limit only (never RaiseHand); announces nothing.
    virtual void UpdateSettingItem(const SettingItemType& settingItem) = 0;
};

class VideoChatModel : public IVideoChatModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const SettingItemType& SettingItem() const override { return *setting_; }
    void SettingItem(const SettingItemType& item) override { *setting_ = item; }
    const WebcamItemType& WebcamItem() const override { return *webcam_; }
    void WebcamItem(const WebcamItemType& item) override { *webcam_ = item; }
    void UpdateWebcamItem(const WebcamItemType& webcamItem) override;
    void UpdateSettingItem(const SettingItemType& settingItem) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::shared_ptr<SettingItemType> setting_ = std::make_shared<SettingItemType>();
    std::shared_ptr<WebcamItemType> webcam_ = std::make_shared<WebcamItemType>();
};

}  // namespace quorva::videochat
