/*
 * Reads states and triggers from JSON and plays one state at a time on a scene object. onUpdate()
 * feeds the scene's step to advance(), which moves time_, wraps it or switches state, and has
 * apply() show the key for that time. Play() enters a state at time zero; SetTrigger() either goes
 * through Play() or leaves the target in pending_ for advance() to take when a loop ends. A
 * controller must be set before either call has an effect.
 */
#include "platform/anim/StateAnimator.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::anim {
namespace {

bool readKey(const nlohmann::json& j, AnimatorKey& key) {
    // The null default makes a missing time fail the number test instead of throwing. A frame that
    // is not a string does throw further down, and parse() catches it.
    if (!j.is_object() || !j.value("time", nlohmann::json()).is_number()) {
        return false;
    }
    key.time = j["time"].get<float>();
    key.frame = j.value("frame", std::string());
    key.rotation = j.value("rotation", 0.0f);
    key.scale = j.value("scale", 1.0f);
    return true;
}

bool readState(const nlohmann::json& j, AnimatorStateData& state) {
    if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        return false;
    }
    for (const auto& k : j["keys"]) {
        AnimatorKey key;
        // Times may repeat but not go back: 0, 0.1, 0.1 passes, 0, 0.2, 0.1 fails. apply() depends
        // on this order, and of two keys at one time it shows the later.
        if (!readKey(k, key) || (!state.keys.empty() && key.time < state.keys.back().time)) {
            return false;
        }
        state.keys.push_back(std::move(key));
    }
    state.loop = j.value("loop", false);
    // Without a length the state ends on its last key: keys at 0 and 0.2 give 0.2. A stated length
    // of 0.1 would cut off that key, so the state is refused.
    state.length = j.value("length", state.keys.back().time);
    return state.length >= state.keys.back().time;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(const nlohmann::json& doc) {
    auto out = std::make_shared<AnimatorController>();
    try {
        for (const auto& [name, j] : doc.at("states").items()) {
            AnimatorStateData state;
            if (!readState(j, state)) {
                log::warning("AnimatorController:: state '" + name + "' is malformed");
                return nullptr;
            }
            out->states.emplace(name, std::move(state));
        }
        // Held in a local because items() refers to the object it is called on, which must outlive
        // the loop. States are read first so that each target can be checked against them.
        const nlohmann::json triggers = doc.value("triggers", nlohmann::json::object());
        for (const auto& [name, j] : triggers.items()) {
            if (!j.is_string() || !out->states.contains(j.get<std::string>())) {
                log::warning("AnimatorController:: trigger '" + name + "' names no state");
                return nullptr;
            }
            out->triggers.emplace(name, j.get<std::string>());
        }
    } catch (const nlohmann::json::exception& e) {
        log::warning(std::string("AnimatorController:: ") + e.what());
        return nullptr;
    }
    return out;
}

// frame_ keeps the last name reported, so onFrame stays silent if the next state opens on that
// same frame.
void StateAnimator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_.clear();
    pending_.clear();
}

const AnimatorStateData* StateAnimator::current() const {
    if (!controller_) {
        return nullptr;
    }
    const auto it = controller_->states.find(state_);
    return it == controller_->states.end() ? nullptr : &it->second;
}

void StateAnimator::Play(std::string_view state) {
    if (!controller_ || !controller_->states.contains(state)) {
        log::warning("StateAnimator:: no state '" + std::string(state) + "'");
        return;
    }
    state_ = state;
    pending_.clear();
    time_ = 0;
    apply();
}

void StateAnimator::SetTrigger(std::string_view trigger) {
    if (!controller_ || !controller_->triggers.contains(trigger)) {
        log::warning("StateAnimator:: no trigger '" + std::string(trigger) + "'");
        return;
    }
    const auto it = controller_->triggers.find(trigger);
    const AnimatorStateData* now = current();
    // A second trigger in the same cycle replaces the one waiting. A state that does not loop is
    // left at once, even halfway through.
    if (now != nullptr && now->loop) {
        pending_ = it->second;  // taken when the running cycle ends
        return;
    }
    Play(it->second);
}

void StateAnimator::advance(float seconds) {
    const AnimatorStateData* now = current();
    if (now == nullptr || seconds <= 0) {
        return;
    }
    time_ += seconds;
    // With length 0.3, time 0.25 and a step of 0.1, time_ reaches 0.35: a waiting trigger starts
    // its state 0.05 in, otherwise the loop wraps to 0.05.
    if (now->loop && now->length > 0 && time_ >= now->length) {
        if (!pending_.empty()) {
            const float over = time_ - now->length;
            // The copy keeps the name intact while Play() clears pending_. Play() also applies
            // time zero, so the new state's opening frame is reported even if the remainder passes
            // it.
            Play(std::string(pending_));
            advance(over);
            return;
        }
        // A step can span several cycles: 0.7 with length 0.3 wraps twice, to about 0.1.
        while (time_ >= now->length) {
            time_ -= now->length;
        }
    }
    apply();
}

void StateAnimator::onUpdate() {
    if (engine::Scene* s = scene()) {
        advance(s->clock().deltaTime());
        const AnimatorStateData* now = current();
        // Once a state that does not loop reaches its length, apply() keeps choosing the last key,
        // so no further frame is requested.
        if (now != nullptr && (now->loop || time_ < now->length)) {
            s->wakeWithin(0);  // a state still playing
        }
    }
}

void StateAnimator::apply() {
    const AnimatorStateData* now = current();
    if (now == nullptr) {
        return;
    }
    // Starting from the first key covers times before it. Values are held, not blended: with keys
    // at 0.1 and 0.2, both 0.05 and 0.15 show the first. readState() guarantees at least one key.
    const AnimatorKey* key = &now->keys.front();
    for (const auto& k : now->keys) {
        if (k.time <= time_) {
            key = &k;
        }
    }
    gameObject().setLocalRotation(engine::Quaternion::fromEuler({0, 0, key->rotation}));
    gameObject().setLocalScale({key->scale, key->scale, key->scale});
    if (key->frame != frame_) {
        // Stored before the call, so CurrentFrame() already gives the new name inside onFrame.
        frame_ = key->frame;
        if (onFrame) {
            onFrame(frame_);
        }
    }
}

}  // namespace quorva::anim
