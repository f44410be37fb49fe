/*
 * Tells the class registry how the dice views are filled from template data and ties the mediated
 * views to their mediators. InstallDiceViews is the way in: it registers the classes at once and
 * leaves the mediator bindings to a callback that receives the module's context. The register
 * functions each cover one area of the table, pairing the names used in templates with members and
 * marking fields as required or optional. Those names are plain strings, so renaming a member does
 * not rename them.
 */
#include "games/dice/views/DiceViewsInstall.h"

#include <nlohmann/json.hpp>

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/format/PictureHelperClasses.h"
#include "games/dice/DiceContext.h"
#include "games/dice/views/Calendar/CalendarController.h"
#include "games/dice/views/DiceHelper/DiceHelper.h"
#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionMediator.h"
#include "games/dice/views/MobileDiceChip/MobileDiceChipMediator.h"
#include "games/dice/views/MobileDiceGame/MobileDiceGameMediator.h"
#include "games/dice/views/MobileDiceGift/MobileDiceGiftMediator.h"
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomMediator.h"
#include "games/dice/views/MobileDiceItem/MobileDiceItemMediator.h"
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceActivitityItemView.h"
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceMessageBoardMediator.h"
#include "games/dice/views/MobileDiceProgressive/DiceJackPotPlayerItemVO.h"
#include "games/dice/views/MobileDiceProgressive/MobileDiceProgressiveMediator.h"
#include "games/dice/views/MobileDiceRoll/MobileDiceRollMediator.h"
#include "games/dice/views/MobileDiceWin/MobileDiceWinMediator.h"
#include "games/dice/views/MobileHistoryDice/ItemHistoryDiceView.h"
#include "games/dice/views/MobileHistoryDice/MobileDiceHistoryMediator.h"
#include "platform/anim/StateAnimator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::dice {
namespace {

using ui::Need;

void registerHeader(ui::ClassRegistry& r) {
    using V = MobileDiceGameView;
    // add returns a builder, and every chained call adds one field to the same class. The compiler
    // checks the member pointer but not the string beside it, so a misspelt name shows up only
    // when a template is read. DealerBoder, TxtRoomInfo and BtnClose are optional, so code that
    // uses them has to cope with an unset reference.
    r.add<V>("MobileDiceGameView")
        .ref("BtnDeal", &V::BtnDeal, Need::Required)
        .ref("BtnPlayerDealer", &V::BtnPlayerDealer, Need::Required)
        .ref("DealerImage", &V::DealerImage, Need::Required)
        .ref("DealerBoder", &V::DealerBoder, Need::Optional)
        .ref("DealerName", &V::DealerName, Need::Required)
        .ref("DealerDesc", &V::DealerDesc, Need::Required)
        .ref("PlayerDealerInfoBoder", &V::PlayerDealerInfoBoder, Need::Required)
        .ref("TxtPlayerDealerMoney", &V::TxtPlayerDealerMoney, Need::Required)
        .ref("QuorvaDealerInfoBoder", &V::QuorvaDealerInfoBoder, Need::Required)
        .ref("TxtQRDealerMoney", &V::TxtQRDealerMoney, Need::Required)
        .sprite("DefaultDealer", &V::DefaultDealer, Need::Required)
        .color("ColorBlue", &V::ColorBlue, Need::Required)
        .ref("GameIdText", &V::GameIdText, Need::Required)
        .ref("TxtLogCenter", &V::TxtLogCenter, Need::Required)
        .ref("TxtRoomInfo", &V::TxtRoomInfo, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Optional);
}

void registerBottom(ui::ClassRegistry& r) {
    using V = MobileDiceGroupBottomView;
    // All the references are required here, so a template for this bar has to supply the percent
    // panel and its three buttons even if it means to keep them hidden. The three methods at the
    // end are registered by name as well, which makes their strings part of what a template may
    // rely on, like the field names.
    r.add<V>("MobileDiceGroupBottomView")
        .ref("BalanceValue", &V::BalanceValue, Need::Required)
        .ref("BtnPlay", &V::BtnPlay, Need::Required)
        .ref("BtnPlus", &V::BtnPlus, Need::Required)
        .ref("BtnBet", &V::BtnBet, Need::Required)
        .ref("TxtbtnBet", &V::TxtbtnBet, Need::Required)
        .ref("BtnMove", &V::BtnMove, Need::Required)
        .ref("TxtbtnMove", &V::TxtbtnMove, Need::Required)
        .ref("BtnCurrentPercent", &V::BtnCurrentPercent, Need::Required)
        .ref("PanelPercent", &V::PanelPercent, Need::Required)
        .ref("BtnBetPercent10", &V::BtnBetPercent10, Need::Required)
        .ref("BtnBetPercent20", &V::BtnBetPercent20, Need::Required)
        .ref("BtnBetPercent30", &V::BtnBetPercent30, Need::Required)
        .ref("ArrowPercent", &V::ArrowPercent, Need::Required)
        .ref("TxtBetBalance", &V::TxtBetBalance, Need::Required)
        .ref("TxtMoveBalance", &V::TxtMoveBalance, Need::Required)
        .ref("TxtHoldBalance", &V::TxtHoldBalance, Need::Required)
        .method("OnBuyInClick", &V::OnBuyInClick)
        .method("ShowBtnPlay", &V::ShowBtnPlay)
        .method("HideBtnPlay", &V::HideBtnPlay);
}

void registerBoxAndRoll(ui::ClassRegistry& r) {
    using B = MobileDiceItemView;
    // diceCode is bound as a plain value and not as a reference, so each box placed in a template
    // brings its own code while all of them share this class. It is required, as are the two
    // colours and the win rate text; the bet text, the frame and the highlight may be left out.
    r.add<B>("MobileDiceItemView")
        .value("diceCode", &B::diceCode, Need::Required)
        .ref("TxtMoneyBet", &B::TxtMoneyBet, Need::Optional)
        .ref("BoderDice", &B::BoderDice, Need::Optional)
        .ref("HighLightWin", &B::HighLightWin, Need::Optional)
        .color("ColorWhite", &B::ColorWhite, Need::Required)
        .color("ColorYellow", &B::ColorYellow, Need::Required)
        .ref("TxtWinRate", &B::TxtWinRate, Need::Required);
    using R = MobileDiceRollView;
    // The three dice parents are required one by one under their own names, so a template cannot
    // supply just some of them. Only the background is optional.
    r.add<R>("MobileDiceRollView")
        .ref("BG", &R::BG, Need::Optional)
        .ref("DiceParent_1", &R::DiceParent_1, Need::Required)
        .ref("DiceParent_2", &R::DiceParent_2, Need::Required)
        .ref("DiceParent_3", &R::DiceParent_3, Need::Required);
}

void registerChipsAndSummary(ui::ClassRegistry& r) {
    using C = MobileDiceChipView;
    // The prefab, Pool and Used are required, while the amount labels are optional, so a template
    // may show only some of the totals. height and speed are optional numbers, bound with value
    // because they are data and not objects in the template.
    r.add<C>("MobileDiceChipView")
        .value("height", &C::height, Need::Optional)
        .value("speed", &C::speed, Need::Optional)
        .ref("ChipPrefab", &C::ChipPrefab, Need::Required)
        .ref("Pool", &C::Pool, Need::Required)
        .ref("Used", &C::Used, Need::Required)
        .ref("TxtTablerDealer", &C::TxtTablerDealer, Need::Optional)
        .ref("TxtPlayerTotalBet", &C::TxtPlayerTotalBet, Need::Optional)
        .ref("TxtPlayerHold", &C::TxtPlayerHold, Need::Optional)
        .ref("TxtServerTotalBet", &C::TxtServerTotalBet, Need::Optional)
        .ref("TxtServerHold", &C::TxtServerHold, Need::Optional)
        .ref("TxtPlayerWinAmount", &C::TxtPlayerWinAmount, Need::Optional)
        .ref("TxtServerWinAmount", &C::TxtServerWinAmount, Need::Optional)
        .ref("TxtBalanceWinAmount", &C::TxtBalanceWinAmount, Need::Optional)
        .ref("ExpVO", &C::ExpVO, Need::Optional)
        .ref("ChipLine", &C::ChipLine, Need::Optional);
    using W = MobileDiceWinView;
    // Pool, Used and PrefabItem are all optional here, although the chip and balloon views require
    // their own. Code that works with this view therefore has to allow for any of the three being
    // unset.
    r.add<W>("MobileDiceWinView")
        .ref("Pool", &W::Pool, Need::Optional)
        .ref("Used", &W::Used, Need::Optional)
        .ref("PrefabItem", &W::PrefabItem, Need::Optional);
}

void registerBoardAndHistory(ui::ClassRegistry& r) {
    using B = MobileDiceMessageBoardView;
    // The two lists are separate required references, each with a clear button of its own, so a
    // template has to supply both pairs.
    r.add<B>("MobileDiceMessageBoardView")
        .ref("BtnTitle", &B::BtnTitle, Need::Required)
        .ref("HistoryPanel", &B::HistoryPanel, Need::Required)
        .ref("mLoopListView_All", &B::mLoopListView_All, Need::Required)
        .ref("mLoopListView_My", &B::mLoopListView_My, Need::Required)
        .ref("BtnClearAll", &B::BtnClearAll, Need::Required)
        .ref("BtnClearMy", &B::BtnClearMy, Need::Required);
    using A = MobileDiceActivitityItemView;
    // refs, in the plural, fills a container of references from one template field, where ref
    // fills a single one. mImages is optional, so the view may be left with no images in it.
    r.add<A>("MobileDiceActivitityItemView")
        .ref("mText", &A::mText, Need::Required)
        .ref("IconBG", &A::IconBG, Need::Optional)
        .refs("mImages", &A::mImages, Need::Optional);
    using H = MobileHistoryDiceView;
    // The pictures are bound with sprite because they are image assets and not objects in the
    // template. All nine are required, so no result has to be drawn without its picture.
    r.add<H>("MobileHistoryDiceView")
        .ref("ContentHistory", &H::ContentHistory, Need::Required)
        .ref("ItemHistory", &H::ItemHistory, Need::Required)
        .sprite("SprDice1", &H::SprDice1, Need::Required)
        .sprite("SprDice2", &H::SprDice2, Need::Required)
        .sprite("SprDice3", &H::SprDice3, Need::Required)
        .sprite("SprDice4", &H::SprDice4, Need::Required)
        .sprite("SprDice5", &H::SprDice5, Need::Required)
        .sprite("SprDice6", &H::SprDice6, Need::Required)
        .sprite("SprDiceSmall", &H::SprDiceSmall, Need::Required)
        .sprite("SprDiceBig", &H::SprDiceBig, Need::Required)
        .sprite("SprDiceBao", &H::SprDiceBao, Need::Required);
    using I = ItemHistoryDiceView;
    // This class is registered for its fields alone: InstallDiceViews binds no mediator to it, so
    // whatever creates an item also has to fill it.
    r.add<I>("ItemHistoryDiceView")
        .ref("Dice1", &I::Dice1, Need::Required)
        .ref("Dice2", &I::Dice2, Need::Required)
        .ref("Dice3", &I::Dice3, Need::Required)
        .ref("ValueDice", &I::ValueDice, Need::Required);
}

void registerGoldenPot(ui::ClassRegistry& r) {
    using P = MobileDiceProgressiveView;
    // Block_1 may be left out but Block_2 may not, so the two cannot be handled alike in spite of
    // their names.
    r.add<P>("MobileDiceProgressiveView")
        .ref("BtnBG", &P::BtnBG, Need::Required)
        .ref("Block_1", &P::Block_1, Need::Optional)
        .ref("Block_2", &P::Block_2, Need::Required)
        .ref("PrizeText", &P::PrizeText, Need::Required)
        .ref("TxtWinInfo", &P::TxtWinInfo, Need::Required)
        .ref("SkelThunder", &P::SkelThunder, Need::Required)
        .ref("BtnShowPlayer", &P::BtnShowPlayer, Need::Required)
        .ref("mLoopListView", &P::mLoopListView, Need::Required)
        .ref("PanelInfo", &P::PanelInfo, Need::Required)
        .ref("TxtInfo", &P::TxtInfo, Need::Required);
    using J = DiceJackPotPlayerItemVO;
    // Like the history item, this one gets no mediator from InstallDiceViews and has to be filled
    // from outside.
    r.add<J>("DiceJackPotPlayerItemVO")
        .ref("TxtName", &J::TxtName, Need::Required)
        .ref("TxtWinCount", &J::TxtWinCount, Need::Required);
}

void registerBalloons(ui::ClassRegistry& r) {
    using V = MobileDiceBallonActionView;
    // The six numbered references and the two for big and small are all required, so each of the
    // eight can be used without a fallback for a missing one.
    r.add<V>("MobileDiceBallonActionView")
        .ref("Pool", &V::Pool, Need::Required)
        .ref("Used", &V::Used, Need::Required)
        .ref("PrefabItem", &V::PrefabItem, Need::Required)
        .ref("Dice_1", &V::Dice_1, Need::Required)
        .ref("Dice_2", &V::Dice_2, Need::Required)
        .ref("Dice_3", &V::Dice_3, Need::Required)
        .ref("Dice_4", &V::Dice_4, Need::Required)
        .ref("Dice_5", &V::Dice_5, Need::Required)
        .ref("Dice_6", &V::Dice_6, Need::Required)
        .ref("Dice_Big", &V::Dice_Big, Need::Required)
        .ref("Dice_Small", &V::Dice_Small, Need::Required);
    // Registered without any field: the name alone lets a template refer to the class.
    r.add<DiceBallonActionVO>("DiceBallonActionVO");
}

void registerGifts(ui::ClassRegistry& r) {
    using G = MobileDiceGiftView;
    // The builder is kept in a variable, not just chained, because G::declare has to work on this
    // same registration.
    auto gifts = r.add<G>("MobileDiceGiftView");
    gifts.ref("DealerAvatar", &G::DealerAvatar, Need::Required);
    G::declare(gifts);
}

// The custom binders in here report by their return value: an empty string means the field was
// bound, and any other string is the error message. A new binder has to keep to this, and must not
// return a text on success.
void registerParts(ui::ClassRegistry& r) {
    r.add<anim::StateAnimator>("StateAnimator")
        .custom("controller", true, Need::Required,
                [](anim::StateAnimator& a, const nlohmann::json& j, ui::BindContext&) {
                    // A null value counts as bound even though the field is required, and it
                    // leaves the animator's controller as it was.
                    if (j.is_null()) {
                        return std::string();
                    }
                    auto controller = anim::AnimatorController::parse(j);
                    // Checked before the move below, so data that cannot be read ends in a message
                    // and the animator keeps the controller it had.
                    if (!controller) {
                        return std::string("the animator controller does not read");
                    }
                    a.setController(std::move(controller));
                    return std::string();
                });
    r.add<DiceHelper>("DiceHelper")
        .custom("ListImage", true, Need::Required,
                [](DiceHelper& h, const nlohmann::json& j, ui::BindContext& ctx) {
                    // Null is accepted here too and returns before the clear, so pictures already
                    // in the list stay there.
                    if (j.is_null()) {
                        return std::string();
                    }
                    // The loop below takes each key as a picture's name. An array would also pass
                    // through items(), but with "0", "1" and so on as keys, and GetSprite would
                    // then find nothing under the expected names.
                    if (!j.is_object()) {
                        return std::string("an object of picture names is expected");
                    }
                    // Binding again has to replace the list. If the new pictures were appended,
                    // GetSprite would go on returning the old ones, because it stops at the first
                    // match.
                    h.ListImage.clear();
                    // The default json object keeps its keys sorted and unique, so the list ends
                    // up in name order, whatever the order in the template, and holds no name
                    // twice.
                    for (const auto& [name, sprite] : j.items()) {
                        ui::SpritePtr picture;
                        if (std::string e = ui::detail::bindSprite(picture, sprite, ctx);
                            !e.empty()) {
                            // The first picture that fails ends the binding with its own message.
                            // The pictures before it are already in ListImage and stay there, so
                            // after an error the list may be filled in part.
                            return e;
                        }
                        h.ListImage.emplace_back(name, std::move(picture));
                    }
                    return std::string();
                });
    using C = CalendarController;
    // The opening and paging methods are registered so that a template can name them as handlers.
    // OnDateItemClick is left out because onStart attaches it to every cell in code, together with
    // the day text it needs.
    r.add<C>("CalendarController")
        .ref("_calendarPanel", &C::_calendarPanel, Need::Required)
        .ref("_yearNumText", &C::_yearNumText, Need::Required)
        .ref("_monthNumText", &C::_monthNumText, Need::Required)
        .ref("_item", &C::_item, Need::Required)
        .ref("TxtTarget", &C::TxtTarget, Need::Required)
        .method("ShowCalendar", &C::ShowCalendar)
        .method("YearPrev", &C::YearPrev)
        .method("YearNext", &C::YearNext)
        .method("MonthPrev", &C::MonthPrev)
        .method("MonthNext", &C::MonthNext);
}

}  // namespace

void RegisterDiceViewClasses(ui::ClassRegistry& registry) {
    // One class stands for the whole set. MobileDiceGameView is the first to be registered below,
    // so finding it means an earlier call has been here, and the repeat adds nothing twice. If
    // that name changes in registerHeader, it has to change here too, or the guard stops working.
    if (registry.find("MobileDiceGameView") != nullptr) {
        return;
    }
    registerHeader(registry);
    registerBottom(registry);
    registerBoxAndRoll(registry);
    registerChipsAndSummary(registry);
    // These classes come from the common code but sit behind the same guard, so a repeated call
    // skips them as well.
    common::RegisterPictureHelperClasses(registry);
    registerBoardAndHistory(registry);
    registerGoldenPot(registry);
    registerBalloons(registry);
    registerGifts(registry);
    registerParts(registry);
}

// Needs two things from the setup: its class registry, which is used right away, and a place to
// leave the binding callback.
void InstallDiceViews(common::ClientSetup& setup) {
    RegisterDiceViewClasses(setup.classes());
    // The mediation binder belongs to a ModuleContext, which exists only when the callback is run,
    // so the bindings cannot be made next to the class registration. The lambda captures nothing
    // and therefore does not depend on setup still being alive by then.
    setup.bind(DicePoint::PhoneScreens, "games/dice/views", [](common::ModuleContext& context) {
        auto& m = context.mediationBinder();
        // Each line pairs one view type with one mediator type. A new mediated view needs a line
        // here as well as its registration above: without the first it has no mediator, and
        // without the second templates cannot name it. DiceHelper, CalendarController and the item
        // classes have no line because they work without a mediator.
        m.bind<MobileDiceGameView, MobileDiceGameMediator>();
        m.bind<MobileDiceGroupBottomView, MobileDiceGroupBottomMediator>();
        m.bind<MobileDiceItemView, MobileDiceItemMediator>();
        m.bind<MobileDiceRollView, MobileDiceRollMediator>();
        m.bind<MobileDiceChipView, MobileDiceChipMediator>();
        m.bind<MobileDiceWinView, MobileDiceWinMediator>();
        m.bind<MobileDiceMessageBoardView, MobileDiceMessageBoardMediator>();
        m.bind<MobileHistoryDiceView, MobileDiceHistoryMediator>();
        m.bind<MobileDiceProgressiveView, MobileDiceProgressiveMediator>();
        m.bind<MobileDiceBallonActionView, MobileDiceBallonActionMediator>();
        m.bind<MobileDiceGiftView, MobileDiceGiftMediator>();
    });
}

}  // namespace quorva::games::dice
