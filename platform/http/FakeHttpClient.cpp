/*
 * Answers HTTP requests from memory under the caller's control. Each request method goes through
 * add(), which logs the request in sent_ and queues it in open_ with a weak handle, so only the
 * caller keeps it alive. setProgress() and respond() look a request up by url through findOpen();
 * respond() also takes it off the queue before completing it, while sent_ keeps its record.
 */
#include "platform/http/FakeHttpClient.h"

#include <algorithm>

namespace quorva::http {

std::shared_ptr<HttpRequest> FakeHttpClient::get(const std::string& url, Completion done) {
    return add(Method::Get, url, {}, std::move(done));
}

std::shared_ptr<HttpRequest> FakeHttpClient::getImage(const std::string& url, Completion done) {
    return add(Method::GetImage, url, {}, std::move(done));
}

std::shared_ptr<HttpRequest> FakeHttpClient::getPack(const std::string& url, Completion done) {
    return add(Method::GetPack, url, {}, std::move(done));
}

std::shared_ptr<HttpRequest> FakeHttpClient::postMultipart(const std::string& url,
                                                           std::vector<FormPart> parts,
                                                           Completion done) {
    return add(Method::PostMultipart, url, std::move(parts), std::move(done));
}

std::shared_ptr<HttpRequest> FakeHttpClient::add(Method method, const std::string& url,
                                                 std::vector<FormPart> parts, Completion done) {
    auto handle = std::make_shared<HttpRequest>(url);
    sent_.push_back({method, url, std::move(parts)});
    // Only the picture flag outlives the method here; respond() needs it to decide whether to
    // decode the body.
    open_.push_back({handle, std::move(done), method == Method::GetImage});
    return handle;
}

std::size_t FakeHttpClient::active() const {
    // An entry whose handle was dropped stays in open_, so it is left out of the count here.
    return static_cast<std::size_t>(std::count_if(
        open_.begin(), open_.end(), [](const Open& o) { return !o.handle.expired(); }));
}

FakeHttpClient::Open* FakeHttpClient::findOpen(const std::string& url) {
    for (auto& o : open_) {
        // Skipping expired handles makes a cancelled request unanswerable, even when its url
        // matches.
        auto handle = o.handle.lock();
        if (handle && handle->url() == url) {
            return &o;
        }
    }
    return nullptr;
}

bool FakeHttpClient::setProgress(const std::string& url, float progress) {
    Open* o = findOpen(url);
    if (!o) {
        return false;
    }
    o->handle.lock()->setProgress(progress);
    return true;
}

bool FakeHttpClient::respond(const std::string& url, HttpResult result) {
    Open* o = findOpen(url);
    if (!o) {
        return false;
    }
    // The handle, completion and flag are taken out first because the erase invalidates o. Holding
    // the handle also keeps the request alive through its completion.
    auto handle = o->handle.lock();
    Completion done = std::move(o->done);
    const bool image = o->image;
    // The pointer difference gives the index: the third entry yields 2. Erasing before done runs
    // lets the completion send or answer other requests without disturbing this one.
    open_.erase(open_.begin() + (o - &open_.front()));
    // A picture already supplied by the caller is kept. A failed decode fills error but leaves the
    // outcome at Success.
    if (image && result.ok() && !result.image) {
        result.image = image::decodePng(result.body, &result.error);
    }
    handle->finish(std::move(result));
    if (done) {
        done(*handle);
    }
    return true;
}

}  // namespace quorva::http
