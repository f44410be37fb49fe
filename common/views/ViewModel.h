/*
 * Declares the list-backed implementation of IViewModel and two subclasses that add nothing but
 * string constants. The list is the only state: lookups, the active choice and the templates are
 * all derived from it on each call. Replacing or clearing the list therefore changes the answer of
 * every getter at once.
 */
#pragma once

#include <string_view>

#include "common/views/IViewModel.h"

namespace quorva::common {

// The variants are shared with callers, so a holder of one sees later changes to its IsActive flag
// and can keep it alive after REMOVE or CLEAR.
class ViewModel : public IViewModel {
  public:
    static constexpr std::string_view UPDATE = "view_update";

    ViewModel();

    // Refers to the model's own vector, so take a copy before calling ADD, REMOVE or CLEAR while
    // iterating over it.
    const std::vector<ViewItemPtr>& Views() const override { return views_; }
    // Takes the list as given: unlike ADD it neither skips null pointers nor drops repeated Ids.
    // The scans dereference the entries, so the caller must pass no null ones.
    void Views(std::vector<ViewItemPtr> views) override { views_ = std::move(views); }
    ViewItemPtr ViewItem(const std::string& key) const override;
    ViewItemPtr ActiveViewItem() const override;
    // The result points into the variant active at the time of the call. It does not follow a
    // later SetActiveViewItem, so ask again after a switch.
    std::vector<protocol::PrefabItem>* Prefabs() const override;
    protocol::PrefabItem* PrefabItem(const std::string& name) const override;
    // Clears every flag and sets it on the variants whose Id is exactly id.
    void SetActiveViewItem(const std::string& id) override;
    // The first variant of an Id wins.
    void ADD(ViewItemPtr viewItem) override;
    void REMOVE(const protocol::ViewItem& viewItem) override;
    void CLEAR() override;
    void Show() const override;

  private:
    // Kept in insertion order, which decides the winner when several entries match a scan.
    std::vector<ViewItemPtr> views_;
};

// Names of the screens every game room shares; each value equals its name.
class GameViewModel : public ViewModel {
  public:
    // PrefabItem compares whole names, case included, so a value must match the template's Name
    // exactly. It takes a std::string, to which a string_view does not convert implicitly; pass
    // std::string(GamePrefab).
    static constexpr std::string_view GamePrefab = "GamePrefab";
    static constexpr std::string_view RoomFramePrefab = "RoomFramePrefab";
    static constexpr std::string_view BuyInPrefab = "BuyInPrefab";
    static constexpr std::string_view RoomJoinPrefab = "RoomJoinPrefab";
    static constexpr std::string_view UserListPrefab = "UserListPrefab";
    static constexpr std::string_view RoomUserInfoPrefab = "RoomUserInfoPrefab";
    static constexpr std::string_view ChatPrefab = "ChatPrefab";
    static constexpr std::string_view UserListAndChatPrefab = "UserListAndChatPrefab";
    static constexpr std::string_view PrivateChatPrefab = "PrivateChatPrefab";
    static constexpr std::string_view LoadingPrefab = "LoadingPrefab";
    static constexpr std::string_view RoomErrorPrefab = "RoomErrorPrefab";
    static constexpr std::string_view RoomSettingPrefab = "RoomSettingPrefab";
    static constexpr std::string_view GameViewSwitcherPrefab = "GameViewSwitcherPrefab";
    static constexpr std::string_view WaitingPrefab = "WaitingPrefab";
    static constexpr std::string_view MobileRoomLeave = "MobileRoomLeave";
    static constexpr std::string_view MobileRoomBottom = "MobileRoomBottom";
    static constexpr std::string_view GiftHelperPrefab = "GiftHelperPrefab";
    static constexpr std::string_view GiftInGamePrefab = "GiftInGamePrefab";
    static constexpr std::string_view VipGiftPrefab = "VipGiftPrefab";
    static constexpr std::string_view TexasShieldPrefab = "TexasShieldPrefab";
    static constexpr std::string_view TexasEyePrefab = "TexasEyePrefab";
    static constexpr std::string_view SicBoProgressivePrefab = "SicBoProgressivePrefab";
};

// Here LoadingPrefab is "module_loading_prefab", while GameViewModel's constant of the same name
// is "LoadingPrefab", so the two are not interchangeable in a lookup.
class ModuleViewModel : public ViewModel {
  public:
    // The three base paths end without a slash, so joining a file name to one needs a separator.
    static constexpr std::string_view AssetBundleImageCommonBaseUrl =
        "Assets/Quorva/Common/AssetBundles/Images";
    static constexpr std::string_view AssetBundlePrefabCommonBaseUrl =
        "Assets/Quorva/Common/AssetBundles/Prefabs";
    static constexpr std::string_view AssetBundleSoundCommonBaseUrl =
        "Assets/Quorva/Common/AssetBundles/Sounds";
    static constexpr std::string_view LoadingPrefab = "module_loading_prefab";
};

}  // namespace quorva::common
