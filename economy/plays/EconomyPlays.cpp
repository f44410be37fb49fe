#include "economy/plays/EconomyPlays.h"

#include "common/context/ClientSetup.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/MainScreenNames.h"
#include "common/plays/SharedSteps.h"
#include "economy/bonus/BonusViewModel.h"
#include "economy/shop/ShopViewModel.h"

namespace quorva::economy {

using namespace common::play;

namespace {

// The gift's message box closed (the free spin is ready by then), the wheel opened from
// the lobby's bonus button and the free spin taken; then the given steps.
std::vector<PlayStep> FreeSpin(std::vector<PlayStep> then) {
    using B = BonusViewModel;
    return Steps({CloseNextMessage(),
                  {Await("BonusButtonPrefab"), Snapshot("button"),
                   Click("BonusButtonPrefab", "Button"), Await(B::BonusPrefab),
                   Click(B::BonusPrefab, "Panel/SpinButton"), AwaitEvent("state_spin_success")},
                  then});
}

// The shop opened from the top bar once the gift's message box is closed (another
// player's gift arrives as a message box a few seconds in); then the given steps.
std::vector<PlayStep> OpenShop(std::vector<PlayStep> then) {
    using F = common::MainScreenNames;
    return Steps({CloseNextMessage(),
                  {Click(F::TopBarPrefab, "TopBar/BtnCoin"), Await(ShopViewModel::ShopPrefab)},
                  then});
}

// The shop, the product of that list row's buy button tapped, then the given steps.
std::vector<PlayStep> BuyInShop(std::string_view row, std::vector<PlayStep> then) {
    using S = ShopViewModel;
    return OpenShop(Steps({{Click(S::ShopPrefab, row), AwaitGone(S::ShopPrefab)}, then}));
}

// The bank's status, the gift's message box closed; then global chat's sender's
// profile and the given steps.
std::vector<PlayStep> SenderProfileAfterTheGift(std::vector<PlayStep> then) {
    return SenderProfile(Steps({{AwaitEvent("state_show")}, CloseNextMessage()}), then);
}

}  // namespace

void InstallEconomyPlays(common::ClientSetup& setup) {
    using F = common::MainScreenNames;
    setup.addPlay({"bonus",
                   "the lobby's bonus button opens the wheel; the free spin stops on the won prize",
                   // The stop takes 4 s; the prize reaches the bank 5 s after the reply.
                   FreeSpin({AwaitEvent(common::IBankModel::BANK_UPDATE)})});
    setup.addPlay(
        {"bonus-refusals",
         "after a free spin: the button counts down, a quick spin is refused for want of "
         "coins, then by the server",
         FreeSpin({Click(BonusViewModel::BonusPrefab, "Panel/CloseButton"),
                   AwaitGone(BonusViewModel::BonusPrefab), Snapshot("countdown"),
                   Click("BonusButtonPrefab", "Button"), Await(BonusViewModel::BonusPrefab),
                   Click(BonusViewModel::BonusPrefab, "Panel/BtnQuickSpin"),
                   AwaitEvent("quick_message"), AwaitEvent(common::IBankModel::BANK_UPDATE),
                   Click(BonusViewModel::BonusPrefab, "Panel/BtnQuickSpin"),
                   AwaitEvent("state_spin_error")})});
    setup.addPlay(
        {"bank", "the bank's status and another player's gift; gems given from a sender's profile",
         SenderProfileAfterTheGift(
             {Click(F::OtherProfilePrefab, "Panel/BtnGive"), Await("BankGivePrefab"),
              Click("BankGivePrefab", "Panel/BtnTab"), Snapshot("give"),
              Click("BankGivePrefab", "Panel/BtnSend"), AwaitEvent("main_message")})});
    // Mira's private rose (the first thrown item of the private list) is booked, comes
    // back as 211 and flies from the own avatar to hers; closed, it hands the turn to a
    // stranger's fireworks.
    setup.addPlay(
        {"gifts", "the gift shop from a sender's profile, a rose sent and played in the lobby",
         SenderProfileAfterTheGift(
             {Click(F::OtherProfilePrefab, "Panel/BtnGift"), Await(ShopViewModel::GiftShopPrefab),
              Snapshot("shop"),
              Click(ShopViewModel::GiftShopPrefab,
                    "Panel/Columns/Private/List/Content/ThrowGiftItemPrefab[0]/Tile/"
                    "BtnSend"),
              AwaitEvent("PLAY_GIFT"), Snapshot("playing"),
              Click(ShopViewModel::GlobalGiftPrefab, "BtnClose"), AwaitEvent("PLAY_GIFT")})});
    // The shop lists coin products first: 1M (money), 50M (gems), 2M (in-game), then
    // the gem packs: 100 (coins), 500 (money).
    setup.addPlay({"shop",
                   "top-bar shop button, a gem pack bought with coins; the bank shows the new gems",
                   BuyInShop("Panel/List/Content/ProductItemPrefab[3]/Tile/Buy",
                             {AwaitEvent("quick_message"), AwaitGone("WaitingPrefab")})});
    setup.addPlay({"shop-open", "the shop opened from the top bar over the lobby", OpenShop({})});
    setup.addPlay({"shop-web",
                   "a money pack paid on the web: the payment link opens the local payment page",
                   BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                             {AwaitEvent("state_purchase_success"), AwaitGone("WaitingPrefab")})});
    setup.addPlay(
        {"shop-store",
         "with --platform android --store scripted: a coin pack bought in the phone store",
         BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                   {AwaitEvent("main_message"), AwaitGone("WaitingPrefab")})});
    setup.addPlay(
        {"shop-store-sent",
         "with --platform android --store scripted: a coin pack paid, ends once its booking is out",
         BuyInShop("Panel/List/Content/ProductItemPrefab[0]/Tile/Buy",
                   {AwaitEvent("state_internal_purchase")})});
    setup.addPlay(
        {"shop-resend",
         "with --platform android --store scripted: a kept store purchase booked at the start",
         {AwaitEvent("state_internal_purchase_success")}});
}

}  // namespace quorva::economy
