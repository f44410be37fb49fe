#pragma once

namespace quorva::social {

// The kind of a friend notification.
enum class NotiState { Friend = 0, Pending = 1, Block = 2 };

}  // namespace quorva::social
