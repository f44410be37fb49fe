/*
 * Declares the full room list view, which is also the data source of its own scroller. The
 * mediator sets the models and RoomLevels and then calls Init; from there the view keeps its state
 * in RoomList, the three sort flags and the current tabs. Tabs and sort buttons change RoomList
 * and reload the scroller, while joining, creating, refreshing and closing leave as events.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IRoomListModel.h"
#include "common/models/SoundModel.h"
#include "lobby/roomlist/MobileRoomListCellView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby {

// The full room list ("RoomListPrefab_Ex"): one tab per level, the rooms of
// the selected level as rows with three stable sorts, refresh and close, and
// for video-chat rooms a create-room panel. It only raises events; its
// mediator joins, refreshes and creates.
class MobileRoomListView final : public common::CloneableView<MobileRoomListView>,
                                 public ui::ScrollerDataSource {
  public:
    // This event and CLICK_JOIN_EVENT carry a RoomItem, which the mediator reads back by that
    // exact type; close and refresh carry no data.
    static constexpr std::string_view EVENT_CLICK_CREATEROOM = "event_click_createRoom";
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_JOIN_EVENT = "CLICK_JOIN_EVENT";
    static constexpr std::string_view CLICK_REFRESH_EVENT = "CLICK_REFRESH_EVENT";
    // One fixed height for every row, returned by cellSize whatever the index.
    static constexpr float ROW_SIZE = 80;

    // Blind compares WithdrawMax, and Limit compares UserCount, not UserMax.
    enum class SortKey { Name, Blind, Limit };
    // Stable sort of the shown rooms by one key, descending or ascending.
    static void SortRooms(std::vector<protocol::RoomItem>& rooms, SortKey key, bool descending);
    // The tab label of a level for a game type.
    static std::string TabText(std::int32_t level, std::int32_t type);
    // The ServerTypeCode name of a game type, or its digits.
    static std::string GameName(std::int32_t type);

    MobileRoomListView() = default;
    MobileRoomListView(const MobileRoomListView& other) = default;

    void Init();
    void UpdateView();
    void AddTabLevel(std::int32_t level);
    void SortByName();
    void SortByBlind();
    void SortByLimit();
    void OnClickCreateRoom();
    void OnClickCreateRoomCancel();
    void OnClickRoomList();
    void OnClickCreate();
    void ChooseLevelGame(int index);
    void OnCloseClick();
    void OnRefreshClick();
    void CellRoomClicked(const protocol::RoomItem& room);
    void ShowError(const std::string& text);

    // The scroller calls these three while it lays out its rows; they read RoomList as it is at
    // that moment.
    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::Ref<ui::Text> TxtGameName;
    engine::Ref<engine::GameObject> Label_NoRoomFound;
    // Filled by the mediator before Init and renewed on model updates; each entry becomes one tab,
    // in this order.
    std::vector<std::int32_t> RoomLevels;
    engine::Ref<ui::Scroller> myScroller;
    // Template for the rows. cellView passes its object to the scroller, and without it no row is
    // made.
    engine::Ref<MobileRoomListCellView> roomListCellViewPrefab;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnRefresh;
    engine::Ref<ui::Button> BtnRoomList;
    engine::Ref<ui::Button> BtnCreateRoom;
    // The form and the list panel take turns: opening one hides the other.
    engine::Ref<engine::GameObject> CreateRoomObject;
    engine::Ref<engine::GameObject> RoomListObject;
    engine::Ref<ui::Button> BtnName;
    engine::Ref<ui::Button> BtnBlind;
    engine::Ref<ui::Button> BtnLimit;
    engine::Ref<ui::InputField> TxtRoomName;
    engine::Ref<ui::InputField> TxtDescription;
    engine::Ref<ui::InputField> TxtPassword;
    engine::Ref<ui::Dropdown> DdListLevel;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Button> BtnCreate;
    engine::Ref<ui::Button> BtnCancel;
    ui::SpritePtr ButtonDark;
    ui::SpritePtr ButtonLight;
    ui::SpritePtr TabDark;
    ui::SpritePtr TabLight;
    engine::Ref<ui::Button> TabLevelPrefab;
    // At most one of the three flags is true. A true flag makes the next press of its button sort
    // descending; after that sort all three are false.
    bool isSortByName = false;
    bool isSortByBlind = false;
    bool isSortByLimit = false;
    // Game type of the first shown room, set by UpdateView. It picks the title and tab labels and
    // becomes the RoomType of a created room.
    std::int32_t type = 0;
    std::int32_t levelGame = 1;
    // The tabs made by AddTabLevel, in the order of RoomLevels; UpdateView destroys and rebuilds
    // them.
    std::vector<engine::Ref<ui::Button>> TabLevelList;
    // The view's own list of shown rooms. Sorting reorders it in place.
    std::vector<protocol::RoomItem> RoomList;
    std::shared_ptr<common::IRoomListModel> RoomListModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void click();
    void reload();
    // The toggle must be one of the three sort flags, and pressed the button that belongs to it.
    void sortBy(SortKey key, bool& toggle, engine::Ref<ui::Button>& pressed);
    void selectTab(ui::Button* tab);
};

}  // namespace quorva::lobby
