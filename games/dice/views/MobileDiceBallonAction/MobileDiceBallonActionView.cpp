/*
 * Turns bets and moves into short coloured texts that float from the box they concern. A record
 * becomes a text, goes to that box's DiceBallonActionVO queue, and comes back through
 * AddBallonAction when its turn arrives. Init must run first: it gives the sources their box code
 * and the link back to this view, and creates the tweener that onUpdate drives.
 */
#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionView.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace quorva::games::dice {
namespace {

std::string line(const json::Text& name, std::string_view mark, std::int64_t amount) {
    // The name is escaped while the mark goes in raw, because the mark carries the colour tags. A
    // missing name counts as empty.
    return ui::escapeRichText(name.value_or(std::string())) + " " + std::string(mark) + " " +
           common::MoneyHelper::ConvertMoney_3(amount);
}

}  // namespace

std::string MobileDiceBallonActionView::BetText(const BetItem& bet) {
    return line(bet.UserName, "<color=#00FF00>B</color>", bet.Amount);
}

std::string MobileDiceBallonActionView::MoveText(const MoveItem& move) {
    return line(move.UserName, "<color=#FF0000>M</color>", move.Amount);
}

void MobileDiceBallonActionView::Init() {
    tweens_ = std::make_shared<tween::Tweener>();
    if (PrefabItem) {
        PrefabItem->setActive(false);
    }
    // Position in this list decides the box code, so Small is 7 and Big is 8, whatever order the
    // header declares them in.
    const engine::Ref<DiceBallonActionVO>* sources[] = {&Dice_1, &Dice_2, &Dice_3,     &Dice_4,
                                                        &Dice_5, &Dice_6, &Dice_Small, &Dice_Big};
    for (std::int32_t code = 1; code <= 8; ++code) {
        const auto& source = *sources[code - 1];
        if (auto* s = source.get()) {
            s->Code = code;
            s->ParentView = this;
        }
        DicePosDict[static_cast<std::size_t>(code)] = source;
    }
}

void MobileDiceBallonActionView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileDiceBallonActionView::queue(std::int32_t box, std::string text) {
    // Slot 0 of DicePosDict is never filled, so the range check starts at 1.
    if (box < 1 || box > 8 || !DicePosDict[static_cast<std::size_t>(box)]) {
        log::warning("MobileDiceBallonActionView: no balloon source for box " +
                     std::to_string(box));
        return;
    }
    DicePosDict[static_cast<std::size_t>(box)]->AddData(std::move(text));
}

void MobileDiceBallonActionView::OnBet(const BetItem& data) {
    queue(data.BetOn, BetText(data));
}

void MobileDiceBallonActionView::OnMove(const MoveItem& data) {
    queue(data.MoveTo, MoveText(data));
}

engine::GameObject* MobileDiceBallonActionView::GetItem() {
    if (!Pool || !Used || !PrefabItem) {
        return nullptr;
    }
    engine::GameObject* item = Pool->childCount() > 0 ? Pool->child(0) : nullptr;
    if (item == nullptr) {
        item = &scene()->instantiate(*PrefabItem, Used.get());
    }
    // Leaving Pool for Used is what marks a balloon as taken; the next call then finds another
    // first child.
    item->setParent(Used.get(), false);
    item->setLocalScale(engine::Vector3::one());
    item->setActive(true);
    return item;
}

void MobileDiceBallonActionView::PoolObject(engine::GameObject& obj) {
    if (Pool) {
        obj.setParent(Pool.get(), false);
    }
    obj.setActive(false);
}

void MobileDiceBallonActionView::AddBallonAction(const std::string& text, std::int32_t pos) {
    const auto* source =
        pos >= 1 && pos <= 8 ? DicePosDict[static_cast<std::size_t>(pos)].get() : nullptr;
    // The source is checked before GetItem, so an unknown box takes no balloon from the pool.
    engine::GameObject* item = source != nullptr ? GetItem() : nullptr;
    if (item == nullptr || !tweens_) {
        return;
    }
    if (auto* label = item->getComponentInChildren<ui::Text>(true)) {
        label->setText(text);
    }
    const engine::Vector3 at = source->gameObject().position();
    item->setPosition(at);
    // With a box at y 300, box 2 ends at 400 and box 5 at 200.
    const bool sinks = pos >= 4 && pos <= 6;
    tween::moveWorldY(*tweens_, *item, at.y + (sinks ? -kRise : kRise), kRiseSeconds,
                      tween::Options{}.withEase(tween::Ease::Linear));
    startRoutine(DelayPool(engine::Ref<engine::GameObject>(item), kShownSeconds));
}

engine::Routine MobileDiceBallonActionView::DelayPool(engine::Ref<engine::GameObject> obj,
                                                      float time) {
    co_await engine::waitSeconds(time);
    // The balloon may have been destroyed during the wait, so the reference is tested again.
    if (obj) {
        PoolObject(*obj);
    }
}

}  // namespace quorva::games::dice
