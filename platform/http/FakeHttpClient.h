#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace quorva::http {

// Test double: records every request and completes them only when a test
// answers them. Nothing touches the network.
class FakeHttpClient final : public HttpClient {
  public:
    enum class Method { Get, GetImage, GetPack, PostMultipart };
    struct Sent {
        Method method;
        std::string url;
        std::vector<FormPart> parts;
    };

    std::shared_ptr<HttpRequest> get(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> getImage(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> getPack(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> postMultipart(const std::string& url, std::vector<FormPart> parts,
                                               Completion done = {}) override;
    void poll() override {}
    std::size_t active() const override;

    // Every request made so far, in order.
    const std::vector<Sent>& sent() const { return sent_; }
    // Completes the oldest open request for url; a picture request's body is
    // decoded as the real client does. False when none is open.
    bool respond(const std::string& url, HttpResult result);
    bool setProgress(const std::string& url, float progress);

  private:
    struct Open {
        std::weak_ptr<HttpRequest> handle;
        Completion done;
        bool image;
    };
    std::shared_ptr<HttpRequest> add(Method method, const std::string& url,
                                     std::vector<FormPart> parts, Completion done);
    Open* findOpen(const std::string& url);

    std::vector<Sent> sent_;
    std::vector<Open> open_;
};

}  // namespace quorva::http
