/*
 * Makes the bonus classes available to templates by name, lists the fields a template may fill,
 * and pairs the views with their mediators. The strings are the contract with the templates: a C++
 * member can be renamed freely, but its string must stay as the templates spell it. Registration
 * may be repeated without effect.
 */
#include "economy/bonus/views/BonusScreens.h"

#include <string>

#include "economy/bonus/BonusStateCommands.h"
#include "economy/bonus/views/BonusButtonMediator.h"
#include "economy/bonus/views/BonusMediator.h"
#include "economy/bonus/views/BonusViewControllerMediator.h"
#include "economy/bonus/views/DotForSound.h"
#include "economy/bonus/views/LightBold.h"
#include "economy/bonus/views/SetSortOrder.h"

namespace quorva::economy {
namespace {

using ui::Need;

// Ties the spelling used in a template to the curve it selects.
struct NamedEase {
    const char* name;
    tween::Ease ease;
};

constexpr NamedEase kEases[] = {
    {"Linear", tween::Ease::Linear},         {"OutQuad", tween::Ease::OutQuad},
    {"InOutQuad", tween::Ease::InOutQuad},   {"OutCubic", tween::Ease::OutCubic},
    {"InOutCubic", tween::Ease::InOutCubic}, {"OutSine", tween::Ease::OutSine},
    {"InOutSine", tween::Ease::InOutSine},
};

// The match is exact and case-sensitive. A name outside the table, such as "outQuad", changes
// nothing, so a fresh view keeps its default OutCubic.
void setCurve(BonusView& view, std::string name) {
    for (const auto& e : kEases) {
        if (name == e.name) {
            view.animationCurve = e.ease;
        }
    }
}

}  // namespace

// BonusView stands for the whole set: if it is already known, none of the classes is added again.
// New bonus classes belong below this check so that they share it.
void RegisterBonusClasses(ui::ClassRegistry& r) {
    if (r.find("BonusView") != nullptr) {
        return;
    }
    using W = WheelPart;
    r.add<W>("WheelPart")
        .ref("TxtValue", &W::TxtValue, Need::Required)
        .ref("ImgCoin", &W::ImgCoin, Need::Required)
        .ref("ImgGem", &W::ImgGem, Need::Required)
        .ref("ImgEmpty", &W::ImgEmpty, Need::Required)
        .ref("GemParticle", &W::GemParticle, Need::Optional);
    using D = DragRotateWheelVO;
    r.add<D>("DragRotateWheelVO").ref("Target", &D::Target, Need::Required);
    r.add<DotForSound>("DotForSound").ref("Sprite", &DotForSound::Sprite, Need::Optional);
    r.add<LightBold>("LightBold").ref("Sprite", &LightBold::Sprite, Need::Optional);
    r.add<SetSortOrder>("SetSortOrder").value("layerID", &SetSortOrder::layerID);
    using B = BonusView;
    // The optional fields may stay unset because the view copes with that: hook() skips an empty
    // button, the lamp loops accept an empty list and the drag object is tested before use. The
    // curve goes through setCurve since the template supplies text while the member is an enum.
    r.add<B>("BonusView")
        .ref("wheelToRotate", &B::wheelToRotate, Need::Required)
        .ref("wheelPartsParent", &B::wheelPartsParent, Need::Required)
        .ref("WheelPartPrefab", &B::WheelPartPrefab, Need::Required)
        .ref("TxtWheelName", &B::TxtWheelName, Need::Required)
        .ref("SpinButton", &B::SpinButton, Need::Required)
        .ref("TimmerText", &B::TimmerText, Need::Required)
        .ref("BtnQuickSpin", &B::BtnQuickSpin, Need::Required)
        .ref("TxtQuickSpinValue", &B::TxtQuickSpinValue, Need::Required)
        .ref("ImgQuickSpinCoin", &B::ImgQuickSpinCoin, Need::Required)
        .ref("ImgQuickSpinGem", &B::ImgQuickSpinGem, Need::Required)
        .ref("CloseButton", &B::CloseButton, Need::Required)
        .ref("CloseButton_2", &B::CloseButton_2, Need::Optional)
        .ref("BtnTestSpin", &B::BtnTestSpin, Need::Optional)
        .value<std::string>("animationCurve", setCurve, Need::Required)
        .value("speedMultiplier", &B::speedMultiplier, Need::Required)
        .value("duration", &B::duration, Need::Required)
        .ref("LightPrefab", &B::LightPrefab, Need::Required)
        .ref("LightParent", &B::LightParent, Need::Required)
        .value("numObjects", &B::numObjects)
        .refs("LightCenter", &B::LightCenter, Need::Optional)
        .ref("WinText", &B::WinText, Need::Required)
        .ref("GemObj", &B::GemObj, Need::Required)
        .ref("CoinObj", &B::CoinObj, Need::Required)
        .ref("DragRotateVO", &B::DragRotateVO, Need::Optional);
    using Btn = BonusButtonView;
    r.add<Btn>("BonusButtonView")
        .ref("ClickButton", &Btn::ClickButton, Need::Optional)
        .ref("TimmerText", &Btn::TimmerText, Need::Required)
        .ref("BlurCountDown", &Btn::BlurCountDown, Need::Required);
    // Takes its name from the start command's constant instead of a literal, so the two cannot
    // drift apart.
    r.add<MobileBonusViewController>(std::string(BonusStartCommand::CONTROLLER_SCRIPT));
}

// Only the three views with a mediator appear here; WheelPart, for one, is driven directly by
// BonusView.
void BindBonusMediators(ioc::MediationBinder& m) {
    m.bind<BonusView, BonusMediator>();
    m.bind<BonusButtonView, BonusButtonMediator>();
    m.bind<MobileBonusViewController, BonusViewControllerMediator>();
}

}  // namespace quorva::economy
