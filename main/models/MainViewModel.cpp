/*
 * Defines only the defaulted constructor; the rest comes from the bases.
 */
#include "main/models/MainViewModel.h"

namespace quorva::main {

MainViewModel::MainViewModel() = default;

}  // namespace quorva::main
