#pragma once

#include <memory>

#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "social/friends/models/ISearchUserModel.h"

namespace quorva::social {

// The search result: "SEARCH_USER_LIST_UPDATE" after Add and Clear,
// "SEARCH_USER_LIST_LOAD_MORE_DATA" after AddRange (no data). Users without
// key are skipped, and a user is listed once.
class SearchUserModel : public ISearchUserModel {
  public:
    static constexpr ioc::Key<> UPDATE{"SEARCH_USER_LIST_UPDATE"};
    static constexpr ioc::Key<> LOAD_MORE_DATA{"SEARCH_USER_LIST_LOAD_MORE_DATA"};

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::string& KeySearch() const override { return keySearch_; }
    void KeySearch(std::string text) override { keySearch_ = std::move(text); }
    std::optional<protocol::UserItem> FirstUserItem() const override;
    const std::vector<protocol::UserItem>& Users() const override { return users_; }
    void Users(std::vector<protocol::UserItem> users) override { users_ = std::move(users); }
    protocol::PagingItem& Paging() override { return paging_; }
    void Paging(const protocol::PagingItem& paging) override { paging_ = paging; }
    void Add(const std::vector<protocol::UserItem>& data) override;
    void AddRange(const std::vector<protocol::UserItem>& data) override;
    void Clear() override;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    // Users with a key not listed yet, in order.
    void AppendNew(const std::vector<protocol::UserItem>& data);
    std::string keySearch_;
    std::vector<protocol::UserItem> users_;
    protocol::PagingItem paging_;
};

}  // namespace quorva::social
