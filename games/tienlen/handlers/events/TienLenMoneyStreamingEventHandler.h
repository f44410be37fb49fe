#pragma once

#include <memory>

#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/ITienLenMessageModel.h"

namespace quorva::games::tienlen {

// 124, payload TienLenMoneyStreamingInfo (key 104): for each transfer the
// seats' credits and the message log's lines by reason; then
// "tienlen_update_players" and "tienlen_money_streaming". Names and the
// server's lines reach the log escaped; seat 4 is the house ("Dealer").
class TienLenMoneyStreamingEventHandler : public TienLenEventHandler {
  public:
    static constexpr std::string_view DEALER = "Dealer";

    void inject(ioc::Injector& injector) {
        TienLenEventHandler::inject(injector);
        messageModel = injector.get<ITienLenMessageModel>();
    }

    std::shared_ptr<ITienLenMessageModel> messageModel;

  protected:
    void Apply(const protocol::Event& pushed) override;

  private:
    // Seat From or To of a transfer: its record's name after setting its
    // credit, "Dealer" for the house side; none for an unknown seat.
    std::optional<std::string> side(std::int32_t seat, std::int64_t credit);
    void transfer(const protocol::tienlen::MoneyStreamingItem& item);
    void amount(const std::string& name, std::int64_t credit, bool win);
};

}  // namespace quorva::games::tienlen
