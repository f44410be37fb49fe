#pragma once

#include "common/crosscontext/MainScreenNames.h"
#include "common/views/ViewModel.h"

namespace quorva::main {

// The main module's view variants, with the names of the lobby's screen
// templates.
class MainViewModel : public common::ViewModel, public common::MainScreenNames {
  public:
    MainViewModel();
};

}  // namespace quorva::main
