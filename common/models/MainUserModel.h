#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::common {

// Announces every change with "main_user_update" and the UserItem. Gift and
// bank updates before a login do nothing.
class MainUserModel : public IMainUserModel {
  public:
    static constexpr ioc::Key<UserItemPtr> MAIN_USER_UPDATE{"main_user_update"};
    static constexpr std::string_view PlayerPrefs_PlayGiftData = "PlayerPrefs_PlayGiftData";

    // A gift's time as stored: whole seconds, "MM/dd/yyyy HH:mm:ss".
    static std::string GiftTimeText(const json::DateTime& time);

    void inject(ioc::Injector& injector) {
        dispatcher = injector.get<ioc::EventDispatcher>();
        settings = injector.tryGet<settings::IKeyValueStore>();
    }

    UserItemPtr UserItem() const override { return user_; }
    void UserItem(UserItemPtr item) override;
    bool IsMe(const std::string& key) const override;
    // Also writes the gift's time ("MM/dd/yyyy HH:mm:ss") under PlayerPrefs_PlayGiftData.
    void UpdateGift(const protocol::PlayGiftItem& gift) override;
    void UpdateBank(const protocol::BankItem& bank) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<settings::IKeyValueStore> settings;  // the device settings; none: not written

  private:
    void announce();

    UserItemPtr user_;
};

}  // namespace quorva::common
