/*
 * Limits how long the waiting overlay can stay up without an answer. The deadline starts with the
 * overlay's add event or by a call to Start, and stops when the overlay is removed. If it runs out
 * first, the overlay is taken down and a no-answer message is sent.
 */
#include "common/screens/WaitingDeadline.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::common {
namespace {

// Whether a screen add or remove names the waiting overlay, by name or item.
bool namesWaiting(const ioc::Event& event) {
    if (const auto name = event.text()) {
        return *name == GameViewModel::WaitingPrefab;
    }
    const auto* item = event.dataAs<protocol::PrefabItem>();
    return item != nullptr && item->Name == std::string(GameViewModel::WaitingPrefab);
}

}  // namespace

// The listeners capture this, so they must be gone before the object is. Without a prior inject
// there is no dispatcher and nothing to remove.
WaitingDeadline::~WaitingDeadline() {
    if (dispatcher_) {
        for (const auto id : listeners_) {
            dispatcher_->removeListener(id);
        }
    }
}

void WaitingDeadline::inject(ioc::Injector& injector) {
    dispatcher_ = injector.get<ioc::EventDispatcher>();
    contextView_ = injector.tryGet<ContextViewObject>();
    // When this is false, adding the overlay starts nothing and Start has to be called.
    if (startsWithEveryWait()) {
        listeners_.push_back(
            dispatcher_->addListener(PrefabEvent::ADD.key(), [this](const ioc::Event& event) {
                if (namesWaiting(event)) {
                    Start();
                }
            }));
    }
    listeners_.push_back(
        dispatcher_->addListener(PrefabEvent::REMOVE.key(), [this](const ioc::Event& event) {
            if (namesWaiting(event)) {
                deadline_.stop();
            }
        }));
}

void WaitingDeadline::Start() {
    // A running deadline keeps its end: a second overlay add does not extend it.
    if (!deadline_.running()) {
        deadline_.start(contextView_.get(), [this] { expire(); });
    }
}

void WaitingDeadline::expire() {
    log::warning("WaitingDeadline:: no answer from server behind the waiting screen of " +
                 (contextView_ ? contextView_->name() : std::string()));
    // Set before noAnswer, so the flag already holds while the handlers of its events run.
    expired_ = true;
    noAnswer();
}

void WaitingDeadline::removeWaiting() {
    dispatcher_->dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
}

void WaitingDeadline::noAnswer() {
    removeWaiting();
    dispatcher_->dispatch(MessageEvent::MESSAGE, MessageMarkup::Message(ReplyDeadline::NO_ANSWER));
}

}  // namespace quorva::common
