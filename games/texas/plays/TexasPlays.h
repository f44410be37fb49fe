#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::texas {

// Texas hold'em's plays: a waiting table, the own turn, the extras, the scripted
// hands at the phone and desktop tables; the browser's desktop table.
void InstallTexasPlays(common::ClientSetup& setup);

}  // namespace quorva::games::texas
