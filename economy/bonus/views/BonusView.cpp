/*
 * Builds the prize wheel and its lamps, and runs a spin from click to rebuilt wheel. A click that
 * passes the state check starts an endless rotation in FakeRotate, which then announces it; the
 * mediator later calls StopSpin, and the RotateWheel routine eases to the won segment, shows the
 * win, reports completion and rebuilds the segments. The prize snapshot and spin result taken
 * along the way belong to one spin and link these steps. One tweener drives the wheel and the
 * lamps, so an old animation must be killed before its target gets a new one.
 */
#include "economy/bonus/views/BonusView.h"

#include <cmath>
#include <cstdio>

#include "common/format/MoneyHelper.h"
#include "common/models/SoundModel.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {
namespace {

using S = BonusStates;

void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) {
        o->setActive(active);
    }
}

// An unset button is skipped, which lets Init hook the optional ones without checks.
void hook(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (auto* b = button.get()) {
        b->onClick.add(std::move(action));
    }
}

}  // namespace

// Segments run in the negative direction: index 3 of 8 gives -1080 / 8 = -135. Integer division
// drops the fraction, so index 2 of 7 gives -102. An empty wheel yields 0 instead of dividing by
// zero.
int BonusView::SegmentAngle(int index, int count) {
    return count > 0 ? (index * -360) / count : 0;
}

// For index 3 of 8 with 5 turns this is 135 - 1800 = -1665, which is the same position as 135 and
// cancels the segment's own -135.
int BonusView::StopAngle(int winIndex, int count, int turns) {
    // Undoing the segment's own (truncated) angle keeps the pointer on it for
    // any count; with a count dividing 360 this is winIndex × (360 / count).
    return -SegmentAngle(winIndex, count) - turns * 360;
}

// Negative time counts as zero, and whole days are dropped: 90000 seconds is 25 hours and reads
// "01:00". The result is five characters, so it fits the buffer with its terminator.
std::string BonusView::HoursMinutes(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", hours, minutes);
    return text;
}

// Created on first use, together with the component on this object that is given the same tweener
// to run.
tween::Tweener& BonusView::tweener() {
    if (!tweener_) {
        tweener_ = std::make_shared<tween::Tweener>();
        gameObject().addComponent<tween::TweenRunner>(tweener_);
    }
    return *tweener_;
}

// Without a machine the view reports initialize, so both spin clicks are dropped.
BonusStates BonusView::state() const {
    return BSM ? BSM->States().state() : S::initialize;
}

void BonusView::playSound(const char* name, bool loop) {
    if (soundModel) {
        soundModel->Play(name, loop, 0);
    }
}

void BonusView::setAngle(float degrees) {
    if (auto* wheel = wheelToRotate.get()) {
        auto euler = wheel->localEulerAngles();
        euler.z = degrees;
        wheel->setLocalEulerAngles(euler);
    }
}

// Needs the models already handed over. Call it once per view: it adds click handlers and lamps
// without removing earlier ones.
void BonusView::Init() {
    InitialWheel();
    InitialLight();
    hook(SpinButton, [this] { OnClickSpinNow(); });
    hook(CloseButton, [this] { OnClickClose(); });
    hook(CloseButton_2, [this] { OnClickClose(); });
    hook(BtnQuickSpin, [this] { OnClickQuickSpin(); });
    UpdateView();
    UpdateButtonQuickSpin(state() == S::bonus_waiting);
    hook(BtnTestSpin, [this] { TestSpinClick(); });
}

// Runs at start and again after each spin, so it first clears what the previous run made. The part
// list is emptied before the early return, leaving no references to old segments.
void BonusView::InitialWheel() {
    // Mixing the optional with nullopt makes the conditional yield a temporary, which the const
    // reference keeps alive until the function ends.
    const auto& setting = bonusModel ? bonusModel->SettingItem() : std::nullopt;
    const std::string name = setting && setting->Name ? *setting->Name : std::string();
    // Escaping keeps markup characters in the name from being read as rich text.
    setText(TxtWheelName, " " + ui::escapeRichText(name));
    auto* parent = wheelPartsParent.get();
    auto* segment = WheelPartPrefab.get();
    WheelPartList.clear();
    if (parent == nullptr || segment == nullptr || !bonusModel) {
        return;
    }
    engine::Scene& scene = *gameObject().scene();
    // Counts down because destroying a child shifts the ones after it. The segment prototype may
    // itself be a child here and must survive, as the copies below are made from it.
    for (std::size_t i = parent->childCount(); i-- > 0;) {
        if (auto* child = parent->child(i); child != &segment->gameObject()) {
            scene.destroyImmediate(*child);
        }
    }
    // The previous run left the prototype inactive, and copies take over that state.
    segment->gameObject().setActive(true);
    const auto& prizes = bonusModel->PrizeList();
    const int count = static_cast<int>(prizes.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& made = scene.instantiate(segment->gameObject(), parent);
        made.setLocalPosition({0, 0, 0});
        made.setLocalScale(engine::Vector3::one());
        made.setLocalEulerAngles({0, 0, static_cast<float>(SegmentAngle(i, count))});
        auto* part = made.getComponent<WheelPart>();
        // A copy without the component stays out of the list, so list positions need not equal
        // prize indices. Later lookups therefore go by key.
        if (part == nullptr) {
            continue;
        }
        for (const auto* icon : {part->ImgCoin.get(), part->ImgGem.get(), part->ImgEmpty.get()}) {
            if (icon != nullptr) {
                const_cast<ui::Image*>(icon)->gameObject().setActive(false);
            }
        }
        // The copy starts with its icons hidden and no text, so nothing from the prototype shows
        // beside the values set next. The sprite stays empty when there is no source or no icon
        // URL.
        setText(part->TxtValue, "");
        const auto& prize = prizes[static_cast<std::size_t>(i)];
        ui::SpritePtr sprite;
        if (sprites && prize.IconUrl && !prize.IconUrl->empty()) {
            sprite = sprites->sprite(*prize.IconUrl);
        }
        part->SetValues(prize, sprite);
        WheelPartList.emplace_back(part);
    }
    segment->gameObject().setActive(false);
}

// Places copies of one lamp in a circle around the centre. The lamp's height above the centre sets
// the radius: y 300 over y 100 gives 200.
void BonusView::InitialLight() {
    auto* lamp = LightPrefab.get();
    auto* centre = LightParent.get();
    if (lamp == nullptr || centre == nullptr || numObjects <= 0) {
        return;
    }
    const engine::Vector3 c = centre->position();
    const float radius = lamp->gameObject().position().y - c.y;
    // Whole degrees: 24 lamps stand 15 apart. A count that does not divide 360 leaves a wider last
    // gap, as 7 lamps use 51 each and cover 357.
    const int step = 360 / numObjects;
    engine::Scene& scene = *gameObject().scene();
    LightImageList.clear();
    for (int i = 0; i < numObjects; ++i) {
        const float a = static_cast<float>(i * step) * 3.14159265f / 180.0f;
        engine::GameObject& made = scene.instantiate(lamp->gameObject(), centre);
        made.setName(std::to_string(i));
        // Sine on x and cosine on y start the circle at the top and go clockwise, so with a step
        // of 15 lamp 6 sits at 90 degrees, directly to the right.
        made.setPosition({c.x + std::sin(a) * radius, c.y + std::cos(a) * radius, c.z});
        made.setLocalScale(engine::Vector3::one());
        LightImageList.emplace_back(made.getComponent<ui::Image>());
    }
    lamp->gameObject().setActive(false);
    LightIdle();
}

// Every lamp back to opaque white, then fades to `alpha` and back without end.
void BonusView::pattern(float alpha, double seconds, bool oddOpposite, bool centre) {
    const auto run = [&](std::vector<engine::Ref<ui::Image>>& lamps) {
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            auto* image = lamps[i].get();
            if (image == nullptr) {
                continue;
            }
            // The earlier fade never ends by itself and would keep writing the alpha set below.
            tweener().kill(image);
            image->gameObject().setActive(true);
            image->setColor(ui::Color::white());
            // Odd lamps start dim and fade up while even ones fade down, so neighbours alternate.
            const bool opposite = oddOpposite && i % 2 == 1;
            if (opposite) {
                auto c = image->color();
                c.a = alpha;
                image->setColor(c);
            }
            tween::fade(tweener(), *image, opposite ? 1.0f : alpha, seconds,
                        tween::Options{}
                            .withEase(tween::Ease::Linear)
                            .withLoops(-1, tween::LoopType::PingPong));
        }
    };
    run(LightImageList);
    if (centre) {
        run(LightCenter);
        return;
    }
    // Patterns without the centre also switch its lamps off, ending the fades a previous pattern
    // left running.
    for (auto& lamp : LightCenter) {
        if (auto* image = lamp.get()) {
            tweener().kill(image);
            image->gameObject().setActive(false);
        }
    }
}

void BonusView::LightIdle() {
    pattern(0.0f, 1.0, true, false);
}

void BonusView::LightSpin() {
    pattern(0.1f, 0.15, true, true);
}

// Unlike the other two patterns, all lamps fade in step here.
void BonusView::LightShowDown() {
    pattern(0.2f, 0.2, false, true);
}

// Ready sets no colour because onFixedUpdate keeps changing it; waiting sets white to remove the
// tint that leaves behind.
void BonusView::UpdateView() {
    auto* text = TimmerText.get();
    if (text == nullptr) {
        return;
    }
    switch (state()) {
        case S::bonus_ready:
            text->setText("Spin");
            break;
        case S::bonus_waiting:
            text->setColor(ui::Color::white());
            text->setText(HoursMinutes(timerModel ? timerModel->CurrentTime() : 0));
            break;
        default:
            text->setText("");
            break;
    }
}

void BonusView::onFixedUpdate() {
    auto* text = TimmerText.get();
    if (text == nullptr || state() != S::bonus_ready || gameObject().scene() == nullptr) {
        return;
    }
    // A two-second cycle that rises and falls: at time 5.5 the remainder is 1.5, so k is 0.5 and
    // the text is halfway between yellow and red.
    const double t = std::fmod(gameObject().scene()->clock().time(), 2.0);
    const float k = static_cast<float>(t <= 1.0 ? t : 2.0 - t);
    const ui::Color from = ui::Color::yellow();
    const ui::Color to = ui::Color::red();
    text->setColor({from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                    from.b + (to.b - from.b) * k, 1});
}

void BonusView::UpdateButtonQuickSpin(bool isActive) {
    auto* button = BtnQuickSpin.get();
    if (button == nullptr) {
        return;
    }
    button->gameObject().setActive(isActive);
    if (!isActive) {
        return;
    }
    const auto& setting = bonusModel ? bonusModel->SettingItem() : std::nullopt;
    // Without settings the button is shown but keeps its former price and icons.
    if (!setting) {
        return;
    }
    setText(TxtQuickSpinValue, common::MoneyHelper::ConvertRoundMoney(setting->Cost));
    const bool coin = CurrencyIs(setting->CurrencyTypeItem, "coin");
    setActive(ImgQuickSpinCoin, coin);
    setActive(ImgQuickSpinGem, !coin);
}

// Refuses only when the price is known to exceed the balance; an equal balance passes, as does a
// missing setting or bank. A refusal also sends the message that the mediator forwards.
bool BonusView::CheckCoinGem() {
    const auto& setting = bonusModel ? bonusModel->SettingItem() : std::nullopt;
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    if (!setting || !bank) {
        return true;
    }
    const char* refusal = nullptr;
    if (CurrencyIs(setting->CurrencyTypeItem, "coin") && bank->Coin < setting->Cost) {
        refusal = "Not enough Coins";
    } else if (CurrencyIs(setting->CurrencyTypeItem, "gem") && bank->Gem < setting->Cost) {
        refusal = "Not enough Gems";
    }
    if (refusal == nullptr) {
        return true;
    }
    log::info(std::string("BonusView:: quick spin refused: ") + refusal);
    viewDispatcher().dispatch(QUICK_MESSAGE, std::string(refusal));
    return false;
}

void BonusView::OnClickSpinNow() {
    if (state() != S::bonus_ready) {
        log::info("BonusView:: spin dropped in " + fsm::describe(state()));
        return;
    }
    playSound(common::SoundModel::SOUND_CLICK.data());
    FakeRotate(CLICK_SPIN_EVENT);
}

void BonusView::OnClickQuickSpin() {
    // Played before the state check, so even a dropped click is heard, unlike on the free spin
    // button.
    playSound(common::SoundModel::SOUND_CLICK.data());
    if (state() != S::bonus_waiting) {
        log::info("BonusView:: quick spin dropped in " + fsm::describe(state()));
        return;
    }
    if (CheckCoinGem()) {
        FakeRotate(CLICK_QUICK_SPIN_EVENT);
    }
}

void BonusView::OnClickClose() {
    if (soundModel) {
        soundModel->StopLoopSound("slot_spin_start");
    }
    playSound(common::SoundModel::SOUND_CLICK.data());
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void BonusView::TestSpinClick() {
    if (auto* wheel = wheelToRotate.get()) {
        tween::punchLocalRotation(tweener(), *wheel, {0, 0, 10}, 0.1, 10, 1);
    }
}

// Starts the spin before its outcome is known. The prizes are copied so that the stop angle and
// the won key are resolved against the wheel on screen, even if the model's list changes
// meanwhile.
void BonusView::FakeRotate(const ioc::Key<>& keyEvent) {
    _cloneBonusPrizeItem =
        bonusModel ? bonusModel->PrizeList() : std::vector<protocol::BonusPrizeItem>{};
    spinResult_.reset();
    if (auto* text = TimmerText.get()) {
        text->gameObject().setActive(false);
    }
    UpdateButtonQuickSpin(false);
    if (auto* drag = DragRotateVO.get()) {
        drag->isAllowDrag = false;
    }
    for (auto& part : WheelPartList) {
        if (auto* p = part.get()) {
            p->CheckShowGemParticle(false);
        }
    }
    LightSpin();
    playSound("slot_spin_start", true);
    if (auto* wheel = wheelToRotate.get()) {
        // Half a turn every 0.25 seconds, two turns a second, repeated until StopSpin kills it.
        tween::rotateLocalBy(tweener(), *wheel, {0, 0, SPIN_DEGREES_PER_LOOP}, SPIN_LOOP_SECONDS,
                             tween::Options{}
                                 .withEase(tween::Ease::Linear)
                                 .withLoops(-1, tween::LoopType::Incremental));
    }
    // Sent last, so that any state change the listener causes finds the wheel turning and the old
    // result cleared.
    viewDispatcher().dispatch(keyEvent);
}

void BonusView::StopSpin(int winIndex) {
    if (auto* wheel = wheelToRotate.get()) {
        tweener().kill(wheel);
    }
    // Only a success copies the result. After an error it stays empty, and RotateWheel stops the
    // wheel without presenting a prize.
    if (state() == S::bonus_spin_success && bonusModel) {
        static_cast<std::optional<protocol::BonusSpinItem>&>(spinResult_) =
            bonusModel->BonusSpinItem();
    }
    const int count = static_cast<int>(_cloneBonusPrizeItem.size());
    if (count == 0) {
        log::info("BonusView:: no prizes, the wheel stops where it is");
    }
    // Two stop routines would both write the wheel's angle, so a running one is ended first.
    stopRoutine_.stop();
    stopRoutine_ = startRoutine(
        RotateWheel(static_cast<float>(duration), StopAngle(winIndex, count, speedMultiplier)));
}

engine::Routine BonusView::RotateWheel(float time, int maxAngle) {
    const protocol::BonusPrizeItem* won = nullptr;
    // Requiring a win key keeps a prize without a key from matching a result without one.
    if (spinResult_.has_value() && spinResult_->WinKey) {
        for (const auto& prize : _cloneBonusPrizeItem) {
            if (prize.Key == spinResult_->WinKey) {
                won = &prize;
                break;
            }
        }
    }
    if (auto* drag = DragRotateVO.get()) {
        drag->isAllowDrag = false;
    }
    LightSpin();
    // The stop angle is absolute, so the ease starts from zero wherever the endless rotation was
    // cut off.
    setAngle(0);
    const float start = 0;
    const float target = static_cast<float>(maxAngle) - start;
    float elapsed = 0;
    // With 6 seconds and a target of -1665, OutCubic has covered 87.5 percent at 3 seconds, about
    // -1457. A zero duration skips the loop and with it the division.
    while (elapsed < time) {
        setAngle(start +
                 target * static_cast<float>(tween::evaluate(animationCurve, elapsed / time)));
        // Without a scene there is no clock, so the full time is added to end the loop.
        elapsed += gameObject().scene() ? gameObject().scene()->clock().deltaTime() : time;
        co_await engine::waitNextFrame();
    }
    // The last step in the loop falls short of the full time, so the exact angle is set here.
    setAngle(start + target);
    co_await engine::waitNextFrame();
    LightShowDown();
    if (won != nullptr) {
        // Copied so that the code after the four-second wait does not rely on a pointer into the
        // snapshot.
        const protocol::BonusPrizeItem prize = *won;
        present(prize, *spinResult_);
        co_await engine::waitSeconds(4.0f);
        for (auto& part : WheelPartList) {
            if (auto* p = part.get(); p != nullptr && p->KeyValue == prize.Key.value_or("")) {
                p->ResetView();
            }
        }
    }
    LightIdle();
    // This moves the machine to waiting, whose state change hides the quick spin button; the last
    // line of the routine brings it back.
    viewDispatcher().dispatch(SPIN_COMPLETED);
    co_await engine::waitSeconds(1.0f);
    // Rebuilt only after the win has been shown, because presenting it needs the old segments.
    InitialWheel();
    if (auto* drag = DragRotateVO.get()) {
        drag->isAllowDrag = true;
    }
    if (auto* wheel = wheelToRotate.get()) {
        tween::rotateLocal(tweener(), *wheel, {0, 0, 0}, 1.0,
                           tween::Options{}.withCompletion([this] {
                               for (auto& part : WheelPartList) {
                                   if (auto* p = part.get()) {
                                       p->CheckShowGemParticle(true);
                                   }
                               }
                           }));
    }
    if (auto* text = TimmerText.get()) {
        text->gameObject().setActive(true);
    }
    UpdateButtonQuickSpin(state() == S::bonus_waiting);
}

// Finds the segment by key and stresses it. A currency other than coin or gem leaves the win text
// and icons untouched, though the sound still plays.
void BonusView::present(const protocol::BonusPrizeItem& prize,
                        const protocol::BonusSpinItem& spin) {
    const std::string key = prize.Key.value_or("");
    WheelPart* segment = nullptr;
    for (auto& part : WheelPartList) {
        if (auto* p = part.get(); p != nullptr && p->KeyValue == key) {
            segment = p;
            break;
        }
    }
    if (segment != nullptr) {
        segment->DoPunchEffect();
    }
    const bool coin = CurrencyIs(prize.CurrencyTypeItem, "coin");
    const bool gem = CurrencyIs(prize.CurrencyTypeItem, "gem");
    if (coin || gem) {
        setActive(CoinObj, coin);
        setActive(GemObj, gem);
        if (gem && segment != nullptr) {
            segment->CheckShowGemParticle(true);
        }
        setText(WinText, common::MoneyHelper::ConvertMoneyWithComma(spin.WinPrize));
    }
    // The spin loop has to end before the result sound, or it would play on underneath.
    if (soundModel) {
        soundModel->StopLoopSound("slot_spin_start");
    }
    playSound(spin.WinPrize > 0 ? "slot_win" : "click1");
}

// The view can go away in mid-spin, when the looping sound would otherwise outlast it.
void BonusView::onDestroy() {
    if (soundModel) {
        soundModel->StopLoopSound("slot_spin_start");
    }
    CloneableView::onDestroy();
}

}  // namespace quorva::economy
