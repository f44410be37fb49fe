#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace quorva::http {

// Asynchronous HTTP, driven by poll() from the frame loop. Each request is
// made once: no retries. Results and completions arrive inside poll().
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Each kind of request has its own body size cap, which also bounds how
    // long its transfer may take: a document (a configuration, a view
    // description, the answer to a form) is small, a picture larger, a pack
    // the largest.
    virtual std::shared_ptr<HttpRequest> get(const std::string& url, Completion done = {}) = 0;
    // GET whose body is decoded as a PNG picture into HttpResult::image.
    virtual std::shared_ptr<HttpRequest> getImage(const std::string& url, Completion done = {}) = 0;
    // GET of an asset pack.
    virtual std::shared_ptr<HttpRequest> getPack(const std::string& url, Completion done = {}) = 0;
    virtual std::shared_ptr<HttpRequest> postMultipart(const std::string& url,
                                                       std::vector<FormPart> parts,
                                                       Completion done = {}) = 0;

    // Advances every transfer without blocking.
    virtual void poll() = 0;
    // Number of transfers still running.
    virtual std::size_t active() const = 0;
};

}  // namespace quorva::http
