#pragma once

#include <cstdint>
#include <memory>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// The signed-in player in this room, with the video chat credit that the
// buy-in fills and gifts spend.
class IVideoChatUserModel {
  public:
    using Item = protocol::videochat::VideoChatUserItem;

    static constexpr ioc::Key<Item> VIDEO_CHAT_USER_UPDATE{"video_chat_user_update"};
    static constexpr ioc::Key<Item> USER_UPDATE_CREDIT{"user_update_credit"};

    virtual ~IVideoChatUserModel() = default;

    virtual const Item& VideoChatUserItem() const = 0;
    virtual void VideoChatUserItem(const Item& item) = 0;
    // Copies credit, name and key; announces "video_chat_user_update".
    virtual void UpdateItem(const Item& videoChatUserItem) = 0;
    // Replaces the credit (never adds); announces "user_update_credit".
    virtual void UpdateCredit(std::int64_t credit) = 0;
};

class VideoChatUserModel : public IVideoChatUserModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const Item& VideoChatUserItem() const override { return *item_; }
    void VideoChatUserItem(const Item& item) override { *item_ = item; }
    void UpdateItem(const Item& videoChatUserItem) override;
    void UpdateCredit(std::int64_t credit) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::shared_ptr<Item> item_ = std::make_shared<Item>();
};

}  // namespace quorva::videochat
