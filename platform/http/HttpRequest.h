#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::http {

enum class Outcome { Pending, Success, NetworkError, HttpError };

struct HttpResult {
    Outcome outcome = Outcome::Pending;
    // HTTP status, 0 when no response arrived.
    long status = 0;
    // What went wrong, fit for a log line; empty on success, except for a
    // picture request whose body decoded to no picture.
    std::string error;
    std::vector<std::uint8_t> body;
    // Picture requests only: the decoded body, none when it was no picture.
    std::optional<image::Image> image;

    bool ok() const { return outcome == Outcome::Success; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// One field of a multipart form.
struct FormPart {
    std::string name;
    std::vector<std::uint8_t> data;
    // When set the part is sent as a file with this name.
    std::string fileName;
    std::string contentType;
};

// The caller's handle on one transfer. Dropping the last reference before the
// transfer ends cancels it.
class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool done() const { return result_.outcome != Outcome::Pending; }
    // Share of the body received, 0 to 1; 1 once done.
    float progress() const { return done() ? 1.0f : progress_; }
    const HttpResult& result() const { return result_; }

    // Used by the clients that drive the transfer.
    void setProgress(float value);
    void finish(HttpResult result);

  private:
    std::string url_;
    float progress_ = 0.0f;
    HttpResult result_;
};

// Called once when a transfer ends, from inside the client's poll().
using Completion = std::function<void(const HttpRequest&)>;

}  // namespace quorva::http
