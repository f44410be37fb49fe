/*
 * Shows the table's activity and the player's own in two list widgets that ask for their rows by
 * index. The rows stay in the message model: the view passes on only counts, and both callbacks
 * build cells through one shared method. New rows scroll into view only if the player was already
 * near the end. The title button switches the history panel, and each clear button empties one
 * list in both the model and the widget.
 */
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceMessageBoardView.h"

#include "games/dice/views/MobileDiceMessageBoard/MobileDiceActivitityItemView.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {
namespace {

// Replaces the handler instead of adding one, so a second init does not make one press run the
// action twice.
void wire(const engine::Ref<ui::Button>& button, std::function<void()> call) {
    if (auto* b = button.get()) {
        b->onClick.replace(std::move(call));
        b->setNavigation(ui::NavigationMode::None);
    }
}

std::string_view templateOf(ActivityItemType type) {
    using V = MobileDiceMessageBoardView;
    switch (type) {
        case ActivityItemType::Bet:
            return V::BetItem;
        case ActivityItemType::Move:
            return V::MoveItem;
        case ActivityItemType::Result:
            return V::ResultItem;
        // Any type not named above is shown with the plain notice template.
        default:
            return V::NoticeItem;
    }
}

}  // namespace

// The difference is the content from the top of the viewport to the end, so the test allows a
// tenth of a viewport of slack. With content 1000 and viewport 400, offset 600 leaves 400, under
// 440, and counts as near the end; offset 550 leaves 450 and does not.
bool MobileDiceMessageBoardView::NearEnd(double contentHeight, double scrollOffset,
                                         double viewportHeight) {
    return contentHeight - scrollOffset < 1.1 * viewportHeight;
}

void MobileDiceMessageBoardView::init() {
    // Without a model both lists start with no rows, and the row callbacks return null for the
    // same case.
    const auto count = [this](bool all) {
        if (!diceMessageModel) {
            return 0;
        }
        return static_cast<int>(all ? diceMessageModel->AllList().size()
                                    : diceMessageModel->MyList().size());
    };
    // The callback captures this view, so the list must not ask for rows after the view is gone.
    if (auto* list = mLoopListView_All.get()) {
        list->init(count(true),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
    if (auto* list = mLoopListView_My.get()) {
        list->init(count(false),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex_2(l, index); });
    }
    wire(BtnClearMy, [this] { OnClickClearMy(); });
    wire(BtnClearAll, [this] { OnClickClearAll(); });
    wire(BtnTitle, [this] { OnClickTittle(); });
    if (HistoryPanel) {
        HistoryPanel->setActive(false);
    }
    // Matches the hidden panel, so the first press on the title finds label and panel in step.
    title(TitleActivities);
    for (auto* list : {mLoopListView_All.get(), mLoopListView_My.get()}) {
        if (list != nullptr && list->itemCount() > 0) {
            list->scrollToEnd();
        }
    }
}

void MobileDiceMessageBoardView::follow(ui::ListView* list, std::size_t count) {
    if (list == nullptr) {
        return;
    }
    // Judged on the list as the player saw it, before the new rows lengthen it.
    const bool atEnd = NearEnd(list->contentHeight(), list->scrollOffset(), list->viewportHeight());
    list->setItemCount(static_cast<int>(count), false);
    // Someone reading older rows keeps their place, and an empty list has no end to scroll to.
    if (count > 0 && atEnd) {
        list->scrollToEnd();
    }
}

void MobileDiceMessageBoardView::UpdateAll() {
    if (diceMessageModel) {
        follow(mLoopListView_All.get(), diceMessageModel->AllList().size());
    }
}

void MobileDiceMessageBoardView::UpdateMy() {
    if (diceMessageModel) {
        follow(mLoopListView_My.get(), diceMessageModel->MyList().size());
    }
}

// Stores the text as a row under the current game id, or 0 when there are no settings. The widget
// is not touched here; its count changes when UpdateMy runs.
void MobileDiceMessageBoardView::ErrorMessage(const std::string& text) {
    if (!diceMessageModel) {
        return;
    }
    const auto setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    // Refusal texts arrive escaped ("error_message" carries mark-up-safe text).
    diceMessageModel->AddMy(DiceActivityItemData(setting ? setting->CurrentGameId : 0, text));
}

ui::ListItem* MobileDiceMessageBoardView::cell(ui::ListView& list,
                                               const std::vector<DiceActivityItemData>& rows,
                                               int index) {
    // The list can hold an older count than the model, for example after rows were removed, so an
    // index past the end gives no cell instead of reading outside the vector.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return nullptr;
    }
    const auto& row = rows[static_cast<std::size_t>(index)];
    ui::ListItem* item = list.newItem(templateOf(row.Type));
    if (item == nullptr) {
        return nullptr;
    }
    // An item whose template lacks the row view is still returned, only without data.
    if (auto* view = item->gameObject().getComponent<MobileDiceActivitityItemView>()) {
        view->SetData(row);
    }
    return item;
}

ui::ListItem* MobileDiceMessageBoardView::OnGetItemByIndex(ui::ListView& list, int index) {
    return diceMessageModel ? cell(list, diceMessageModel->AllList(), index) : nullptr;
}

ui::ListItem* MobileDiceMessageBoardView::OnGetItemByIndex_2(ui::ListView& list, int index) {
    return diceMessageModel ? cell(list, diceMessageModel->MyList(), index) : nullptr;
}

void MobileDiceMessageBoardView::click() {
    if (roomSoundModel) {
        roomSoundModel->Play("click", false, 0);
    }
}

void MobileDiceMessageBoardView::OnClickClearMy() {
    click();
    if (diceMessageModel) {
        diceMessageModel->ClearMy();
    }
    // The widget is emptied here directly, so it does not depend on the model announcing the
    // change. The same holds for the other list below.
    if (auto* list = mLoopListView_My.get()) {
        list->setItemCount(0, true);
    }
}

void MobileDiceMessageBoardView::OnClickClearAll() {
    click();
    if (diceMessageModel) {
        diceMessageModel->ClearAll();
    }
    if (auto* list = mLoopListView_All.get()) {
        list->setItemCount(0, true);
    }
}

void MobileDiceMessageBoardView::OnClickTittle() {
    click();
    // Without a panel there is nothing to switch, so the title keeps its text and only the click
    // sounds.
    if (!HistoryPanel) {
        return;
    }
    // Read before the switch, so the panel and the title both follow the same new state.
    const bool show = !HistoryPanel->activeSelf();
    HistoryPanel->setActive(show);
    title(show ? TitleHistory : TitleActivities);
}

// The label is looked up under the button on each call; if either is missing the text is dropped.
void MobileDiceMessageBoardView::title(std::string_view text) {
    if (auto* b = BtnTitle.get()) {
        if (auto* label = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            label->setText(std::string(text));
        }
    }
}

}  // namespace quorva::games::dice
