#pragma once

#include <memory>
#include <optional>

#include "common/crosscontext/IBankModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The one bank item of the run, made empty at construction and changed in
// place: an update copies the balances, the names, the achievement and the
// bonus time, and keeps the held user key, web coins and bonus game. Announces
// "bank_update" with the held item; the main context's bridge passes it to
// every context. Only the setter replaces the item. A bank or credit below
// zero is refused with an error line and changes nothing.
class BankModel : public common::IBankModel {
  public:
    static constexpr std::string_view UPDATE = BANK_UPDATE;

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<protocol::BankItem>& BankItem() const override { return bankItem_; }
    void BankItem(const protocol::BankItem& bankItem) override { *bankItem_ = bankItem; }
    void UpdateItem(const std::optional<protocol::BankItem>& bankItem) override;
    void UpdateCredit(std::int64_t credit) override;
    void CLEAR() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    void announce();

    std::optional<protocol::BankItem> bankItem_{protocol::BankItem{}};
};

}  // namespace quorva::economy
