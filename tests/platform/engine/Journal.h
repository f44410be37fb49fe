/*
 * Gives engine tests a component that records each hook it receives as text, so a test can compare
 * the call order with a plain list. Several probes can share one journal through the shared
 * pointer; their entries then interleave in call order, and the tag tells them apart.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace quorva::engine::testing {

using Journal = std::vector<std::string>;

// Writes "<tag>.<hook>" into a journal for every hook it receives.
class Probe : public Cloneable<Probe> {
  public:
    Probe(std::shared_ptr<Journal> journal, std::string tag)
        : journal_(std::move(journal)), tag_(std::move(tag)) {}

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onFixedUpdate() override { note("fixed"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

    void note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    void setTag(std::string tag) { tag_ = std::move(tag); }

  private:
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

// The entries of journal that start with prefix, in order.
inline Journal only(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (const auto& e : journal) {
        // A search from position 0 backwards can match only at the very start, so this tests for a
        // prefix without scanning the rest.
        if (e.rfind(prefix, 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace quorva::engine::testing
