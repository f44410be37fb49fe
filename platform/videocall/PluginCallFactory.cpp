/*
 * Forwards each factory request to a backend that a shared library supplies at run time. The
 * requests all go through backend(), which opens the library on first use and remembers the
 * outcome, good or bad. When there is no backend, the saved failure text goes to ensureInit()'s
 * callback and the other requests give empty results.
 */
#include "platform/videocall/PluginCallFactory.h"

#include <dlfcn.h>

#include "platform/log/Log.h"
#include "platform/videocall/WebRtcPlugin.h"

namespace quorva::videocall {
namespace {

// Handed to the library as its log function, so that its lines end up in the program's own log.
void toProgramLog(log::Level level, std::string_view line) {
    switch (level) {
        case log::Level::Info:
            log::info(line);
            return;
        case log::Level::Warning:
            log::warning(line);
            return;
        case log::Level::Error:
            log::error(line);
            return;
    }
}

}  // namespace

PluginCallFactory::PluginCallFactory(std::string libraryPath,
                                     std::function<WebRtcOptions()> options)
    : path_(std::move(libraryPath)), options_(std::move(options)) {}

// Const because the camera queries need it too; the members it fills are therefore mutable.
ICallFactory* PluginCallFactory::backend() const {
    if (tried_) {
        return backend_.get();
    }
    // Set before the attempt, so a library that fails to open is not tried again and failure_
    // keeps the first reason.
    tried_ = true;
    // Never closed: calls the library made may outlive this factory.
    void* library = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = library != nullptr
                           ? reinterpret_cast<WebRtcPluginEntry>(dlsym(library, kWebRtcPluginEntry))
                           : nullptr;
    if (entry == nullptr) {
        // Read at once, because a later dl call would replace the message; it may also be null.
        const char* why = dlerror();
        failure_ = "the video-call library " + path_ + " does not open" +
                   (why != nullptr ? std::string(": ") + why : std::string());
        log::error("PluginCallFactory:: " + failure_);
        return nullptr;
    }
    // The entry point fills backend_ through the reference. An empty options function gives
    // default options.
    entry({options_ ? options_() : WebRtcOptions{}, toProgramLog}, backend_);
    // A library can open and have the entry point yet still supply no factory, which needs its own
    // message.
    if (!backend_) {
        failure_ = "the video-call library " + path_ + " made no factory";
        log::error("PluginCallFactory:: " + failure_);
    }
    return backend_.get();
}

void PluginCallFactory::ensureInit(std::function<void()> onReady,
                                   std::function<void(const std::string&)> onFailed) {
    if (auto* b = backend()) {
        b->ensureInit(std::move(onReady), std::move(onFailed));
    } else if (onFailed) {
        onFailed(failure_);
    }
}

std::unique_ptr<ICall> PluginCallFactory::createCall(const NetworkConfig& config) {
    // Opens the library if nothing has done so yet, so a call can be asked for without
    // ensureInit().
    auto* b = backend();
    return b != nullptr ? b->createCall(config) : nullptr;
}

std::vector<std::string> PluginCallFactory::videoDevices() const {
    auto* b = backend();
    return b != nullptr ? b->videoDevices() : std::vector<std::string>{};
}

bool PluginCallFactory::canSelectVideoDevice() const {
    auto* b = backend();
    return b != nullptr && b->canSelectVideoDevice();
}

std::string PluginCallFactory::defaultVideoDevice() const {
    auto* b = backend();
    return b != nullptr ? b->defaultVideoDevice() : std::string{};
}

}  // namespace quorva::videocall
