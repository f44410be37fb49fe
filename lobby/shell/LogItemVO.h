#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/BankItem.h"

namespace quorva::lobby {

// One row of the coin log. Server texts are shown literally; amounts that
// are whole 64-bit numbers get thousands separators, others show as received.
class LogItemVO final : public ui::View<LogItemVO> {
  public:
    void SetData(const protocol::LogItem& item);

    // "yyyy-MM-dd H:mmtt" of the time in the device's zone (a time without
    // a zone counts as universal time), a line feed and "(readable)".
    static std::string DateText(const protocol::LogItem& item);
    static std::string AmountText(const json::Text& amount);

    engine::Ref<ui::Image> ImgBG;
    engine::Ref<ui::Text> TxtDate;
    engine::Ref<ui::Text> TxtType;
    engine::Ref<ui::Text> TxtIp;
    engine::Ref<ui::Text> TxtGem;
    engine::Ref<ui::Text> TxtCoin;
    engine::Ref<ui::Text> TxtMessage_1;
    engine::Ref<ui::Text> TxtMessage_2;
};

}  // namespace quorva::lobby
