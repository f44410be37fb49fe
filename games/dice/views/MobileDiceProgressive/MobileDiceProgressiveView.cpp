/*
 * Shows the golden pot from the model's current record. Init sets the starting look and binds the
 * list and buttons, then runs ProgressiveItemUpdate, which is also the entry point for later
 * changes. Both rebuild listData from the record, and the list asks OnGetItemByIndex for its rows
 * out of that vector. A record that names a winner also starts the banner routine, whose handle is
 * kept so that a newer winner can replace it.
 */
#include "games/dice/views/MobileDiceProgressive/MobileDiceProgressiveView.h"

#include <algorithm>

#include "common/format/MoneyHelper.h"
#include "games/dice/views/MobileDiceProgressive/DiceJackPotPlayerItemVO.h"
#include "platform/ui/RichText.h"

namespace quorva::games::dice {
namespace {

void wire(const engine::Ref<ui::Button>& button, std::function<void()> call) {
    if (auto* b = button.get()) {
        b->onClick.replace(std::move(call));
        b->setNavigation(ui::NavigationMode::None);
    }
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) {
        o->setActive(on);
    }
}

void toggle(const engine::Ref<engine::GameObject>& o) {
    if (o) {
        o->setActive(!o->activeSelf());
    }
}

void write(const engine::Ref<ui::Text>& t, std::string text) {
    if (t) {
        t->setText(std::move(text));
    }
}

}  // namespace

std::string MobileDiceProgressiveView::RulesText(std::int32_t hit) {
    const std::string n = std::to_string(hit);
    return "1. The first and Only player reaches <color=#00ff00ff>" + n +
           "</color> win games will win the pot.\n2. If more than 1 player have the "
           "<color=#00ff00ff>" +
           n +
           "</color> win games at the same time, then the next one who get a higher win "
           "games will win the pot.";
}

std::string MobileDiceProgressiveView::WinnerText(const User& winner) {
    // The name goes into a mark-up string, so it is escaped first; a missing name becomes empty
    // text.
    return ui::escapeRichText(winner.UserName.value_or(std::string())) + " won <color=#F7FF00> " +
           common::MoneyHelper::ConvertMoneyWithComma(winner.WinPrize) + "</color>";
}

std::vector<MobileDiceProgressiveView::User> MobileDiceProgressiveView::Leaders(
    const protocol::dice::DiceProgressiveItem* item) {
    std::vector<User> rows;
    if (item != nullptr && item->Users) {
        rows = *item->Users;
    }
    // The stable sort keeps the record's order among equals: counts 2, 4, 2 become 4, then the
    // first 2, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const User& a, const User& b) { return a.WinCount > b.WinCount; });
    // This only pads and never cuts: three players get two "---" rows, while seven stay seven.
    while (rows.size() < kRows) {
        User empty;
        empty.UserName = std::string("---");
        rows.push_back(empty);
    }
    return rows;
}

// Null without a model or a record. The pointer is not owned here, so callers fetch it anew and do
// not keep it.
const protocol::dice::DiceProgressiveItem* MobileDiceProgressiveView::record() const {
    return ProgressiveModel ? ProgressiveModel->DiceProgressiveItem().get() : nullptr;
}

void MobileDiceProgressiveView::Init() {
    show(SkelThunder, false);
    write(TxtWinInfo, {});
    show(PanelInfo, false);
    const auto* item = record();
    // Without a record the rules name 5 wins.
    write(TxtInfo, RulesText(item != nullptr ? item->HitCountToWin : 5));
    listData = Leaders(item);
    if (auto* list = mLoopListView.get()) {
        list->init(static_cast<int>(listData.size()),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    wire(BtnShowPlayer, [this] { OpenClick(); });
    show(Block_2, false);
    ProgressiveItemUpdate();
    // The background button shares OpenClick with the show button, so a click on either one flips
    // the panel.
    wire(BtnBG, [this] { OpenClick(); });
    if (BtnBG) {
        BtnBG->gameObject().setActive(false);
    }
}

void MobileDiceProgressiveView::ProgressiveItemUpdate() {
    const auto* item = record();
    // Without a record the last prize and rows stay on show.
    if (item == nullptr) {
        return;
    }
    if (auto* prize = PrizeText.get()) {
        prize->RunCountTo(item->Prize, std::string());
    }
    // The rows are replaced before the count and the refresh, because the list callback reads
    // listData.
    listData = Leaders(item);
    if (auto* list = mLoopListView.get()) {
        list->setItemCount(static_cast<int>(listData.size()), true);
        list->refreshShownItems();
    }
    if (item->WinnerUser) {
        // The running banner is stopped first, or its end would hide the new one early: winners at
        // 0 s and 3 s leave the banner up until 8 s.
        cor.stop();
        static_cast<engine::RoutineHandle&>(cor) = startRoutine(WinThread(*item->WinnerUser));
    }
}

void MobileDiceProgressiveView::OpenClick() {
    if (roomSoundModel) {
        roomSoundModel->Play("click", false, 0);
    }
    toggle(Block_2);
    toggle(PanelInfo);
    if (BtnBG) {
        auto& o = BtnBG->gameObject();
        o.setActive(!o.activeInHierarchy());
    }
}

ui::ListItem* MobileDiceProgressiveView::OnGetItemByIndex(ui::ListView& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listData.size()) {
        return nullptr;
    }
    const User& user = listData[static_cast<std::size_t>(index)];
    ui::ListItem* row = list.newItem(PlayerItem);
    if (row == nullptr) {
        return nullptr;
    }
    if (auto* vo = row->gameObject().getComponent<DiceJackPotPlayerItemVO>()) {
        const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
        // The player's own key must be present, since two absent keys could compare equal and turn
        // a padding row green.
        const bool mine = own && own->UserKey && user.UserKey == own->UserKey;
        vo->SetData(ui::escapeRichText(user.UserName.value_or(std::string())), user.WinCount,
                    mine ? ui::Color{0, 1, 0, 1} : ui::Color::white());
    }
    return row;
}

// The winner is taken by value, so the routine does not depend on the model keeping that record.
engine::Routine MobileDiceProgressiveView::WinThread(User data) {
    show(SkelThunder, true);
    write(TxtWinInfo, WinnerText(data));
    co_await engine::waitSeconds(kBannerSeconds);
    write(TxtWinInfo, {});
    show(SkelThunder, false);
}

}  // namespace quorva::games::dice
