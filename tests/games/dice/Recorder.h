/*
 * Gives a test its own dispatcher and stores what the chosen events bring, `names` and `data`
 * sharing one index. It also takes over the log sink until it is destroyed, so keep one alive at a
 * time.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

// Notes the named events a dispatcher delivers, in order, with the data of
// each, and the log lines written meanwhile.
struct Recorder {
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> names;
    std::vector<std::any> data;
    std::vector<std::string> logLines;

    explicit Recorder(std::initializer_list<std::string_view> heard) {
        listen(heard);
        log::setSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    ~Recorder() { log::setSink({}); }

    void listen(std::initializer_list<std::string_view> heard) {
        for (std::string_view name : heard) {
            // The listener captures `this`, so the recorder must stay at its address while the
            // dispatcher is used.
            dispatcher->addListener(name, [this](const ioc::Event& e) {
                names.push_back(e.key().toString());
                data.push_back(e.data());
            });
        }
    }
    void clear() {
        names.clear();
        data.clear();
        logLines.clear();
    }
    template <class T>
    T dataAt(std::size_t i) const {
        // Throws when i is past the end or T is not the exact stored type.
        return std::any_cast<T>(data.at(i));
    }
};

}  // namespace quorva::games::dice
