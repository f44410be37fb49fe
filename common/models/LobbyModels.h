#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/config/IConfigModel.h"
#include "common/gifts/GiftCategory.h"
#include "common/models/IMainUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// The selectable avatar pictures.
class IAvatarModel {
  public:
    virtual ~IAvatarModel() = default;
    virtual std::vector<protocol::ImageItem>& ListImages() = 0;
    virtual void ListImages(std::vector<protocol::ImageItem> images) = 0;
    // Empties the list, then appends the items in order.
    virtual void ADD(const std::vector<protocol::ImageItem>& images) = 0;
    // The list, first filled with the 20 built-in avatars when empty.
    virtual std::vector<protocol::ImageItem>& GetListImage() = 0;
};

class AvatarModel : public IAvatarModel {
  public:
    static constexpr int DefaultCount = 20;

    void inject(ioc::Injector& injector) { configModel = injector.get<IConfigModel>(); }

    std::vector<protocol::ImageItem>& ListImages() override { return images_; }
    void ListImages(std::vector<protocol::ImageItem> images) override {
        images_ = std::move(images);
    }
    void ADD(const std::vector<protocol::ImageItem>& images) override;
    std::vector<protocol::ImageItem>& GetListImage() override;

    std::shared_ptr<IConfigModel> configModel;

  private:
    std::vector<protocol::ImageItem> images_;
};

// The user whose profile screen is open.
class IProfileModel {
  public:
    virtual ~IProfileModel() = default;
    virtual UserItemPtr UserItem() const = 0;
    virtual void UserItem(UserItemPtr item) = 0;
};

class ProfileModel : public IProfileModel {
  public:
    UserItemPtr UserItem() const override { return user_; }
    void UserItem(UserItemPtr item) override { user_ = std::move(item); }

  private:
    UserItemPtr user_;
};

// The lobby chat lines, newest first.
class IGlobalChatModel {
  public:
    virtual ~IGlobalChatModel() = default;
    virtual const std::vector<protocol::ChatItem>& ChatMsgList() const = 0;
    virtual void ChatMsgList(std::vector<protocol::ChatItem> lines) = 0;
    virtual void AddNewChat(const protocol::ChatItem& item) = 0;
    virtual void CLEAR() = 0;
};

// Keeps the 20 newest lines before each insertion and announces each new
// line with "GLOBALCHAT_UPDATE".
class GlobalChatModel : public IGlobalChatModel {
  public:
    static constexpr ioc::Key<protocol::ChatItem> GLOBALCHAT_UPDATE{"GLOBALCHAT_UPDATE"};
    static constexpr std::size_t maxMsgCount = 20;

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::vector<protocol::ChatItem>& ChatMsgList() const override { return lines_; }
    void ChatMsgList(std::vector<protocol::ChatItem> lines) override { lines_ = std::move(lines); }
    void AddNewChat(const protocol::ChatItem& item) override;
    // Empties the list without an event.
    void CLEAR() override { lines_.clear(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::vector<protocol::ChatItem> lines_;
};

// An emoticon set for room chat.
class IEmoticonManager {
  public:
    virtual ~IEmoticonManager() = default;
    virtual const GiftCategory& Emoticons() const = 0;
    virtual void Emoticons(GiftCategory emoticons) = 0;
};

class EmoticonManager : public IEmoticonManager {
  public:
    const GiftCategory& Emoticons() const override { return emoticons_; }
    void Emoticons(GiftCategory emoticons) override { emoticons_ = std::move(emoticons); }
    void LoadEmoticons() {}

  private:
    GiftCategory emoticons_;
};

// A text asset's record, as the pack model's text loader logs it.
struct ttt {
    std::string name;
};

}  // namespace quorva::common
