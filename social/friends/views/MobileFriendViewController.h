#pragma once

#include "common/context/MediatedView.h"

namespace quorva::social {

// The friends module's screen flow carrier: a view without content that the
// start command attaches once, so MobileFriendViewControllerMediator lives
// as long as the friends context, window open or not.
class MobileFriendViewController : public common::CloneableView<MobileFriendViewController> {};

}  // namespace quorva::social
