#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpClient.h"

namespace quorva::http {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{15000};
    // A transfer slower than lowSpeedBytes per second for lowSpeedTime ends
    // as a network error, so a stalled server cannot hang a caller.
    long lowSpeedBytes = 1;
    std::chrono::seconds lowSpeedTime{20};
    // Every transfer ends by a deadline sized to its body: deadlineBase plus
    // the announced length at deadlineBytesPerSecond, never more than its
    // kind's cap allows, so a server that trickles bytes fast enough for the
    // low-speed floor cannot hang a caller for longer than its kind's body
    // takes.
    std::chrono::milliseconds deadlineBase{30000};
    long deadlineBytesPerSecond = 32 * 1024;
    // Body caps by kind; a body announced or grown past its cap ends as a
    // network error at once. maxBodyBytes is the packs' cap and every kind's
    // ceiling.
    std::size_t maxDocumentBytes = 1024u * 1024u;
    std::size_t maxPictureBytes = 8u * 1024u * 1024u;
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;
    // Extra trusted certificates (PEM), added to the system's.
    std::string caPem;
    // Plain http is accepted only towards the loopback host; everything else
    // must be https with its certificate and host name checked.
    bool plainHttpOnLoopbackOnly = true;
};

// HttpClient on libcurl's multi interface.
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(HttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> getImage(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> getPack(const std::string& url, Completion done = {}) override;
    std::shared_ptr<HttpRequest> postMultipart(const std::string& url, std::vector<FormPart> parts,
                                               Completion done = {}) override;
    void poll() override;
    std::size_t active() const override { return transfers_.size(); }

    struct Transfer;

  private:
    enum class Kind { Document, Picture, Pack };

    std::shared_ptr<HttpRequest> start(const std::string& url, Kind kind,
                                       std::vector<FormPart>* parts, Completion done);
    std::size_t capOf(Kind kind) const;
    void finishTransfer(void* easy, int code);
    void dropTransfer(void* easy);

    HttpOptions options_;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    // Requests refused before any transfer; their completions run in poll().
    std::vector<std::pair<std::shared_ptr<HttpRequest>, Completion>> refused_;
};

// Whether plain http may be used for this address under the given options.
bool transportAllowed(const std::string& url, const HttpOptions& options, std::string* error);

}  // namespace quorva::http
