#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace quorva::games::texas {

// How every table wires its seats and its own controls. Each control is
// kept out of navigation; a missing one is skipped.
class TableControls {
  public:
    // The first `seats` of the list at client positions 0 on: each seat's
    // action outlet calls `click` with its position (replacing the handler a
    // former wiring added), its home is noted in `homes` and the seat in
    // `byPos`; `more` finishes each seat.
    template <class Seat, std::size_t N>
    static void BindSeats(const std::vector<engine::Ref<Seat>>& list,
                          std::array<ui::Signal<>::Id, N>& handlers,
                          std::vector<engine::Vector3>& homes,
                          std::map<std::int32_t, engine::Ref<Seat>>& byPos,
                          const std::function<void(std::int32_t)>& click,
                          const std::function<void(std::int32_t, Seat&)>& more = {}) {
        for (std::int32_t n = 0;
             n < static_cast<std::int32_t>(N) && n < static_cast<std::int32_t>(list.size()); ++n) {
            auto* seat = list[static_cast<std::size_t>(n)].get();
            if (seat == nullptr) {
                continue;
            }
            auto& handler = handlers[static_cast<std::size_t>(n)];
            seat->PlayerActionView.remove(handler);
            handler = seat->PlayerActionView.add(
                [click, n](const std::string&, const std::any&) { click(n); });
            seat->PosOnClient = n;
            homes.push_back(seat->gameObject().localPosition());
            byPos[n] = list[static_cast<std::size_t>(n)];
            if (more) {
                more(n, *seat);
            }
        }
    }

    // Each button's click calls its member of the view.
    template <class View, std::size_t N>
    static void WireButtons(
        View& view, const std::array<std::pair<ui::Button*, void (View::*)()>, N>& buttons) {
        for (const auto& [button, handler] : buttons) {
            if (button != nullptr) {
                button->onClick.replace([&view, handler = handler] { (view.*handler)(); });
                noNavigation(button);
            }
        }
    }

    // The slider's table listener (`listener`, replaced); its own listeners stay.
    static void ListenSlider(ui::Slider* slider, std::uint64_t& listener,
                             std::function<void(float)> moved) {
        if (slider == nullptr) {
            return;
        }
        slider->onValueChanged().remove(listener);
        listener = slider->onValueChanged().add(std::move(moved));
        noNavigation(slider);
    }

    static void WireToggle(ui::Toggle* toggle, std::function<void(bool)> changed) {
        if (toggle != nullptr) {
            toggle->onValueChanged.replace(std::move(changed));
            noNavigation(toggle);
        }
    }
};

}  // namespace quorva::games::texas
