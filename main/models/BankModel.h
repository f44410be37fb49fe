#pragma once

#include <memory>
#include <optional>

#include "common/crosscontext/IBankModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

// The one bank item of the application, updated in place: an update copies
// the balances, the names, the achievement and the bonus time, and keeps the
// held user key, web coins and bonus game. Announces "bank_update" on the
// main context's dispatcher, whose bridge passes it to every context.
class BankModel : public common::IBankModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    const std::optional<protocol::BankItem>& BankItem() const override { return bankItem_; }
    void UpdateItem(const std::optional<protocol::BankItem>& bankItem) override;
    void UpdateCredit(std::int64_t credit) override;
    void CLEAR() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    void announce();

    std::optional<protocol::BankItem> bankItem_;
};

}  // namespace quorva::main
