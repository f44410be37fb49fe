/*
 * Describes the lobby shell's view classes to the class registry and pairs views with mediators.
 * Fields and callable methods are entered as a string next to a member pointer, so renaming a C++
 * member does not change the name a template uses. Models and callbacks are not entered; mediators
 * and other code set those. RegisterShellClasses() fills a registry once, and BindShellMediators()
 * is a separate step for the views that have a mediator.
 */
#include "lobby/shell/ShellBindings.h"

#include "common/behaviours/ScoreManager.h"
#include "common/behaviours/SoundSource.h"
#include "lobby/shell/AchievementInfoVO.h"
#include "lobby/shell/AchievementMediator.h"
#include "lobby/shell/BackgroundView.h"
#include "lobby/shell/BottomBarMediator.h"
#include "lobby/shell/LevelMediator.h"
#include "lobby/shell/LogMediator.h"
#include "lobby/shell/SettingButtonItem.h"
#include "lobby/shell/SettingMediator.h"
#include "lobby/shell/SettingSliderItem.h"
#include "lobby/shell/SettingSwitchItem.h"
#include "lobby/shell/SoundMediator.h"
#include "lobby/shell/TopBarMediator.h"

namespace quorva::lobby {

using ui::Fallback;
using ui::Need;

namespace {

void registerBars(ui::ClassRegistry& r) {
    using TB = TopBarView;
    // The avatar, menu and admin buttons are optional; TopBarMediator listens for their events
    // whether or not a template has them. RegisterShellClasses() looks up this exact name, so the
    // two strings must stay equal.
    r.add<TB>("MobileView.TopBarView")
        .ref("UserNameText", &TB::UserNameText, Need::Required)
        .ref("UserDescription", &TB::UserDescription, Need::Required)
        .ref("AvatarButton", &TB::AvatarButton, Need::Optional)
        .ref("BorderVO", &TB::BorderVO, Need::Required)
        .ref("StatusVO", &TB::StatusVO, Need::Required)
        .ref("GiftHolder", &TB::GiftHolder, Need::Required)
        .ref("GiftVO", &TB::GiftVO, Need::Required)
        .ref("ImgBankAchiev", &TB::ImgBankAchiev, Need::Required)
        .ref("BtnBankAchiev", &TB::BtnBankAchiev, Need::Required)
        .ref("TxtBankValue", &TB::TxtBankValue, Need::Required)
        .ref("TxtGemValue", &TB::TxtGemValue, Need::Required)
        .ref("TxtLevel", &TB::TxtLevel, Need::Required)
        .ref("BtnCoin", &TB::BtnCoin, Need::Required)
        .ref("BtnGem", &TB::BtnGem, Need::Required)
        .ref("BtnLevel", &TB::BtnLevel, Need::Required)
        .ref("BtnGlobalChat", &TB::BtnGlobalChat, Need::Required)
        .ref("BtnMenu", &TB::BtnMenu, Need::Optional)
        .ref("AdminButton", &TB::AdminButton, Need::Optional);

    using BB = BottomBarView;
    // White and Orange go in through value(), as plain data of the view, while the other entries
    // refer to parts of the template.
    r.add<BB>("BottomBarView")
        .ref("PrivateChatImgNoti", &BB::PrivateChatImgNoti, Need::Required)
        .ref("PrivateChatButton", &BB::PrivateChatButton, Need::Required)
        .ref("FriendButton", &BB::FriendButton, Need::Required)
        .value("White", &BB::White)
        .value("Orange", &BB::Orange);

    r.add<BackgroundView>("BackgroundView")
        .ref("VersionText", &BackgroundView::VersionText, Need::Required);

    // ScoreManager belongs to common rather than to the shell, so its name may already be taken
    // when the bars are entered; the existing entry is then kept.
    if (r.find("ScoreManager") == nullptr) {
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, Fallback::self());
    }
}

void registerSettings(ui::ClassRegistry& r) {
    using SV = SettingView;
    // The controls that Init() fills or listens to are required. The dots and their on and off
    // places are optional, which moveDot() allows for by doing nothing when the dot or its target
    // is missing. The three methods are entered by name too, each taking a single float or bool.
    r.add<SV>("SettingView")
        .ref("BtnBG", &SV::BtnBG, Need::Required)
        .ref("BtnClose", &SV::BtnClose, Need::Required)
        .ref("SFXSlider", &SV::SFXSlider, Need::Required)
        .ref("RoomChatToggle", &SV::RoomChatToggle, Need::Required)
        .ref("GlobalChatToggle", &SV::GlobalChatToggle, Need::Required)
        .ref("MiniGiftToggle", &SV::MiniGiftToggle, Need::Required)
        .ref("FullscreenGiftToggle", &SV::FullscreenGiftToggle, Need::Required)
        .ref("Logout", &SV::Logout, Need::Required)
        .ref("Support", &SV::Support, Need::Optional)
        .ref("BtnChatSwitch", &SV::BtnChatSwitch, Need::Optional)
        .ref("ChatDotObj", &SV::ChatDotObj, Need::Optional)
        .ref("ChatOnPosObj", &SV::ChatOnPosObj, Need::Optional)
        .ref("ChatOffPosObj", &SV::ChatOffPosObj, Need::Optional)
        .ref("BtnVibrateSwitch", &SV::BtnVibrateSwitch, Need::Optional)
        .ref("VibrateDotObj", &SV::VibrateDotObj, Need::Optional)
        .ref("VibrateOnPosObj", &SV::VibrateOnPosObj, Need::Optional)
        .ref("VibrateOffPosObj", &SV::VibrateOffPosObj, Need::Optional)
        .method("SoundChanged", &SV::SoundChanged)
        .method("UpDateChatSwtich", &SV::UpDateChatSwtich)
        .method("UpdateVibrateSwitch", &SV::UpdateVibrateSwitch);

    // The label is not entered: SetData() looks for a text among the button's children.
    r.add<SettingButtonItem>("SettingButtonItem")
        .ref("mButton", &SettingButtonItem::mButton, Need::Required);
    r.add<SettingSliderItem>("SettingSliderItem")
        .ref("mName", &SettingSliderItem::mName, Need::Required)
        .ref("mSlider", &SettingSliderItem::mSlider, Need::Required);
    using SW = SettingSwitchItem;
    // The two places are objects whose world positions the dot moves to. SwitchValue is not
    // entered and starts as true, the on place.
    r.add<SW>("SettingSwitchItem")
        .ref("mName", &SW::mName, Need::Required)
        .ref("mButton", &SW::mButton, Need::Required)
        .ref("DotObj", &SW::DotObj, Need::Required)
        .ref("OnPosObj", &SW::OnPosObj, Need::Required)
        .ref("OffPosObj", &SW::OffPosObj, Need::Required);

    // No fields: SoundView::sourceOf() attaches the audio device when a source is first needed.
    r.add<common::SoundSource>("SoundSource");
    using SO = SoundView;
    // SoundPool holds idle loop sources and SoundUsed the playing ones, so they have to be two
    // different objects. The two prefabs also play sounds themselves.
    r.add<SO>("SoundView")
        .ref("SoundPool", &SO::SoundPool, Need::Required)
        .ref("SoundUsed", &SO::SoundUsed, Need::Required)
        .ref("SoundPrefab", &SO::SoundPrefab, Need::Required)
        .ref("SubSoundPrefab", &SO::SubSoundPrefab, Need::Required);
}

void registerScreens(ui::ClassRegistry& r) {
    using LV = LevelView;
    r.add<LV>("LevelView")
        .ref("BtnBG", &LV::BtnBG, Need::Required)
        .ref("BtnClose", &LV::BtnClose, Need::Required)
        .ref("TxtCurrentLevel", &LV::TxtCurrentLevel, Need::Required)
        .ref("TxtTotalPrizesWon", &LV::TxtTotalPrizesWon, Need::Required)
        .ref("TxtNextLevel", &LV::TxtNextLevel, Need::Required)
        .ref("TxtMax", &LV::TxtMax, Need::Required)
        .ref("TxtNextPrize", &LV::TxtNextPrize, Need::Required)
        .ref("TxtPrizeNextLevel", &LV::TxtPrizeNextLevel, Need::Required)
        .ref("TxtCurrentXP", &LV::TxtCurrentXP, Need::Required)
        .ref("Slider", &LV::Slider, Need::Required);

    r.add<AchievementView>("AchievementView")
        .ref("BtnBG", &AchievementView::BtnBG, Need::Required)
        .ref("BtnClose", &AchievementView::BtnClose, Need::Required);
    r.add<AchievementInfoVO>("AchievementInfoVO")
        .ref("panel", &AchievementInfoVO::panel, Need::Required)
        .ref("BtnClose", &AchievementInfoVO::BtnClose, Need::Required)
        .method("Show", &AchievementInfoVO::Show);

    using RV = LogItemVO;
    r.add<RV>("LogItemVO")
        .ref("ImgBG", &RV::ImgBG, Need::Required, Fallback::self())
        .ref("TxtDate", &RV::TxtDate, Need::Required)
        .ref("TxtType", &RV::TxtType, Need::Required)
        .ref("TxtIp", &RV::TxtIp, Need::Required)
        .ref("TxtGem", &RV::TxtGem, Need::Required)
        .ref("TxtCoin", &RV::TxtCoin, Need::Required)
        .ref("TxtMessage_1", &RV::TxtMessage_1, Need::Required)
        .ref("TxtMessage_2", &RV::TxtMessage_2, Need::Required);
    using GV = LogView;
    // The name includes the "MobileView." prefix, as the top bar's does; a lookup for plain
    // "LogView" would not find this entry.
    r.add<GV>("MobileView.LogView")
        .ref("BtnBG", &GV::BtnBG, Need::Required)
        .ref("BtnClose", &GV::BtnClose, Need::Required)
        .ref("Cover", &GV::Cover, Need::Required)
        .ref("Scroll", &GV::Scroll, Need::Required)
        .ref("LogPrefab", &GV::LogPrefab, Need::Required)
        .value("White", &GV::White)
        .value("Blue", &GV::Blue);
}

}  // namespace

void RegisterShellClasses(ui::ClassRegistry& r) {
    // A second call on the same registry stops here. The top bar is the first class entered, so
    // its presence stands for the whole set.
    if (r.find("MobileView.TopBarView") != nullptr) {
        return;
    }
    registerBars(r);
    registerSettings(r);
    registerScreens(r);
}

void BindShellMediators(ioc::MediationBinder& m) {
    // A view type not listed, such as BackgroundView or LogItemVO, gets no mediator from this
    // function. Registering a class does not bind it, so a new mediated view needs an entry in
    // both places.
    m.bind<TopBarView, TopBarMediator>();
    m.bind<BottomBarView, BottomBarMediator>();
    m.bind<SettingView, SettingMediator>();
    m.bind<SoundView, SoundMediator>();
    m.bind<LevelView, LevelMediator>();
    m.bind<AchievementView, AchievementMediator>();
    m.bind<LogView, LogMediator>();
}

}  // namespace quorva::lobby
