/*
 * Makes the slot views known to the client in two steps. RegisterSlotViewClasses gives the class
 * registry a name for each component class and its fields, so that data can fill them by name;
 * InstallSlotViews runs it and then adds a callback that pairs views with their mediators. The
 * strings are separate from the C++ members they stand beside: renaming a member leaves the string
 * as it was, while changing a string breaks data that uses it. Need tells whether a field may be
 * left out.
 */
#include "games/slots/views/SlotViewsInstall.h"

#include <nlohmann/json.hpp>

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/slots/SlotContext.h"
#include "games/slots/SlotHelper.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardMediator.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusEndMediator.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusMediator.h"
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownMediator.h"
#include "games/slots/views/MobileSlotGame/MobileSlotGameMediator.h"
#include "games/slots/views/MobileSlotGift/MobileSlotGiftMediator.h"
#include "games/slots/views/MobileSlotLineCircle/MobileSlotLineCircleMediator.h"
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineMediator.h"
#include "games/slots/views/MobileSlotReel/MobileSlotReelMediator.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotGameInfoMediator.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotHistoryMediator.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveMediator.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotSpectatorMediator.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotStopWatchingMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::slots {
namespace {

using ui::Need;

// The first two classes may already be in the registry, so each is added only when its name is
// absent; an entry found there keeps its own field list. SlotHelper has no such test and relies on
// the guard in RegisterSlotViewClasses.
void registerShared(ui::ClassRegistry& r) {
    if (r.find("SkeletonGraphic") == nullptr) {
        r.add<anim::SkeletonGraphic>("SkeletonGraphic");
    }
    if (r.find("ScoreManager") == nullptr) {
        // txt may be left out of the data and then falls back to self.
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, ui::Fallback::self());
    }
    // IconList has a binder of its own because it takes a whole list of sprites. The callback
    // returns an empty string on success and the error text otherwise.
    r.add<SlotHelper>("SlotHelper")
        .custom("IconList", true, Need::Required,
                [](SlotHelper& h, const nlohmann::json& j, ui::BindContext& ctx) {
                    // Null is accepted and leaves IconList as it was; an empty array, by contrast,
                    // goes through the code below and empties it.
                    if (j.is_null()) {
                        return std::string();
                    }
                    if (!j.is_array()) {
                        return std::string("a list of sprite names is expected");
                    }
                    // Clearing first makes a second bind replace the icons instead of appending to
                    // them.
                    h.IconList.clear();
                    for (const auto& name : j) {
                        ui::SpritePtr sprite;
                        // The first name that fails stops the binding: for three names of which
                        // the second fails, IconList is left holding the first sprite alone and
                        // the second's error is returned.
                        if (std::string e = ui::detail::bindSprite(sprite, name, ctx); !e.empty()) {
                            return e;
                        }
                        // Pushed in the order of the names, repeats included, so an icon's index
                        // is that of its name in the data.
                        h.IconList.push_back(std::move(sprite));
                    }
                    return std::string();
                });
}

// Registers the reels, the win layer and the line buttons. The one-letter aliases are local to
// each function and stand for other classes elsewhere: W is SlotShowDownVO here but
// MobileSlotStopWatchingView among the side panels. An entry moved to another function needs its
// alias moved along.
void registerReels(ui::ClassRegistry& r) {
    r.add<ScrollCellView>("ScrollCellView").ref("Img", &ScrollCellView::Img, Need::Required);
    using C = ReelController;
    // Cover may be missing, so code that uses it has to allow for null.
    r.add<C>("ReelController")
        .value("speed", &C::speed)
        .ref("ReelScroller", &C::ReelScroller, Need::Required)
        .ref("cellViewPrefab", &C::cellViewPrefab, Need::Required)
        .ref("Cover", &C::Cover, Need::Optional);
    using W = SlotShowDownVO;
    // WinPosTrans has no entry, so data reaches the anchors through the flat WinPosList alone.
    r.add<W>("SlotShowDownVO")
        .ref("BlackBG", &W::BlackBG, Need::Required)
        .refs("WinPosList", &W::WinPosList, Need::Required)
        .refs("listSkel", &W::listSkel, Need::Required);
    using V = MobileSlotReelView;
    // The reels are five separate required fields, not a list, so the names fix their number at
    // five.
    r.add<V>("MobileSlotReelView")
        .ref("R1", &V::R1, Need::Required)
        .ref("R2", &V::R2, Need::Required)
        .ref("R3", &V::R3, Need::Required)
        .ref("R4", &V::R4, Need::Required)
        .ref("R5", &V::R5, Need::Required)
        .ref("winVO", &V::winVO, Need::Required);
    using L = MobileSlotLineCircleView;
    // The two colours are the only parts that may be left out.
    r.add<L>("MobileSlotLineCircleView")
        .refs("ListBtnLine", &L::ListBtnLine, Need::Required)
        .ref("Dot_0", &L::Dot_0, Need::Required)
        .ref("Dot_1", &L::Dot_1, Need::Required)
        .ref("Dot_2", &L::Dot_2, Need::Required)
        .ref("Line_1_2", &L::Line_1_2, Need::Required)
        .ref("Line_2_3", &L::Line_2_3, Need::Required)
        .ref("Line_3_4", &L::Line_3_4, Need::Required)
        .ref("Line_4_5", &L::Line_4_5, Need::Required)
        .color("ColorRed", &L::ColorRed, Need::Optional)
        .color("ColorWhite", &L::ColorWhite, Need::Optional);
}

// Registers the main slot screen. The optional fields are HistoryView and the images of the X1, X3
// and Max buttons, so code using them must allow for null. The On and Off sprites for those
// buttons are required all the same.
void registerGame(ui::ClassRegistry& r) {
    using V = MobileSlotGameView;
    // Besides its fields the entry names one method, BtnHistoryOnClick, whose signature has to
    // stay one that the registry's method call accepts.
    r.add<V>("MobileSlotGameView")
        .ref("ReelView", &V::ReelView, Need::Required)
        .ref("LineView", &V::LineView, Need::Required)
        .ref("HistoryView", &V::HistoryView, Need::Optional)
        .ref("BtnMachine", &V::BtnMachine, Need::Required)
        .ref("BtnPlay", &V::BtnPlay, Need::Required)
        .ref("BtnSpin", &V::BtnSpin, Need::Required)
        .ref("BtnPlus", &V::BtnPlus, Need::Required)
        .ref("BtnAutoSpin", &V::BtnAutoSpin, Need::Required)
        .ref("BtnX1", &V::BtnX1, Need::Required)
        .ref("BtnX3", &V::BtnX3, Need::Required)
        .ref("BtnMax", &V::BtnMax, Need::Required)
        .ref("BtnInfo", &V::BtnInfo, Need::Required)
        .ref("BtnHistory", &V::BtnHistory, Need::Required)
        .ref("TxtMachineId", &V::TxtMachineId, Need::Required)
        .ref("SpinLabel", &V::SpinLabel, Need::Required)
        .ref("SkelSpin", &V::SkelSpin, Need::Required)
        .ref("Balance", &V::Balance, Need::Required)
        .sprite("AutoSpin_On", &V::AutoSpin_On, Need::Required)
        .sprite("AutoSpin_Off", &V::AutoSpin_Off, Need::Required)
        .ref("TxtAutoSpinAmount", &V::TxtAutoSpinAmount, Need::Required)
        .ref("BtnX1Image", &V::BtnX1Image, Need::Optional)
        .ref("BtnX3Image", &V::BtnX3Image, Need::Optional)
        .ref("BtnMaxImage", &V::BtnMaxImage, Need::Optional)
        .sprite("BtnGreen_On", &V::BtnGreen_On, Need::Required)
        .sprite("BtnGreen_Off", &V::BtnGreen_Off, Need::Required)
        .sprite("BtnRed_On", &V::BtnRed_On, Need::Required)
        .sprite("BtnRed_Off", &V::BtnRed_Off, Need::Required)
        .sprite("X1_On", &V::X1_On, Need::Required)
        .sprite("X1_Off", &V::X1_Off, Need::Required)
        .sprite("X3_On", &V::X3_On, Need::Required)
        .sprite("X3_Off", &V::X3_Off, Need::Required)
        .sprite("Max_On", &V::Max_On, Need::Required)
        .sprite("Max_Off", &V::Max_Off, Need::Required)
        .ref("TxtWin", &V::TxtWin, Need::Required)
        .ref("TxtMoneyPerLine", &V::TxtMoneyPerLine, Need::Required)
        .ref("TxtTotalBet", &V::TxtTotalBet, Need::Required)
        .ref("TxtLinePayNumber", &V::TxtLinePayNumber, Need::Required)
        .ref("TxtLinePayValue", &V::TxtLinePayValue, Need::Required)
        .ref("TxtLinePayGoodLuck", &V::TxtLinePayGoodLuck, Need::Required)
        .ref("TxtWinValue_1", &V::TxtWinValue_1, Need::Required)
        .ref("TxtWinValue_2", &V::TxtWinValue_2, Need::Required)
        .ref("HistoryPanel", &V::HistoryPanel, Need::Required)
        .ref("HistoryOpen", &V::HistoryOpen, Need::Required)
        .ref("HistoryClose", &V::HistoryClose, Need::Required)
        .ref("BigWinPanel", &V::BigWinPanel, Need::Required)
        .ref("SkelBW_1", &V::SkelBW_1, Need::Required)
        .ref("SkelBW_2", &V::SkelBW_2, Need::Required)
        .ref("SkelBW_3", &V::SkelBW_3, Need::Required)
        .method("BtnHistoryOnClick", &V::BtnHistoryOnClick);
}

// Registers the bonus and double-down screens. In the screens themselves each field is required;
// just the card component may come incomplete.
void registerBonus(ui::ClassRegistry& r) {
    using C = SlotCardVO;
    // With all four fields optional, a card that lacks some of them still meets the entry, so its
    // users must test each one.
    r.add<C>("SlotCardVO")
        .ref("cButton", &C::cButton, Need::Optional)
        .ref("cImage", &C::cImage, Need::Optional)
        .ref("BlurObj", &C::BlurObj, Need::Optional)
        .sprite("spriteDefault", &C::spriteDefault, Need::Optional);
    using V = MobileSlotBonusCardView;
    // Each Bonus_ sprite is a field of its own, so adding one takes a member in the view as well
    // as a line here.
    r.add<V>("MobileSlotBonusCardView")
        .sprite("Bonus_5", &V::Bonus_5, Need::Required)
        .sprite("Bonus_7", &V::Bonus_7, Need::Required)
        .sprite("Bonus_10", &V::Bonus_10, Need::Required)
        .sprite("Bonus_11", &V::Bonus_11, Need::Required)
        .sprite("Bonus_15", &V::Bonus_15, Need::Required)
        .sprite("Bonus_20", &V::Bonus_20, Need::Required)
        .sprite("Bonus_Wild", &V::Bonus_Wild, Need::Required)
        .refs("CardList", &V::CardList, Need::Required);
    using B = MobileSlotBonusView;
    r.add<B>("MobileSlotBonusView")
        .ref("TxtWinAmount", &B::TxtWinAmount, Need::Required)
        .ref("TxtSpinLeft", &B::TxtSpinLeft, Need::Required)
        .ref("TxtMultip", &B::TxtMultip, Need::Required)
        .ref("BtnStart", &B::BtnStart, Need::Required);
    r.add<MobileSlotBonusEndView>("MobileSlotBonusEndView")
        .ref("TxtMoney", &MobileSlotBonusEndView::TxtMoney, Need::Required);
    using D = MobileSlotDoubleDownView;
    r.add<D>("MobileSlotDoubleDownView")
        .ref("TxtMoney", &D::TxtMoney, Need::Required)
        .ref("TxtRate", &D::TxtRate, Need::Required)
        .ref("CurrentWinText", &D::CurrentWinText, Need::Required)
        .ref("TitleText", &D::TitleText, Need::Required)
        .ref("BtnSmall", &D::BtnSmall, Need::Required)
        .ref("BtnBig", &D::BtnBig, Need::Required)
        .ref("BtnChicken", &D::BtnChicken, Need::Required)
        .ref("SmallBlur", &D::SmallBlur, Need::Required)
        .ref("BigBlur", &D::BigBlur, Need::Required)
        .ref("ChickenBlur", &D::ChickenBlur, Need::Required)
        .ref("Skel", &D::Skel, Need::Required)
        .ref("BallonChatObj", &D::BallonChatObj, Need::Required)
        .ref("TxtBallon", &D::TxtBallon, Need::Required)
        .ref("DiceParent_1", &D::DiceParent_1, Need::Required)
        .ref("DiceParent_2", &D::DiceParent_2, Need::Required)
        .ref("DiceParent_3", &D::DiceParent_3, Need::Required);
}

// Registers the side panels together with the components they refer to: WinThunder is a
// SpineWinThunderVO and HistoryItemPrefab a HistoryVO. Members such as roomSoundModel and
// ProgressiveItem have no entry, because the mediators set them in onRegister.
void registerSidePanels(ui::ClassRegistry& r) {
    using T = SpineWinThunderVO;
    r.add<T>("SpineWinThunderVO")
        .ref("CGroup", &T::CGroup, Need::Required)
        .ref("WinValue", &T::WinValue, Need::Required)
        .ref("TxtName", &T::TxtName, Need::Required)
        .ref("TxtIndex", &T::TxtIndex, Need::Required);
    using P = MobileSlotProgressiveView;
    // ProgressiveUpdate ties each counter to a pool by its member, Thunder_5 to Five and so on up
    // to Thunder_9 and Nine, so swapping two names here would show the pools in each other's
    // places.
    r.add<P>("MobileSlotProgressiveView")
        .ref("Thunder_5", &P::Thunder_5, Need::Required)
        .ref("Thunder_6", &P::Thunder_6, Need::Required)
        .ref("Thunder_7", &P::Thunder_7, Need::Required)
        .ref("Thunder_8", &P::Thunder_8, Need::Required)
        .ref("Thunder_9", &P::Thunder_9, Need::Required)
        .ref("WinThunder", &P::WinThunder, Need::Required);
    r.add<HistoryVO>("HistoryVO")
        .ref("Img", &HistoryVO::Img, Need::Required)
        .ref("Txt", &HistoryVO::Txt, Need::Required);
    using H = MobileSlotHistoryView;
    // Index has no entry and starts at 0, so the first row written is white.
    r.add<H>("MobileSlotHistoryView")
        .ref("HistoryItemPrefab", &H::HistoryItemPrefab, Need::Required)
        .ref("myScroller", &H::myScroller, Need::Required);
    using S = MobileSlotSpectatorView;
    r.add<S>("MobileSlotSpectatorView")
        .ref("TxtWatching", &S::TxtWatching, Need::Required)
        .ref("BtnReturn", &S::BtnReturn, Need::Required);
    using W = MobileSlotStopWatchingView;
    // BackButtton is spelled with three t's in both the string and the member, and data has to
    // match the string. TxtWatching can be optional because the view's own code does not use it.
    r.add<W>("MobileSlotStopWatchingView")
        .ref("BackButtton", &W::BackButtton, Need::Required)
        .ref("TxtWatching", &W::TxtWatching, Need::Optional);
    using I = MobileSlotGameInfoView;
    // Either button closes the panel, yet both are required. The slide time is a constant of the
    // class and cannot be set from data.
    r.add<I>("MobileSlotGameInfoView")
        .ref("Panel", &I::Panel, Need::Required)
        .ref("BtnClose", &I::BtnClose, Need::Required)
        .ref("BtnBG", &I::BtnBG, Need::Required);
}

// Registers the machine list and its cell class. SpriteOn is the only optional field of the two.
void registerMachineList(ui::ClassRegistry& r) {
    using C = MobileSlotMachineCellView;
    // TH5Text to TH9Text are separate fields and not a list, so each has to be given by its own
    // name.
    r.add<C>("MobileSlotMachineCellView")
        .ref("BtnBG", &C::BtnBG, Need::Required)
        .ref("MachineIdText", &C::MachineIdText, Need::Required)
        .ref("PlayerText", &C::PlayerText, Need::Required)
        .ref("SpinCountText", &C::SpinCountText, Need::Required)
        .ref("BonusCountText", &C::BonusCountText, Need::Required)
        .ref("TH5Text", &C::TH5Text, Need::Required)
        .ref("TH6Text", &C::TH6Text, Need::Required)
        .ref("TH7Text", &C::TH7Text, Need::Required)
        .ref("TH8Text", &C::TH8Text, Need::Required)
        .ref("TH9Text", &C::TH9Text, Need::Required);
    using L = MobileSlotMachineListView;
    r.add<L>("MobileSlotMachineListView")
        .ref("myScroller", &L::myScroller, Need::Required)
        .ref("SlotMachineCellViewPrefab", &L::SlotMachineCellViewPrefab, Need::Required)
        .ref("Machine", &L::Machine, Need::Required)
        .ref("OpenPos", &L::OpenPos, Need::Required)
        .ref("ClosePos", &L::ClosePos, Need::Required)
        .ref("BtnClose", &L::BtnClose, Need::Required)
        .ref("BtnBG", &L::BtnBG, Need::Required)
        .ref("TxtMachineID", &L::TxtMachineID, Need::Required)
        .sprite("SpriteOn", &L::SpriteOn, Need::Optional)
        .ref("Cover", &L::Cover, Need::Required);
}

// The gift view keeps its field list in its own static declare, so a new gift field is added there
// and not here.
void registerGifts(ui::ClassRegistry& r) {
    using G = MobileSlotGiftView;
    auto gifts = r.add<G>("MobileSlotGiftView");
    G::declare(gifts);
}

}  // namespace

// One name stands for the whole set: when MobileSlotGameView is already registered the call
// returns at once, so a second call adds nothing twice. A new group of classes has to be called
// below that guard, and MobileSlotGameView has to stay among those registered, or repeated calls
// would add everything again.
void RegisterSlotViewClasses(ui::ClassRegistry& registry) {
    if (registry.find("MobileSlotGameView") != nullptr) {
        return;
    }
    registerShared(registry);
    registerReels(registry);
    registerGame(registry);
    registerBonus(registry);
    registerSidePanels(registry);
    registerMachineList(registry);
    registerGifts(registry);
}

// Registers the classes at once but leaves the mediator pairs to a callback, because the mediation
// binder comes from a ModuleContext that is handed over only there. The callback captures nothing,
// so it does not depend on setup being alive when it runs.
void InstallSlotViews(common::ClientSetup& setup) {
    RegisterSlotViewClasses(setup.classes());
    setup.bind(SlotPoint::PhoneScreens, "games/slots/views", [](common::ModuleContext& context) {
        auto& m = context.mediationBinder();
        // The views bound here also have entries in the registry. Components such as
        // ReelController, SlotCardVO and HistoryVO are registered but get no mediator. A view left
        // without its pair would miss its models and events: MobileSlotHistoryView, for one,
        // relies on its mediator to call Init and HistoryUpdate.
        m.bind<MobileSlotReelView, MobileSlotReelMediator>();
        m.bind<MobileSlotLineCircleView, MobileSlotLineCircleMediator>();
        m.bind<MobileSlotGameView, MobileSlotGameMediator>();
        m.bind<MobileSlotBonusCardView, MobileSlotBonusCardMediator>();
        m.bind<MobileSlotBonusView, MobileSlotBonusMediator>();
        m.bind<MobileSlotBonusEndView, MobileSlotBonusEndMediator>();
        m.bind<MobileSlotDoubleDownView, MobileSlotDoubleDownMediator>();
        m.bind<MobileSlotProgressiveView, MobileSlotProgressiveMediator>();
        m.bind<MobileSlotHistoryView, MobileSlotHistoryMediator>();
        m.bind<MobileSlotSpectatorView, MobileSlotSpectatorMediator>();
        m.bind<MobileSlotStopWatchingView, MobileSlotStopWatchingMediator>();
        m.bind<MobileSlotGameInfoView, MobileSlotGameInfoMediator>();
        // The one pair whose names do not match: the mediator's name lacks the List of its view.
        m.bind<MobileSlotMachineListView, MobileSlotMachineMediator>();
        m.bind<MobileSlotGiftView, MobileSlotGiftMediator>();
    });
}

}  // namespace quorva::games::slots
