/*
 * Serves a pack from disk when a file for its address and version exists and passes the check, and
 * otherwise downloads, checks, stores and hands it over. request() returns at once with a
 * PackRequest that is either finished or carries a transfer whose completion fills it in later.
 * The working state sits in Core behind a shared pointer, so a completion can find out whether the
 * cache still exists. Both successful paths end in Core::hand.
 */
#include "platform/assets/PackCache.h"

#include <fstream>

namespace quorva::assets {

namespace fs = std::filesystem;

// done_ is tested first because the completion moves transfer_ away; a failed request therefore
// also reports 1.
float PackRequest::progress() const {
    if (done_) {
        return 1.0f;
    }
    return transfer_ ? transfer_->progress() : 0.0f;
}

struct PackCache::Core {
    fs::path root;
    http::HttpClient* http = nullptr;
    // Packs handed out, to refuse a second copy of the same content.
    std::vector<std::weak_ptr<AssetPack>> live;

    // Hashing turns an address into a plain folder name; 32 hex digits are the first 16 bytes of
    // the digest.
    fs::path folderFor(const std::string& url) const {
        return root / toHex(sha256(url)).substr(0, 32);
    }

    fs::path fileFor(const std::string& url, std::uint32_t version) const {
        return folderFor(url) / (std::to_string(version) + ".qpak");
    }

    // A pack that is still held but already unloaded does not count, so its content can be handed
    // out again.
    bool sameContentLoaded(const Digest& digest) {
        std::erase_if(live, [](const auto& w) { return w.expired(); });
        for (const auto& w : live) {
            auto p = w.lock();
            if (p && p->loaded() && p->digest() == digest) {
                return true;
            }
        }
        return false;
    }

    void hand(PackRequest& r, std::shared_ptr<AssetPack> pack) {
        if (sameContentLoaded(pack->digest())) {
            return;
        }
        live.push_back(pack);
        r.pack_ = std::move(pack);
    }

    // Writes through a temporary file so a crash never leaves half a pack.
    void store(const std::string& url, std::uint32_t version, const Bytes& bytes) {
        std::error_code ec;
        const fs::path folder = folderFor(url);
        fs::create_directories(folder, ec);
        const fs::path target = fileFor(url, version);
        const fs::path temp = target.string() + ".part";
        {
            // The inner scope closes the stream, and so flushes it, before the rename.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                fs::remove(temp, ec);
                return;
            }
        }
        fs::rename(temp, target, ec);
        // Leftover .part files and other versions go alike, whichever is higher: storing 3 after 5
        // removes 5.
        for (const auto& old : fs::directory_iterator(folder, ec)) {
            if (old.path() != target) {
                fs::remove(old.path(), ec);
            }
        }
    }
};

namespace {

// Opening at the end makes tellg() give the size; an empty file succeeds with no bytes.
bool readFile(const fs::path& path, Bytes* out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const auto size = in.tellg();
    if (size < 0) {
        return false;
    }
    out->resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(out->data()), static_cast<std::streamsize>(size)));
}

}  // namespace

// The client is kept as a plain pointer, so it must outlive every call to request().
PackCache::PackCache(fs::path root, http::HttpClient& http) : core_(std::make_shared<Core>()) {
    core_->root = std::move(root);
    core_->http = &http;
    std::error_code ec;
    fs::create_directories(core_->root, ec);
}

PackCache::~PackCache() = default;

fs::path PackCache::fileFor(const std::string& url, std::uint32_t version) const {
    return core_->fileFor(url, version);
}

std::shared_ptr<PackRequest> PackCache::request(const std::string& url, std::uint32_t version) {
    auto r = std::make_shared<PackRequest>();
    const fs::path cached = core_->fileFor(url, version);
    Bytes bytes;
    if (readFile(cached, &bytes)) {
        std::string why;
        if (auto pack = AssetPack::load(std::move(bytes), &why)) {
            r->done_ = true;
            r->fromCache_ = true;
            core_->hand(*r, std::move(pack));
            return r;
        }
        // A damaged cache file is dropped and fetched again.
        std::error_code ec;
        fs::remove(cached, ec);
    }
    // With weak captures the callback keeps neither cache nor request alive; if either is gone,
    // the completion returns without storing anything.
    std::weak_ptr<Core> core = core_;
    std::weak_ptr<PackRequest> weak = r;
    r->transfer_ =
        core_->http->getPack(url, [core, weak, url, version](const http::HttpRequest& t) {
            auto self = core.lock();
            auto req = weak.lock();
            if (!self || !req) {
                return;
            }
            // Released when this completion returns; the body is not kept twice.
            auto transfer = std::move(req->transfer_);
            // Set before the result is examined, so each exit below leaves a finished request.
            req->done_ = true;
            const auto& result = t.result();
            if (!result.ok()) {
                req->error_ = result.error.empty() ? "transfer failed" : result.error;
                return;
            }
            std::string why;
            // The body is passed as a copy because store() still needs it.
            auto pack = AssetPack::load(result.body, &why);
            if (!pack) {
                req->error_ = why + ": " + url;
                return;
            }
            // Storing comes before handing over, so content refused as a duplicate is still cached
            // under this address.
            self->store(url, version, result.body);
            self->hand(*req, std::move(pack));
        });
    return r;
}

}  // namespace quorva::assets
