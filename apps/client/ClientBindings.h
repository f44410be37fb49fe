#pragma once

namespace quorva::client {

// The program's start-up wiring, once before the main context is made: the
// module contexts' base bindings, the main context's rows and every screen
// class the content's templates name.
void InstallClientBindings();

}  // namespace quorva::client
