#include "common/screens/LoadingMediator.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::optional<float> progressOf(const ioc::Event& event) {
    if (const auto* f = event.dataAs<float>()) {
        return *f;
    }
    if (const auto* d = event.dataAs<double>()) {
        return static_cast<float>(*d);
    }
    return std::nullopt;
}

}  // namespace

void LoadingMediator::onRegister() {
    listen(dispatcher(), LoadingEvent::PROGRESS, [this](const ioc::Event& event) {
        log::info("LoadingMediator::updateProgress");
        if (auto value = progressOf(event)) {
            view().UpdateProgress(*value);
        }
    });
    listen(dispatcher(), LoadingEvent::ASSET_COMPLETED,
           [this] { log::info("LoadingMediator::completedProgress:: " + contextView->name()); });
    view().Init();
}

void LoadingMediator::onRemove() {
    log::info("LoadingMediator::OnRemove:: ");
}

}  // namespace quorva::common
