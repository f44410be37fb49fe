/*
 * Holds the values that a room's commands, handlers and screens share, each behind an interface
 * that is injected. RoomModuleContext binds the value models as singletons, so what one command
 * stores another reads later. The setters store what they get without checking it. Of these models
 * only the gift model announces a change; readers of the others have to ask again.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

// The small per-room models: buy-in input, error text, the gift being
// played, the user whose card is open, and the sound marker.
namespace quorva::common {

class IRoomBuyInModel {
  public:
    virtual ~IRoomBuyInModel() = default;
    virtual std::int32_t GameType() const = 0;
    virtual void GameType(std::int32_t value) = 0;
    virtual std::int64_t CurrentGameCredit() const = 0;
    virtual void CurrentGameCredit(std::int64_t value) = 0;
};

// Starts with no credit and game type -1. That differs from 0, the type that room requests carry
// when there is no room.
class RoomBuyInModel : public IRoomBuyInModel {
  public:
    std::int32_t GameType() const override { return gameType_; }
    void GameType(std::int32_t value) override { gameType_ = value; }
    std::int64_t CurrentGameCredit() const override { return credit_; }
    void CurrentGameCredit(std::int64_t value) override { credit_ = value; }

  private:
    std::int64_t credit_ = 0;
    std::int32_t gameType_ = -1;
};

// The text is optional: none means that the error came without a message, which is not the same as
// an empty text. RoomErrorStateCommand writes it before it adds the error screen.
class IRoomErrorModel {
  public:
    virtual ~IRoomErrorModel() = default;
    virtual const std::optional<std::string>& ErrorMsg() const = 0;
    virtual void ErrorMsg(std::optional<std::string> text) = 0;
};

class RoomErrorModel : public IRoomErrorModel {
  public:
    // Returns a reference into the model, so the next setter call changes what the caller sees;
    // copy the text to keep it.
    const std::optional<std::string>& ErrorMsg() const override { return text_; }
    void ErrorMsg(std::optional<std::string> text) override { text_ = std::move(text); }

  private:
    std::optional<std::string> text_;
};

class IRoomGiftModel {
  public:
    virtual ~IRoomGiftModel() = default;
    virtual const std::optional<protocol::PlayGiftItem>& PlayGiftItem() const = 0;
    // Stores the item (none allowed), then dispatches "ROOM_GIFT_UPDATE" with it.
    virtual void PlayGiftItem(std::optional<protocol::PlayGiftItem> item) = 0;
};

class RoomGiftModel : public IRoomGiftModel {
  public:
    static constexpr ioc::Key<std::optional<protocol::PlayGiftItem>> ROOM_GIFT_UPDATE{
        "ROOM_GIFT_UPDATE"};

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<protocol::PlayGiftItem>& PlayGiftItem() const override { return item_; }
    void PlayGiftItem(std::optional<protocol::PlayGiftItem> item) override {
        // Stored before the dispatch, so a listener that reads PlayGiftItem() instead of the
        // event's data gets the new item. Setting none is announced as well.
        item_ = std::move(item);
        // Without an injected dispatcher the item is still stored, but nobody is told.
        if (Dispatcher) {
            Dispatcher->dispatch(ROOM_GIFT_UPDATE, item_);
        }
    }

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    std::optional<protocol::PlayGiftItem> item_;
};

class ICurrentRoomUserInfo {
  public:
    virtual ~ICurrentRoomUserInfo() = default;
    virtual const std::optional<protocol::UserItem>& CurrentUserItem() const = 0;
    virtual void CurrentUserItem(std::optional<protocol::UserItem> user) = 0;
};

// Setting none clears the user. No event follows, so a view that is already open does not learn of
// the change from here.
class CurrentRoomUserInfo : public ICurrentRoomUserInfo {
  public:
    const std::optional<protocol::UserItem>& CurrentUserItem() const override { return user_; }
    void CurrentUserItem(std::optional<protocol::UserItem> user) override {
        user_ = std::move(user);
    }

  private:
    std::optional<protocol::UserItem> user_;
};

// An empty marker bound in every room.
class IRoomSoundModel {
  public:
    virtual ~IRoomSoundModel() = default;
};

class RoomSoundModel : public IRoomSoundModel {};

}  // namespace quorva::common
