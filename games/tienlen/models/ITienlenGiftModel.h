#pragma once

#include <string>
#include <vector>

#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::games::tienlen {

// The player the in-game gift panel shows and sends to, and the panel's
// gift lists (nothing fills them yet). No events.
class ITienlenGiftModel {
  public:
    using Gifts = std::vector<protocol::tienlen::TienLenGiftItem>;
    virtual ~ITienlenGiftModel() = default;

    virtual const std::string& UserKey() const = 0;
    virtual void UserKey(std::string key) = 0;
    virtual const std::string& UserName() const = 0;
    virtual void UserName(std::string name) = 0;
    virtual const std::string& AvatarKey() const = 0;
    virtual void AvatarKey(std::string key) = 0;
    virtual const std::string& GenderKey() const = 0;
    virtual void GenderKey(std::string key) = 0;
    virtual const Gifts& QuickGiftList() const = 0;
    virtual void QuickGiftList(Gifts gifts) = 0;
    virtual const Gifts& StayGiftList() const = 0;
    virtual void StayGiftList(Gifts gifts) = 0;
    virtual const Gifts& VipGiftList() const = 0;
    virtual void VipGiftList(Gifts gifts) = 0;
};

}  // namespace quorva::games::tienlen
