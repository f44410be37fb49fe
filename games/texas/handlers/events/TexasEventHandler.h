#pragma once

#include <memory>
#include <string_view>

#include "games/texas/handlers/TexasHandler.h"
#include "games/texas/models/TexasHoldemTableModel.h"

namespace quorva::games::texas {

// Base of the Texas server's event handlers: runs only with a server event
// as data and, for a gated handler, only once the first status reply has
// initialised the table (earlier events are dropped with one log line). A
// handler decodes what it reads before it changes a model; it never sends.
class TexasEventHandler : public TexasHandler {
  public:
    void inject(ioc::Injector& injector) {
        TexasHandler::inject(injector);
        TableModel = injector.get<ITexasHoldemTableModel>();
    }
    void Execute() final;

    std::shared_ptr<ITexasHoldemTableModel> TableModel;

  protected:
    virtual std::string_view name() const = 0;
    // Waits for InitComplete.
    virtual bool gated() const { return true; }
    // Runs first, before the gate and the data check.
    virtual void entered() {}
    virtual void Handle(const protocol::Event& pushed) = 0;
};

}  // namespace quorva::games::texas
