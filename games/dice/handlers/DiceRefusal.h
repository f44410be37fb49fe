#pragma once

#include <string>

#include "platform/ioc/EventDispatcher.h"

namespace quorva::games::dice {

// Limits and refusals told to the player: a toast ("quick_message") and a
// row of the activity board ("error_message"), server texts escaped.
void toast(ioc::EventDispatcher& dispatcher, std::string_view text);
void errorRow(ioc::EventDispatcher& dispatcher, std::string_view text);
// A refused reply's debug message as an escaped "error_message" row.
void serverErrorRow(ioc::EventDispatcher& dispatcher, const std::string& debugMessage);

}  // namespace quorva::games::dice
