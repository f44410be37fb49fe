#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// The room's hosts (MCs), in the server's order. Announces nothing.
class IMCUserModel {
  public:
    using Item = protocol::videochat::McItem;

    static constexpr std::string_view UPDATE = "roomlist_update";

    virtual ~IMCUserModel() = default;

    virtual const std::vector<Item>& UserList() const = 0;
    virtual void UserList(std::vector<Item> list) = 0;
    // Appends, without a test for duplicates.
    virtual void ADD(const Item& item) = 0;
    virtual void ADD(const std::vector<Item>& items) = 0;
    // Removes every item of that key.
    virtual void REMOVE(const std::string& userKey) = 0;
    virtual void CLEAR() = 0;
    virtual bool IsMC(const std::string& userKey) const = 0;
    // The first item of that key, or none.
    virtual const Item* MC(const std::string& userKey) const = 0;
};

class MCUserModel : public IMCUserModel {
  public:
    const std::vector<Item>& UserList() const override { return list_; }
    void UserList(std::vector<Item> list) override { list_ = std::move(list); }
    void ADD(const Item& item) override { list_.push_back(item); }
    void ADD(const std::vector<Item>& items) override;
    void REMOVE(const std::string& userKey) override;
    void CLEAR() override { list_.clear(); }
    bool IsMC(const std::string& userKey) const override { return MC(userKey) != nullptr; }
    const Item* MC(const std::string& userKey) const override;

  private:
    std::vector<Item> list_;
};

}  // namespace quorva::videochat
