/*
 * Clamps progress to 0 to 1 and stores the final result, turning Pending into NetworkError so that
 * done() holds after finish().
 */
#include "platform/http/HttpRequest.h"

#include <algorithm>

namespace quorva::http {

void HttpRequest::setProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
}

void HttpRequest::finish(HttpResult result) {
    if (result.outcome == Outcome::Pending) {
        result.outcome = Outcome::NetworkError;
    }
    result_ = std::move(result);
}

}  // namespace quorva::http
