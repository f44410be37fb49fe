#pragma once

namespace quorva::common {
class ClientSetup;
}

namespace quorva::economy {

// The bank, bonus and shop plays: the wheel, the bank's gifts and transfers, the
// gift shop, the shop's packs on the web and in the phone store.
void InstallEconomyPlays(common::ClientSetup& setup);

}  // namespace quorva::economy
