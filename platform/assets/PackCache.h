#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetPack.h"
#include "platform/http/HttpClient.h"

namespace quorva::assets {

// One pack request. Done either with a pack, with an error text, or with
// neither when a pack of the same content is already loaded.
class PackRequest {
  public:
    bool done() const { return done_; }
    // Download share, 0 to 1; 1 once done.
    float progress() const;
    const std::string& error() const { return error_; }
    const std::shared_ptr<AssetPack>& pack() const { return pack_; }
    bool fromCache() const { return fromCache_; }

  private:
    friend class PackCache;
    bool done_ = false;
    bool fromCache_ = false;
    std::string error_;
    std::shared_ptr<AssetPack> pack_;
    std::shared_ptr<http::HttpRequest> transfer_;
};

// Versioned pack cache: a pack of the same address and version is served
// from disk, otherwise downloaded, checked and stored.
class IPackCache {
  public:
    virtual ~IPackCache() = default;
    virtual bool ready() const = 0;
    virtual std::shared_ptr<PackRequest> request(const std::string& url, std::uint32_t version) = 0;
};

// Keeps one file per address (<root>/<hash of address>/<version>.qpak); a new
// version replaces the older ones. Downloads run on the given client and end
// inside its poll(); cache hits end at once.
class PackCache final : public IPackCache {
  public:
    PackCache(std::filesystem::path root, http::HttpClient& http);
    ~PackCache() override;

    bool ready() const override { return true; }
    std::shared_ptr<PackRequest> request(const std::string& url, std::uint32_t version) override;

    std::filesystem::path fileFor(const std::string& url, std::uint32_t version) const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace quorva::assets
