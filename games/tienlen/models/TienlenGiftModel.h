/*
 * Remembers the player that gifts go to, plus three gift lists, as independent values. Setters
 * replace their value and raise no event, so a view has to read the model again to notice a
 * change.
 */
#pragma once

#include "games/tienlen/models/ITienlenGiftModel.h"

namespace quorva::games::tienlen {

// The gift panel's target as plain values; starts empty.
class TienlenGiftModel : public ITienlenGiftModel {
  public:
    const std::string& UserKey() const override { return userKey_; }
    // The four player fields are set one by one; a change of target has to set all of them, or
    // values of the previous player remain.
    void UserKey(std::string key) override { userKey_ = std::move(key); }
    const std::string& UserName() const override { return userName_; }
    void UserName(std::string name) override { userName_ = std::move(name); }
    const std::string& AvatarKey() const override { return avatarKey_; }
    void AvatarKey(std::string key) override { avatarKey_ = std::move(key); }
    const std::string& GenderKey() const override { return genderKey_; }
    void GenderKey(std::string key) override { genderKey_ = std::move(key); }
    const Gifts& QuickGiftList() const override { return quick_; }
    void QuickGiftList(Gifts gifts) override { quick_ = std::move(gifts); }
    const Gifts& StayGiftList() const override { return stay_; }
    void StayGiftList(Gifts gifts) override { stay_ = std::move(gifts); }
    const Gifts& VipGiftList() const override { return vip_; }
    void VipGiftList(Gifts gifts) override { vip_ = std::move(gifts); }

  private:
    std::string userKey_, userName_, avatarKey_, genderKey_;
    // Each setter replaces its list whole; nothing is appended.
    Gifts quick_, stay_, vip_;
};

}  // namespace quorva::games::tienlen
