/*
 * Runs HTTP requests without blocking on one libcurl multi handle, which advances only in poll().
 * Every request passes through start(), which checks the address, sets up an easy handle and files
 * its Transfer under that handle in transfers_. The callbacks collect the body and abort a
 * transfer that is too large, late or abandoned, leaving flags that finishTransfer() turns into
 * the reported error. Transfers hold the caller's handle weakly, so letting go of it cancels the
 * transfer without a completion.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

namespace quorva::http {

// State of one transfer, kept at a fixed heap address because libcurl holds raw pointers to it and
// to errorText until the easy handle is cleaned up.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::weak_ptr<HttpRequest> handle;
    Completion done;
    bool image = false;
    bool tooLarge = false;
    bool late = false;
    std::size_t maxBody = 0;
    std::chrono::steady_clock::time_point started;
    std::chrono::milliseconds deadlineBase{0};
    long deadlineBytesPerSecond = 1;
    std::vector<std::uint8_t> body;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, since it refers to the mime structure until its own cleanup.
    ~Transfer() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
        if (mime) {
            curl_mime_free(mime);
        }
    }
};

namespace {

void initCurlOnce() {
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isLoopback(const std::string& host) {
    const auto h = lower(host);
    return h == "127.0.0.1" || h == "localhost" || h == "[::1]" || h == "::1";
}

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    const std::size_t n = size * count;
    if (t->handle.expired()) {
        return 0;
    }
    // A body may reach the cap exactly: with a cap of 100 and 90 bytes stored, 10 more fit, while
    // 11 abort the transfer before anything is appended. Returning a count other than n is what
    // makes libcurl stop.
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

// libcurl calls this even while no data arrives, so a stalled transfer still meets its deadline; a
// nonzero return aborts it. The unnamed upload counters are ignored, so progress covers the
// download only.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    auto handle = t->handle.lock();
    if (!handle) {
        return 1;
    }
    if (total > 0) {
        handle->setProgress(
            static_cast<float>(static_cast<double>(now) / static_cast<double>(total)));
    }
    if (total > 0 && static_cast<std::size_t>(total) > t->maxBody) {
        t->tooLarge = true;
        return 1;
    }
    // An unknown length counts as 0 and gets only the base time. With the default options, an
    // announced 1048576 bytes at 32768 per second add 32000 ms to the base 30000 ms, 62 seconds in
    // all.
    const auto announced = static_cast<double>(std::max<curl_off_t>(total, 0));
    const auto allowed = t->deadlineBase + std::chrono::milliseconds(static_cast<std::int64_t>(
                                               announced * 1000.0 / t->deadlineBytesPerSecond));
    if (std::chrono::steady_clock::now() - t->started > allowed) {
        t->late = true;
        return 1;
    }
    return 0;
}

}  // namespace

// Writes *error only when it refuses, so error must not be null. The parser is given no default
// scheme, so an address without one is malformed.
bool transportAllowed(const std::string& url, const HttpOptions& options, std::string* error) {
    CURLU* parsed = curl_url();
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        *error = "malformed address";
    } else if (lower(scheme) == "https") {
        ok = true;
    } else if (lower(scheme) != "http") {
        *error = std::string("unsupported scheme ") + scheme;
    } else if (options.plainHttpOnLoopbackOnly && !isLoopback(host)) {
        *error = "plain http refused for a remote host";
    } else {
        ok = true;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return ok;
}

CurlHttpClient::CurlHttpClient(HttpOptions options) : options_(std::move(options)) {
    initCurlOnce();
    multi_ = curl_multi_init();
}

// Open transfers end as network errors on their handles, but their completions are not run. Easy
// handles are removed and destroyed before the multi handle, the order libcurl asks for.
CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        if (auto handle = transfer->handle.lock()) {
            handle->finish({Outcome::NetworkError, 0, "client closed", {}, std::nullopt});
        }
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url, Completion done) {
    return start(url, Kind::Document, nullptr, std::move(done));
}

std::shared_ptr<HttpRequest> CurlHttpClient::getImage(const std::string& url, Completion done) {
    return start(url, Kind::Picture, nullptr, std::move(done));
}

std::shared_ptr<HttpRequest> CurlHttpClient::getPack(const std::string& url, Completion done) {
    return start(url, Kind::Pack, nullptr, std::move(done));
}

// A kind's own cap applies only up to maxBodyBytes: a document gets 1 MiB by default, but 512 KiB
// if maxBodyBytes is lowered to that.
std::size_t CurlHttpClient::capOf(Kind kind) const {
    switch (kind) {
        case Kind::Document:
            return std::min(options_.maxDocumentBytes, options_.maxBodyBytes);
        case Kind::Picture:
            return std::min(options_.maxPictureBytes, options_.maxBodyBytes);
        case Kind::Pack:
            break;
    }
    return options_.maxBodyBytes;
}

std::shared_ptr<HttpRequest> CurlHttpClient::postMultipart(const std::string& url,
                                                           std::vector<FormPart> parts,
                                                           Completion done) {
    return start(url, Kind::Document, &parts, std::move(done));
}

std::shared_ptr<HttpRequest> CurlHttpClient::start(const std::string& url, Kind kind,
                                                   std::vector<FormPart>* parts, Completion done) {
    auto handle = std::make_shared<HttpRequest>(url);
    std::string refused;
    if (!transportAllowed(url, options_, &refused)) {
        // The handle is finished at once, but the completion waits for poll(), so it never runs
        // inside the caller's own request call. refused_ keeps the handle alive until then.
        handle->finish({Outcome::NetworkError, 0, refused, {}, std::nullopt});
        refused_.push_back({handle, std::move(done)});
        return handle;
    }
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->handle = handle;
    t->done = std::move(done);
    t->image = kind == Kind::Picture;
    t->maxBody = capOf(kind);
    t->started = std::chrono::steady_clock::now();
    t->deadlineBase = options_.deadlineBase;
    // At least 1, since onProgress divides by it.
    t->deadlineBytesPerSecond = std::max(options_.deadlineBytesPerSecond, 1L);
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Redirects may lead only to https, even from a plain http loopback address;
    // transportAllowed() sees just the first address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caPem.empty()) {
        curl_blob blob{options_.caPem.data(), options_.caPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.lowSpeedTime.count()));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Progress callbacks are off by default; without this, onProgress and its deadline would not
    // run.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (parts) {
        t->mime = curl_mime_init(e);
        for (const auto& part : *parts) {
            curl_mimepart* p = curl_mime_addpart(t->mime);
            curl_mime_name(p, part.name.c_str());
            // libcurl copies the data here, so parts need not outlive start(), though the sending
            // happens later in poll().
            curl_mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
            if (!part.fileName.empty()) {
                curl_mime_filename(p, part.fileName.c_str());
            }
            if (!part.contentType.empty()) {
                curl_mime_type(p, part.contentType.c_str());
            }
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_.emplace(e, std::move(t));
    return handle;
}

void CurlHttpClient::poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Moved out first, so a completion that starts another refused request adds to an empty
    // refused_ for the next poll() instead of growing the vector being walked.
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& [handle, done] : refused) {
        if (done) {
            done(*handle);
        }
    }
    // Transfers whose caller let go are dropped without a result.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        // Taken before the drop, which invalidates the iterator to the erased entry.
        auto next = std::next(it);
        if (it->second->handle.expired()) {
            dropTransfer(it->first);
        }
        it = next;
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) {
            // The fields are passed by value because removing the handle in finishTransfer()
            // invalidates msg.
            finishTransfer(msg->easy_handle, static_cast<int>(msg->data.result));
        }
    }
}

void CurlHttpClient::dropTransfer(void* easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.erase(easy);
}

void CurlHttpClient::finishTransfer(void* easy, int code) {
    auto found = transfers_.find(easy);
    if (found == transfers_.end()) {
        return;
    }
    // This function takes ownership and the map entry goes before the completion runs, so a
    // completion may start new requests and active() no longer counts this one.
    std::unique_ptr<Transfer> t = std::move(found->second);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.erase(found);
    auto handle = t->handle.lock();
    if (!handle) {
        return;
    }
    HttpResult result;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
    const auto curlCode = static_cast<CURLcode>(code);
    // The flags are tested first because libcurl reports a callback's abort only as a general
    // error, which would hide the real reason.
    if (t->tooLarge) {
        result.outcome = Outcome::NetworkError;
        result.error = "response larger than " + std::to_string(t->maxBody) + " bytes";
    } else if (t->late) {
        result.outcome = Outcome::NetworkError;
        result.error = "transfer deadline passed";
    } else if (curlCode != CURLE_OK) {
        result.outcome = Outcome::NetworkError;
        result.error = t->errorText[0] ? t->errorText : curl_easy_strerror(curlCode);
    } else if (result.status >= 400) {
        result.outcome = Outcome::HttpError;
        result.error = "HTTP/1.1 " + std::to_string(result.status);
    } else {
        result.outcome = Outcome::Success;
    }
    // The body is handed over on failure too, so an HTTP error keeps the server's response.
    result.body = std::move(t->body);
    if (t->image && result.ok()) {
        result.image = image::decodePng(result.body, &result.error);
    }
    // Finishing comes before the completion, which therefore sees the final result; the local
    // shared pointer keeps the handle alive during the call.
    handle->finish(std::move(result));
    if (t->done) {
        t->done(*handle);
    }
}

}  // namespace quorva::http
