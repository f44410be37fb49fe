#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::games::tienlen {

// Tien Len's plays: a room and its status, the scripted game on each table, the
// table's gifts; the room plays in a Tien Len room; the browser's desktop room.
void InstallTienLenPlays(common::ClientSetup& setup);

}  // namespace quorva::games::tienlen
