#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorva::signin {

// The web page hosting a browser build: the client calls a named page function with text
// arguments; the page answers with a text addressed to a named screen object, delivered on
// the main thread as (method, text).
class IPageBridge {
  public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    virtual ~IPageBridge() = default;

    virtual void call(const std::string& function, const std::vector<std::string>& args) = 0;
    // The receiver of the texts for objectName, replacing an earlier one; an empty one stops them.
    virtual void receive(const std::string& objectName, Receiver receiver) = 0;
};

// No hosting page on a desktop: calls go nowhere and nothing ever answers.
class NoPageBridge final : public IPageBridge {
  public:
    void call(const std::string&, const std::vector<std::string>&) override {}
    void receive(const std::string&, Receiver) override {}
};

}  // namespace quorva::signin
