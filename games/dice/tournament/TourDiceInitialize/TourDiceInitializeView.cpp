#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeView.h"

#include <chrono>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourDates.h"
#include "games/dice/tournament/TourDiceUserList/TourUserGridCellVO.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceInitializeView;

struct Place {
    std::int64_t DiceTourItem::*coin;
    std::int64_t DiceTourItem::*gem;
    engine::Ref<ui::Text> V::*coinText;
    engine::Ref<ui::Text> V::*gemText;
    engine::Ref<engine::GameObject> V::*gemHolder;
};

constexpr Place kPlaces[] = {
    {&DiceTourItem::FirstWinnerPrize, &DiceTourItem::FirstWinnerGemPrize, &V::TxtCoin_1,
     &V::TxtGem_1, &V::ObjGem_1},
    {&DiceTourItem::SecondWinnerPrize, &DiceTourItem::SecondWinnerGemPrize, &V::TxtCoin_2,
     &V::TxtGem_2, &V::ObjGem_2},
    {&DiceTourItem::ThirdWinnerPrize, &DiceTourItem::ThirdWinnerGemPrize, &V::TxtCoin_3,
     &V::TxtGem_3, &V::ObjGem_3},
};

void write(const engine::Ref<ui::Text>& t, std::string text) {
    if (auto* label = t.get()) {
        label->setRichText(false);
        label->setText(std::move(text));
    }
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) {
        o->setActive(on);
    }
}

void turn(const engine::Ref<engine::GameObject>& o, float degrees) {
    if (o) {
        o->setLocalEulerAngles({0, 0, degrees});
    }
}

// A gem amount in digits with its holder shown, or emptied and hidden.
void gems(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& holder,
          std::int64_t amount) {
    write(text, amount > 0 ? std::to_string(amount) : std::string());
    show(holder, amount > 0);
}

}  // namespace

void TourDiceInitializeView::Init() {
    ClockUpdate();
    TourItemUpdate();
    if (auto* b = RegisterButton.get()) {
        b->onClick.replace([this] { RegisterClick(); });
    }
    if (auto* b = BtnTourUsers.get()) {
        b->onClick.replace([this] { OnClickTourUsers(); });
    }
    if (auto* b = BtnRefresh.get()) {
        b->onClick.replace([this] { OnClickRefresh(); });
    }
    mUserList = std::vector<std::shared_ptr<DiceUserItem>>{};
    if (auto* list = mLoopListView.get()) {
        list->init(0, [this](ui::ListView& l, int row) { return OnGetItemByIndex(l, row); });
    }
    showCover(false);
    HideUserPanel();
}

void TourDiceInitializeView::TourItemUpdate() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    if (!item) {
        log::warning("TourDiceInitializeView:: no tournament item");
        return;
    }
    using common::MoneyHelper;
    write(TourTypeText, protocol::codeText(item->Type) + " Tour");
    write(TourCostText, MoneyHelper::ConvertMoneyWithComma(item->CostToRegister));
    write(TxtTotalCoin,
          MoneyHelper::ConvertMoneyWithComma(item->FirstWinnerPrize + item->SecondWinnerPrize +
                                             item->ThirdWinnerPrize));
    gems(TxtTotalGem, ObjTotalGem,
         item->FirstWinnerGemPrize + item->SecondWinnerGemPrize + item->ThirdWinnerGemPrize);
    for (const Place& p : kPlaces) {
        write(this->*p.coinText, MoneyHelper::ConvertMoneyWithComma((*item).*p.coin));
        gems(this->*p.gemText, this->*p.gemHolder, (*item).*p.gem);
    }
}

void TourDiceInitializeView::ClockUpdate() {
    const std::int32_t left = TourClockModel ? TourClockModel->CurrentTime() : 0;
    write(TimerCountDown, TourDates::CountDown(left));
    const auto* s = scene();
    if (s == nullptr) {
        return;
    }
    write(TimeDateStart,
          TourDates::StartDate(s->clock().localNow() + std::chrono::seconds(left > 0 ? left : 0)));
}

void TourDiceInitializeView::TourUserListUpdate() {
    mUserList = DiceTourUserListModel ? DiceTourUserListModel->UserList()
                                      : std::vector<std::shared_ptr<DiceUserItem>>{};
    if (auto* list = mLoopListView.get()) {
        const auto rows = (mUserList.size() + mItemCountPerRow - 1) / mItemCountPerRow;
        list->setItemCount(static_cast<int>(rows), false);
        list->refreshShownItems();
    }
    showCover(false);
}

void TourDiceInitializeView::HideUserPanel() {
    turn(ArrowObj, 180);
    show(UserListPanel, false);
}

void TourDiceInitializeView::RegisterClick() {
    viewDispatcher().dispatch(REGISTER_CLICK_EVENT);
}

void TourDiceInitializeView::OnClickTourUsers() {
    if (UserListPanel && UserListPanel->activeSelf()) {
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
        }
        HideUserPanel();
        return;
    }
    viewDispatcher().dispatch(REFRESH_CLICK_EVENT);
    showCover(true);
    turn(ArrowObj, 0);
    show(UserListPanel, true);
}

void TourDiceInitializeView::OnClickRefresh() {
    viewDispatcher().dispatch(REFRESH_CLICK_EVENT);
    showCover(true);
}

ui::ListItem* TourDiceInitializeView::OnGetItemByIndex(ui::ListView& list, int rowIndex) {
    if (rowIndex < 0) {
        return nullptr;
    }
    ui::ListItem* row = list.newItem(RowPrefab);
    if (row == nullptr) {
        return nullptr;
    }
    auto* cell = row->gameObject().getComponent<TourUserGridCellVO>();
    if (cell == nullptr) {
        return row;
    }
    if (!row->initDone) {
        row->initDone = true;
        cell->Init();
    }
    if (auto* bg = cell->ImgBG.get()) {
        bg->setColor(rowIndex % 2 != 0 ? Blue : DarkBlue);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(mItemCountPerRow); ++i) {
        const std::size_t at = static_cast<std::size_t>(rowIndex) * mItemCountPerRow + i;
        std::string name;
        if (at < mUserList.size() && mUserList[at]) {
            name = mUserList[at]->UserName.value_or(std::string());
        }
        if (i < cell->ListUser.size()) {
            write(cell->ListUser[i], std::move(name));
        }
    }
    return row;
}

void TourDiceInitializeView::showCover(bool on) {
    coverLimit.stop();
    show(CoverObject, on);
    if (on) {
        static_cast<engine::RoutineHandle&>(coverLimit) = startRoutine(CoverTimeLimit());
    }
}

engine::Routine TourDiceInitializeView::CoverTimeLimit() {
    co_await engine::waitRealSeconds(kCoverSeconds);
    log::warning("TourDiceInitializeView:: no contestants list; the cover goes");
    show(CoverObject, false);
}

}  // namespace quorva::games::dice
