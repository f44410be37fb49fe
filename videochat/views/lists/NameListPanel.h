#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/validation/UserHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/OptionalRefs.h"
#include "videochat/views/room/VideoChatRoles.h"

namespace quorva::videochat {

// The steps the settings screen's name-list panels share: a list of the
// mediator's rows, a row press that fills the input, and a typed name that
// must pass the user-name rule before the panel's button sends it. `Panel`
// holds mLoopListView, InputField, ErrorText, ParentLayer, DataList, mcModel,
// RoomItem and mainUserModel; what the button asks stays the panel's.
struct NameListPanel {
    // Clears the error, wires the button once, counts the rows once and
    // shows the panel to a host or the owner.
    template <class Panel>
    static void Open(Panel& panel, ui::Button* button, bool& wired, void (Panel::*click)()) {
        ui::setText(panel.ErrorText.get(), "");
        if (button != nullptr && !wired) {
            wired = true;
            button->onClick.add([&panel, click] { (panel.*click)(); });
        }
        if (auto* list = panel.mLoopListView.get()) {
            const auto* data = panel.DataList.get();
            list->init(
                data ? static_cast<int>(data->size()) : 0,
                [&panel](ui::ListView& l, int index) { return panel.OnGetItemByIndex(l, index); });
        }
        ui::show(panel.ParentLayer.get(),
                 VideoChatRoles::IsHostOrOwner(panel.mcModel.get(), panel.RoomItem,
                                               panel.mainUserModel.get()));
    }

    // The row of an index from the row template; an index the list no longer
    // holds shows no row. A row's press goes to the panel's CellClicked.
    template <class Cell, class Panel>
    static ui::ListItem* Row(Panel& panel, ui::ListView& list, int index,
                             std::string_view rowTemplate) {
        const auto* data = panel.DataList.get();
        if (!data || index < 0 || static_cast<std::size_t>(index) >= data->size()) {
            return nullptr;
        }
        ui::ListItem* row = list.newItem(rowTemplate);
        auto* cell = row != nullptr ? row->gameObject().getComponent<Cell>() : nullptr;
        if (cell == nullptr) {
            return row;
        }
        if (!row->initDone) {
            row->initDone = true;
            cell->cellClicked = [&panel](const auto& item) { panel.CellClicked(item); };
        }
        cell->SetData((*data)[static_cast<std::size_t>(index)]);
        return row;
    }

    // Logs the pressed row's name under the panel's name and types it in.
    static void Fill(ui::InputField* input, std::string_view panelName, const std::string& name) {
        log::info(std::string(panelName) + ":: cell " + name);
        if (input != nullptr) {
            input->setText(name);
        }
    }

    // The typed name when it passes the user-name rule; otherwise none, and
    // the error text says why.
    template <class Panel>
    static std::optional<std::string> Typed(Panel& panel) {
        const std::string name = panel.InputField ? panel.InputField->text() : std::string();
        std::string why;
        if (!common::UserHelper::ValidateUsername(name, why)) {
            ui::setText(panel.ErrorText.get(), why);
            return std::nullopt;
        }
        ui::setText(panel.ErrorText.get(), "");
        return name;
    }
};

}  // namespace quorva::videochat
