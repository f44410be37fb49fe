#pragma once

#include <string>

namespace quorva::main {

// The browser build's bridge to its web page; inert in this client.
class IJavaScriptService {
  public:
    virtual ~IJavaScriptService() = default;

    virtual void GetQueryParam() = 0;
    virtual void Logout() = 0;
    virtual void OpenWindow(const std::string& url) = 0;
};

}  // namespace quorva::main
