/*
 * Runs one call over GStreamer: a shared sending pipeline feeds a webrtcbin per remote peer, and a
 * WebSocket client carries the join, descriptions and candidates. Use goes configure(), listen(),
 * then repeated update(). GStreamer's callbacks run on other threads; they hold a PeerLink and
 * queue closures through post(), which update() runs on the caller's thread before it delivers the
 * gathered events. So peers_ needs no lock, while mutex_ guards tasks_ and receiversMutex_ guards
 * links_. dispose() stops the pipeline before it frees the peers, whose links the callbacks use.
 */
#include "platform/videocall/WebRtcCall.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/video/video.h>
#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>

#include <agent.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/videocall/WebRtcDevices.h"

namespace quorva::videocall {

using Json = nlohmann::json;

// What GStreamer's threads may touch of one peer: no pointer into the call
// is used once `alive` is false.
struct PeerLink {
    WebRtcCall* call = nullptr;
    // Shared by the call and all its links, so a single store in dispose() turns every callback
    // off.
    std::shared_ptr<std::atomic<bool>> alive;
    // The id from the signalling host, or kOwnFrames for the local preview.
    int remote = 0;
};

// State of one remote peer, used on the thread that runs update(). `remote` names the peer in
// signalling and in pipeline element names; `connection` is the local id that events carry.
struct WebRtcCall::Peer {
    int remote = 0;
    ConnectionId connection = kInvalidConnection;
    std::string userKey;
    GstElement* webrtc = nullptr;
    bool remoteVideo = false;
    bool remoteAudio = false;
    // Set when the descriptions have been exchanged: on the offering side when the answer arrives,
    // on the answering side when its answer goes out.
    bool accepted = false;
    // Stops the connection deadline; once set it stays set.
    bool iceConnected = false;
    // Lets fail() report once, although checkDeadlines() meets the same late peer at every update.
    bool failed = false;
    // The offer or answer waits until every sending branch has carried its
    // first buffer: a send pad that has no caps when the local description
    // is set is left unconnected by webrtcbin, and stays silent.
    int sendersPending = 0;
    // A request that describe() clears as it starts the work, so one request gives one
    // description.
    bool offerDue = false;
    bool answerDue = false;
    // Set in addPeer() and again in accept(), so the wait for the first media and the wait for ICE
    // get ten seconds each.
    std::chrono::steady_clock::time_point deadline;
    // Minus infinity stands for silence and for no measurement yet.
    double level = -std::numeric_limits<double>::infinity();
    // Callback data of this peer's elements, so it has to live as long as they do; that is why
    // removePeer() keeps the Peer instead of freeing it.
    std::unique_ptr<PeerLink> link;
};

namespace {

// The payload numbers must agree with the payloaders in buildSenders(), which use pt=96 for video
// and pt=97 for audio. The same caps are given to the transceivers.
constexpr const char* kVideoCaps =
    "application/x-rtp,media=video,encoding-name=VP8,payload=96,clock-rate=90000";
constexpr const char* kAudioCaps =
    "application/x-rtp,media=audio,encoding-name=OPUS,payload=97,clock-rate=48000";
// Bounds the memory held in waiting frames when update() is not called for a while.
constexpr std::size_t kMaxPendingTasks = 256;
constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr auto kIceCloseWait = std::chrono::seconds(2);

// Matches the whole address, so a longer host name that merely begins with a loopback name does
// not pass.
bool isLoopbackUrl(const std::string& url) {
    static const std::regex loopback(R"(^wss?://(127\.0\.0\.1|localhost|\[::1\])(:\d+)?(/.*)?$)");
    return std::regex_match(url, loopback);
}

// The connection address of an ICE candidate line ("candidate:F C P PRIO ADDR PORT typ ...").
std::string candidateAddress(const std::string& candidate) {
    std::istringstream in(candidate);
    std::string field;
    for (int i = 0; i < 5 && (in >> field); ++i) {
    }
    return field;
}

// Which media the remote side sends, from its description. A media line with
// port 0 is rejected, unless it is bundle-only: under max-bundle an offer
// gives every line but the first port 0 and carries them on the first's
// transport.
void remoteTracks(const GstSDPMessage* sdp, bool& video, bool& audio) {
    // Cleared first, so a later description replaces the earlier result instead of adding to it.
    video = audio = false;
    for (guint i = 0; i < gst_sdp_message_medias_len(sdp); ++i) {
        const GstSDPMedia* media = gst_sdp_message_get_media(sdp, i);
        if (gst_sdp_media_get_port(media) == 0 &&
            !gst_sdp_media_get_attribute_val(media, "bundle-only")) {
            continue;
        }
        // A line without any direction attribute counts as sending, because SDP takes sendrecv as
        // the default.
        const bool sends = gst_sdp_media_get_attribute_val(media, "sendonly") ||
                           gst_sdp_media_get_attribute_val(media, "sendrecv") ||
                           (!gst_sdp_media_get_attribute_val(media, "recvonly") &&
                            !gst_sdp_media_get_attribute_val(media, "inactive"));
        const std::string kind = gst_sdp_media_get_media(media);
        (kind == "video" ? video : audio) |= sends;
    }
}

std::string turnUrl(const RelayServer& relay) {
    std::string host = relay.url;
    for (const char* scheme : {"turn:", "turn://"}) {
        if (host.rfind(scheme, 0) == 0) {
            host = host.substr(std::string(scheme).size());
        }
    }
    // Both are escaped because ":" and "@" divide the URL: a password "a:b@c" becomes "a%3Ab%40c".
    // The escaped strings are allocated by GLib and freed below.
    gchar* user = g_uri_escape_string(relay.user.c_str(), nullptr, FALSE);
    gchar* pass = g_uri_escape_string(relay.password.c_str(), nullptr, FALSE);
    std::string url = std::string("turn://") + user + ":" + pass + "@" + host;
    g_free(user);
    g_free(pass);
    return url;
}

GstFlowReturn onSample(GstAppSink* sink, gpointer data);

// Gives the ICE agent 127.0.0.1 as its only local address, so gathering
// offers nothing else. False when the agent cannot be reached.
bool restrictToLoopback(GstElement* webrtc) {
    GObject* ice = nullptr;
    // g_object_get hands out a new reference, here and for the agent below, so each is released
    // before returning.
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice) {
        return false;
    }
    NiceAgent* agent = nullptr;
    // Looked up first because an ICE object of another kind may lack this property; the result is
    // then false.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent")) {
        g_object_get(ice, "agent", &agent, nullptr);
    }
    bool done = false;
    if (agent) {
        NiceAddress address;
        nice_address_init(&address);
        done = nice_address_set_from_string(&address, "127.0.0.1") &&
               nice_agent_add_local_address(agent, &address);
        g_object_unref(agent);
    }
    g_object_unref(ice);
    return done;
}

// A session description for the log: each media line's kind, mid, port,
// bundling and direction; no credentials.
std::string mediaSummary(const GstSDPMessage* sdp) {
    std::string text;
    for (guint i = 0; i < gst_sdp_message_medias_len(sdp); ++i) {
        const GstSDPMedia* media = gst_sdp_message_get_media(sdp, i);
        std::string direction = "sendrecv";
        for (const char* d : {"sendonly", "recvonly", "inactive", "sendrecv"}) {
            if (gst_sdp_media_get_attribute_val(media, d)) {
                direction = d;
                break;
            }
        }
        const gchar* mid = gst_sdp_media_get_attribute_val(media, "mid");
        const bool bundleOnly = gst_sdp_media_get_attribute_val(media, "bundle-only") != nullptr;
        text += std::string(i ? ", " : "") + gst_sdp_media_get_media(media) + " mid " +
                (mid ? mid : "-") + " port " + std::to_string(gst_sdp_media_get_port(media)) +
                (bundleOnly ? " bundle-only " : " ") + direction;
    }
    return text.empty() ? "no media" : text;
}

// Parses into a message of its own and frees it. Text that does not parse gives a word for the log
// instead of an error.
std::string mediaSummary(const std::string& sdpText) {
    GstSDPMessage* sdp = nullptr;
    if (gst_sdp_message_new_from_text(sdpText.c_str(), &sdp) != GST_SDP_OK || !sdp) {
        return "unreadable";
    }
    std::string text = mediaSummary(sdp);
    gst_sdp_message_free(sdp);
    return text;
}

// Closes the ICE agent of a webrtcbin with libnice's asynchronous close, so
// its relay allocations and refreshes end on the relay, and waits for it a
// little. The close reports on a context of our own, iterated here.
void closeIceAgent(GstElement* webrtc) {
    GObject* ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice) {
        return;
    }
    NiceAgent* agent = nullptr;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent")) {
        g_object_get(ice, "agent", &agent, nullptr);
    }
    if (agent) {
        GMainContext* context = g_main_context_new();
        // On the heap, because the callback may still run after this function has stopped waiting.
        auto* closed = new std::atomic<bool>(false);
        // The close reports to the context that is the thread's default when it starts, so the
        // private one is pushed just for that call. The program's main loop is then not needed.
        g_main_context_push_thread_default(context);
        nice_agent_close_async(
            agent,
            [](GObject*, GAsyncResult*, gpointer data) {
                static_cast<std::atomic<bool>*>(data)->store(true);
            },
            closed);
        g_main_context_pop_thread_default(context);
        // The caller is blocked for up to two seconds per agent, so disposing a call with three
        // peers that do not respond can take about six.
        const auto until = std::chrono::steady_clock::now() + kIceCloseWait;
        while (!closed->load() && std::chrono::steady_clock::now() < until) {
            // Does not wait for an event; when nothing is ready it sleeps 2 ms and the loop looks
            // at the clock again, so the limit holds even if no event comes.
            if (!g_main_context_iteration(context, FALSE)) {
                g_usleep(2000);
            }
        }
        if (closed->load()) {
            delete closed;
        } else {
            // The flag stays allocated here, since the close may still finish and write to it.
            log::warning("video call: the ICE agent did not close in time");
        }
        g_main_context_unref(context);
        g_object_unref(agent);
    }
    g_object_unref(ice);
}

// Used for the preview and for received video alike; the link tells onSample() whose frame it has.
// The link is passed without a destroy function, so its owner must keep it until the sink has
// stopped.
void watchFrames(GstElement* sink, PeerLink* link) {
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, link, nullptr);
}

}  // namespace

// Frames: copied out on the streaming thread, delivered in update().
namespace {
// Runs on the sink's streaming thread. The sample is pulled even when the call is ending, and a
// frame that cannot be read is skipped with GST_FLOW_OK, because an error result would stop the
// whole branch.
GstFlowReturn onSample(GstAppSink* sink, gpointer data) {
    auto* link = static_cast<PeerLink*>(data);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample) {
        return GST_FLOW_OK;
    }
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoFrame mapped;
    // The order matters: mapping needs the video info filled in from the caps just before it.
    if (link->alive->load() && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_video_frame_map(&mapped, &info, buffer, GST_MAP_READ)) {
        auto frame = std::make_shared<VideoFrame>();
        frame->width = GST_VIDEO_FRAME_WIDTH(&mapped);
        frame->height = GST_VIDEO_FRAME_HEIGHT(&mapped);
        // Four bytes a pixel, as both sinks are fed RGBA: a frame 640 wide has rows of 2560 bytes.
        // The mapped rows may be padded to a longer stride, so they are copied one at a time and
        // the result is packed tightly.
        const auto row = static_cast<std::size_t>(frame->width) * 4;
        frame->bytes.resize(row * frame->height);
        const auto* pixels =
            static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, 0));
        const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0);
        for (int y = 0; y < frame->height; ++y) {
            std::copy_n(pixels + static_cast<std::ptrdiff_t>(y) * stride, row,
                        frame->bytes.begin() + static_cast<std::ptrdiff_t>(y * row));
        }
        // The pixels have been copied by now, so the buffer can go back to GStreamer while the
        // frame waits for update().
        gst_video_frame_unmap(&mapped);
        WebRtcCall* call = link->call;
        const int remote = link->remote;
        call->postFrame(remote, std::move(frame));
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}
}  // namespace

WebRtcCall::WebRtcCall(const WebRtcOptions& options, NetworkConfig config)
    : options_(options),
      config_(std::move(config)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {
    for (const RelayServer& relay : config_.relays) {
        log::addSecret(relay.password);
    }
    // The preview belongs to no peer, so it has a link of its own that lives as long as the call.
    ownLink_ = std::make_unique<PeerLink>(PeerLink{this, alive_, kOwnFrames});
}

WebRtcCall::~WebRtcCall() {
    dispose();
}

CallHandlerId WebRtcCall::addEventHandler(CallEventHandler handler) {
    return handlers_.add(std::move(handler));
}

void WebRtcCall::removeEventHandler(CallHandlerId id) {
    handlers_.remove(id);
}

// The way from GStreamer's threads into update(). A task is dropped when the call has been
// disposed or when 256 are already waiting, so the caller cannot count on it being run.
void WebRtcCall::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (alive_->load() && tasks_.size() < kMaxPendingTasks) {
        tasks_.push_back(std::move(task));
    }
}

// The peer is looked up when the task runs, not when the frame was taken: it may have left in
// between, and then the frame is dropped.
void WebRtcCall::postFrame(int remote, std::shared_ptr<const VideoFrame> frame) {
    post([this, remote, frame = std::move(frame)]() mutable {
        if (remote == kOwnFrames) {
            // The preview has no connection, which is how a handler can tell it from a received
            // frame.
            emit(frameEvent(kInvalidConnection, std::move(frame)));
            return;
        }
        const auto peer = peers_.find(remote);
        if (peer != peers_.end()) {
            emit(frameEvent(peer->second->connection, std::move(frame)));
        }
    });
}

// Handlers are not called from here but at the end of update(), so configure() and listen() do not
// call back into the user's code while they run.
void WebRtcCall::emit(CallEvent event) {
    events_.push_back(std::move(event));
}

void WebRtcCall::configure(const MediaConfig& config) {
    if (disposed_) {
        return;
    }
    // Closed once listening, because attachReceiver() reads media_ on a streaming thread without a
    // lock. Before that, a second configuration replaces the first.
    if (config.maxWidth <= 0 || config.maxHeight <= 0 || listening_) {
        emit(textEvent(CallEventKind::ConfigurationFailed, "bad or late media configuration"));
        return;
    }
    media_ = config;
    configured_ = true;
    emit(callEvent(CallEventKind::ConfigurationComplete));
}

// Builds and starts the one pipeline that all peers share. A call that sends neither video nor
// audio still gets an empty pipeline, since the peers' elements are added to it. Each failure
// queues ConfigurationFailed before returning false.
bool WebRtcCall::buildSenders() {
    // Keeps the ideal size within the maximum and above zero: ideal 1280 with maximum 640 gives
    // 640, and ideal 0 gives 1.
    const int width = std::max(1, std::min(media_.idealWidth, media_.maxWidth));
    const int height = std::max(1, std::min(media_.idealHeight, media_.maxHeight));
    // No key-frame interval: a key frame is forced whenever a peer connects,
    // and receivers ask for one (PLI) until they have it.
    std::ostringstream description;
    const CameraDevice camera =
        media_.video ? chooseCamera(options_, media_.videoDeviceName) : CameraDevice{};
    // An empty source leaves out the video branch; videoTee_ then stays null and the call just
    // receives video.
    if (!camera.source.empty()) {
        // The first tee splits the camera. The preview side keeps two buffers and drops old ones,
        // so a slow preview does not hold up the encoder. The other side encodes once for all
        // peers, and its last tee may stay unlinked so that it runs while nobody is connected.
        description << camera.source << " ! videoconvert ! videoscale ! video/x-raw,width=" << width
                    << ",height=" << height
                    << ",framerate=15/1,pixel-aspect-ratio=1/1 ! tee name=raw"
                    << " raw. ! queue leaky=downstream max-size-buffers=2 ! videoconvert !"
                    << " video/x-raw,format=RGBA ! appsink name=own drop=true max-buffers=2"
                    << " sync=false raw. ! queue ! vp8enc name=venc deadline=1 ! rtpvp8pay pt=96 ! "
                    << kVideoCaps << " ! tee name=vrtp allow-not-linked=true ";
    }
    if (media_.audio) {
        // Without sound devices a steady 440 Hz tone takes the microphone's place. The volume
        // element comes after either source, so mute works the same way for both.
        description << (options_.soundDevices ? "autoaudiosrc"
                                              : "audiotestsrc is-live=true wave=sine freq=440")
                    << " ! audioconvert ! audioresample ! volume name=mic ! opusenc ! "
                    << "rtpopuspay pt=97 ! " << kAudioCaps
                    << " ! tee name=artp allow-not-linked=true";
    }
    const std::string text = description.str();
    GError* error = nullptr;
    // The parser can return a pipeline together with an error, so both are checked below and a
    // partly built pipeline is released.
    pipeline_ = text.empty() ? gst_pipeline_new(nullptr) : gst_parse_launch(text.c_str(), &error);
    if (!pipeline_ || error) {
        emit(textEvent(CallEventKind::ConfigurationFailed,
                       error ? error->message : "pipeline not made"));
        g_clear_error(&error);
        if (pipeline_) {
            gst_object_unref(pipeline_);
            pipeline_ = nullptr;
        }
        return false;
    }
    if (!GST_IS_PIPELINE(pipeline_)) {
        // A single chain parses to its element; wrap it.
        GstElement* wrapper = gst_pipeline_new(nullptr);
        // The wrapper takes over the floating element, which leaves a single object to release.
        gst_bin_add(GST_BIN(wrapper), pipeline_);
        pipeline_ = wrapper;
    }
    // Each lookup gives a new reference, or null for a branch that was not built; dispose()
    // releases them. Later code reads a null tee as "this kind is not sent".
    videoTee_ = gst_bin_get_by_name(GST_BIN(pipeline_), "vrtp");
    videoEncoder_ = gst_bin_get_by_name(GST_BIN(pipeline_), "venc");
    audioTee_ = gst_bin_get_by_name(GST_BIN(pipeline_), "artp");
    micVolume_ = gst_bin_get_by_name(GST_BIN(pipeline_), "mic");
    if (micVolume_) {
        // setMute() may have come before the element existed, when it could just store the wish.
        g_object_set(micVolume_, "mute", mute_ ? TRUE : FALSE, nullptr);
    }
    if (GstElement* own = gst_bin_get_by_name(GST_BIN(pipeline_), "own")) {
        watchFrames(own, ownLink_.get());
        gst_object_unref(own);
    }
    // Only an immediate failure shows here; errors that come later arrive on the bus and are
    // reported by pollBus().
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        emit(textEvent(CallEventKind::ConfigurationFailed, "the media pipeline did not start"));
        gst_element_set_state(pipeline_, GST_STATE_NULL);
        return false;
    }
    return true;
}

// The pipeline is built before the signalling connection is started, because addPeer() makes no
// peer without one. Success here means that connecting has begun; the outcome arrives during later
// updates.
void WebRtcCall::listen(const std::string& address) {
    if (disposed_ || listening_) {
        return;
    }
    if (!configured_ || address.empty()) {
        emit(textEvent(CallEventKind::ListeningFailed, "not configured"));
        return;
    }
    if (!buildSenders()) {
        emit(textEvent(CallEventKind::ListeningFailed, "no media pipeline"));
        return;
    }
    // Settled before any peer exists, since addPeer() limits its ICE agent by it and both
    // directions of candidates are filtered by it.
    loopbackOnly_ = isLoopbackUrl(config_.signalingUrl);
    address_ = address;
    signaling_ = std::make_unique<SignalingClient>(SignalingClient::Options{options_.caPem});
    // The join waits for the open connection, because send() drops text before that.
    signaling_->onOpen = [this] {
        signaling_->send(
            Json{{"type", "join"}, {"address", address_}, {"userKey", config_.userKey}}.dump());
    };
    signaling_->onMessage = [this](const std::string& text) { onSignal(text); };
    signaling_->onClosed = [this](const std::string& reason) { onSignalClosed(reason); };
    std::string error;
    if (!signaling_->connect(config_.signalingUrl, &error)) {
        emit(textEvent(CallEventKind::ListeningFailed, error));
        return;
    }
    listening_ = true;
}

// joined_ tells the two cases apart: before the host's "peers" reply the call never began to
// listen, after it a working call has lost its signalling. Peers already made are kept.
void WebRtcCall::onSignalClosed(const std::string& reason) {
    if (!joined_) {
        emit(textEvent(CallEventKind::ListeningFailed, "signalling: " + reason));
    } else {
        emit(textEvent(CallEventKind::ConnectionFailed, "signalling lost: " + reason));
    }
    joined_ = false;
}

// Takes the message by value so that it can add the receiver.
void WebRtcCall::sendSignal(int to, Json message) {
    message["to"] = to;
    if (signaling_) {
        signaling_->send(message.dump());
    }
}

// Acts on one message from the host. The newcomer makes the offers: it gets the list of those
// present and adds them as peers to offer to, while those already there learn of it through its
// offer. So if B joins while A is present, B offers and A answers, and the two do not both offer
// at once.
void WebRtcCall::onSignal(const std::string& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and is
    // ignored below.
    Json message = Json::parse(text, nullptr, false);
    if (!message.is_object() || !message.contains("type") || !message["type"].is_string()) {
        return;
    }
    const std::string type = message["type"];
    // A missing or non-integer value reads as -1, so the text "3" also gives -1; the checks on
    // `from` and `mline` below turn that away.
    const auto number = [&](const char* key) {
        return message.contains(key) && message[key].is_number_integer() ? message[key].get<int>()
                                                                         : -1;
    };
    const auto string = [&](const char* key) {
        return message.contains(key) && message[key].is_string() ? message[key].get<std::string>()
                                                                 : std::string{};
    };
    if (type == "peers") {
        // The host's reply, not the opened connection, is what counts as having joined.
        joined_ = true;
        emit(callEvent(CallEventKind::WaitForIncomingCall));
        if (message.contains("peers") && message["peers"].is_array()) {
            for (const Json& peer : message["peers"]) {
                if (peer.is_object() && peer.contains("id") && peer["id"].is_number_integer()) {
                    addPeer(peer["id"].get<int>(),
                            peer.contains("userKey") && peer["userKey"].is_string()
                                ? peer["userKey"].get<std::string>()
                                : std::string{},
                            true);
                }
            }
        }
    } else if (type == "offer" || type == "answer") {
        const int from = number("from");
        Peer* peer = nullptr;
        // A known peer is used again. An offer from an unknown id makes a new peer that will
        // answer, while an answer from an unknown id is ignored.
        if (const auto it = peers_.find(from); it != peers_.end()) {
            peer = it->second.get();
        } else if (type == "offer" && from >= 0) {
            peer = addPeer(from, string("userKey"), false);
        }
        if (peer) {
            applyRemote(*peer, type == "offer", string("sdp"));
        }
    } else if (type == "candidate") {
        const auto it = peers_.find(number("from"));
        const std::string candidate = string("candidate");
        const int mline = number("mline");
        // Also covers a candidate that arrives after its peer has left.
        if (it == peers_.end() || mline < 0 || candidate.empty()) {
            return;
        }
        const std::string address = candidateAddress(candidate);
        // Recorded before the filter, so candidates_ holds the rejected addresses too.
        candidates_.push_back(address);
        if (loopbackOnly_ && address != "127.0.0.1") {
            return;
        }
        g_signal_emit_by_name(it->second->webrtc, "add-ice-candidate", static_cast<guint>(mline),
                              candidate.c_str());
    } else if (type == "peer-left") {
        // An id that is not known, or was already removed, changes nothing.
        removePeer(number("id"), true);
    } else if (type == "error") {
        emit(textEvent(CallEventKind::Message, string("reason")));
    }
}

namespace {

// What a promise callback needs to find its peer again. `offer` chooses the field to read from the
// reply; the promise's destroy function deletes the context.
struct PromiseContext {
    PeerLink* link;
    GstElement* webrtc;
    bool offer;
};

void onDescriptionCreated(GstPromise* promise, gpointer data) {
    auto* context = static_cast<PromiseContext*>(data);
    const GstStructure* reply = gst_promise_get_reply(promise);
    GstWebRTCSessionDescription* description = nullptr;
    if (reply) {
        // This gives a copy of the description, so it remains valid without the promise and has to
        // be freed on both ways out.
        gst_structure_get(reply, context->offer ? "offer" : "answer",
                          GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
    }
    gst_promise_unref(promise);
    if (!description || !context->link->alive->load()) {
        if (description) {
            gst_webrtc_session_description_free(description);
        }
        return;
    }
    // Queued before the description is applied: gathering starts with it,
    // and no candidate may reach the peer ahead of the description.
    gchar* text = gst_sdp_message_as_text(description->sdp);
    context->link->call->postDescription(context->link->remote, context->offer, text);
    g_free(text);
    g_signal_emit_by_name(context->webrtc, "set-local-description", description, nullptr);
    gst_webrtc_session_description_free(description);
}

// An answer can be created only after the remote offer has been applied, so the request for one
// starts from here and goes back through update().
void onRemoteSet(GstPromise* promise, gpointer data) {
    auto* context = static_cast<PromiseContext*>(data);
    gst_promise_unref(promise);
    if (context->link->alive->load()) {
        context->link->call->postRemoteOfferSet(context->link->remote);
    }
}

// The first buffer leaving a sending branch's queue: its caps have reached
// webrtcbin by then (sticky events go ahead of the buffer).
GstPadProbeReturn onFirstBuffer(GstPad* pad, GstPadProbeInfo*, gpointer data) {
    // Stays in place until the pad has caps, since the report is meant to say that webrtcbin knows
    // the format.
    if (!gst_pad_has_current_caps(pad)) {
        return GST_PAD_PROBE_OK;
    }
    auto* link = static_cast<PeerLink*>(data);
    if (link->alive->load()) {
        link->call->postSenderReady(link->remote);
    }
    // Removing the probe makes a branch report once, so sendersPending goes down by one for each
    // branch.
    return GST_PAD_PROBE_REMOVE;
}

// The text is copied into a string for the task, as it belongs to the signal and may be gone once
// this returns.
void onCandidate(GstElement*, guint mline, gchar* candidate, gpointer data) {
    auto* link = static_cast<PeerLink*>(data);
    if (link->alive->load()) {
        link->call->postCandidate(link->remote, mline, candidate);
    }
}

void onPadAdded(GstElement*, GstPad* pad, gpointer data) {
    auto* link = static_cast<PeerLink*>(data);
    // The sink pads that addPeer() requests are announced here as well; just the source pads carry
    // received media.
    if (link->alive->load() && GST_PAD_DIRECTION(pad) == GST_PAD_SRC) {
        link->call->attachReceiver(link->remote, pad);
    }
}

// Passes on two states: a failure, which is reported to the user, and a connection, which asks the
// encoder for a key frame.
void onConnectionState(GstElement* webrtc, GParamSpec*, gpointer data) {
    auto* link = static_cast<PeerLink*>(data);
    GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
    g_object_get(webrtc, "connection-state", &state, nullptr);
    if (!link->alive->load()) {
        return;
    }
    if (state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED) {
        link->call->postConnectionFailed(link->remote);
    } else if (state == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED) {
        link->call->postPeerConnected(link->remote);
    }
}

void onIceState(GstElement* webrtc, GParamSpec*, gpointer data) {
    auto* link = static_cast<PeerLink*>(data);
    GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
    g_object_get(webrtc, "ice-connection-state", &state, nullptr);
    // Either state means that ICE has found a working pair, which is what the deadline waits for.
    if (link->alive->load() && (state == GST_WEBRTC_ICE_CONNECTION_STATE_CONNECTED ||
                                state == GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED)) {
        link->call->postIceConnected(link->remote);
    }
}

}  // namespace

// Sends the description from update(). A peer that has left by then gets no message.
void WebRtcCall::postDescription(int remote, bool offer, std::string sdp) {
    post([this, remote, offer, sdp = std::move(sdp)] {
        const auto it = peers_.find(remote);
        if (it == peers_.end()) {
            return;
        }
        log::info("video call " + config_.userKey + ": local " + (offer ? "offer" : "answer") +
                  " to " + std::to_string(remote) + ": " + mediaSummary(sdp));
        sendSignal(remote, Json{{"type", offer ? "offer" : "answer"}, {"sdp", sdp}});
        // With its answer sent, this side's part of the exchange is over. The offering side comes
        // to the same point in applyRemote(), when the answer arrives.
        if (!offer) {
            accept(*it->second);
        }
    });
}

void WebRtcCall::postCandidate(int remote, unsigned mline, std::string candidate) {
    post([this, remote, mline, candidate = std::move(candidate)] {
        const std::string address = candidateAddress(candidate);
        candidates_.push_back(address);
        // The same filter as for incoming candidates. It also holds when the ICE agent could not
        // be limited to the loopback address.
        if (loopbackOnly_ && address != "127.0.0.1") {
            return;
        }
        if (peers_.count(remote)) {
            sendSignal(remote,
                       Json{{"type", "candidate"}, {"mline", mline}, {"candidate", candidate}});
        }
    });
}

void WebRtcCall::postConnectionFailed(int remote) {
    post([this, remote] {
        const auto it = peers_.find(remote);
        if (it != peers_.end()) {
            fail(*it->second, "peer connection failed");
        }
    });
}

void WebRtcCall::postIceConnected(int remote) {
    post([this, remote] {
        if (const auto it = peers_.find(remote); it != peers_.end()) {
            it->second->iceConnected = true;
        }
    });
}

void WebRtcCall::postPeerConnected(int remote) {
    post([this, remote] {
        // A new viewer decodes from the next frame on, not from the next
        // scheduled key frame.
        if (videoEncoder_ && peers_.count(remote)) {
            gst_element_send_event(videoEncoder_, gst_video_event_new_upstream_force_key_unit(
                                                      GST_CLOCK_TIME_NONE, TRUE, 0));
        }
    });
}

void WebRtcCall::postSenderReady(int remote) {
    post([this, remote] {
        if (const auto it = peers_.find(remote); it != peers_.end()) {
            // describe() is tried after each report and goes ahead at zero: with camera and
            // microphone the count goes from 2 to 1, where it returns, and then to 0.
            --it->second->sendersPending;
            describe(*it->second);
        }
    });
}

void WebRtcCall::postRemoteOfferSet(int remote) {
    post([this, remote] {
        if (const auto it = peers_.find(remote); it != peers_.end()) {
            it->second->answerDue = true;
            describe(*it->second);
        }
    });
}

// The single place where a description is started. It is called whenever one of its conditions
// changes and returns until both hold: no sending branch is pending, and an offer or answer is
// due.
void WebRtcCall::describe(Peer& peer) {
    if (peer.sendersPending > 0 || (!peer.offerDue && !peer.answerDue)) {
        return;
    }
    // An offer goes first if both are due; the flag for the answer then stays set for a later
    // call.
    const bool offer = peer.offerDue;
    (offer ? peer.offerDue : peer.answerDue) = false;
    auto* context = new PromiseContext{peer.link.get(), peer.webrtc, offer};
    GstPromise* promise = gst_promise_new_with_change_func(
        onDescriptionCreated, context, [](gpointer p) { delete static_cast<PromiseContext*>(p); });
    g_signal_emit_by_name(peer.webrtc, offer ? "create-offer" : "create-answer", nullptr, promise);
}

// Marks and reports the peer but leaves it in peers_, so checkDeadlines() can call this while it
// walks the map.
void WebRtcCall::fail(Peer& peer, const std::string& text) {
    if (!peer.failed) {
        peer.failed = true;
        emit(textEvent(CallEventKind::ConnectionFailed, text, peer.connection));
    }
}

void WebRtcCall::checkDeadlines() {
    // A connection that carries media and has not connected in time has
    // failed (a relay refusing its credentials leaves ICE with no pair).
    const auto now = std::chrono::steady_clock::now();
    // With nothing sent and nothing received there may be no transport to wait for, so such a peer
    // gets no connection deadline.
    const bool sending = videoTee_ || audioTee_;
    for (auto& [remote, peer] : peers_) {
        const bool media = sending || peer->remoteVideo || peer->remoteAudio;
        if (peer->accepted && media && !peer->iceConnected && now > peer->deadline) {
            fail(*peer, "no connection within the time allowed");
        } else if (!peer->accepted && peer->sendersPending > 0 && now > peer->deadline) {
            // The earlier wait: a camera that gives no buffer keeps sendersPending above zero, so
            // no description is made and the peer would otherwise stay silent without a word.
            fail(*peer, "no media to send within the time allowed");
        }
    }
}

void WebRtcCall::attachReceiver(int remote, GstPad* pad) {
    // Called on a streaming thread: builds the chain at once, reports later.
    GstCaps* caps = gst_pad_get_current_caps(pad);
    // A new pad may not have its caps fixed yet; a query then tells what it can carry.
    if (!caps) {
        caps = gst_pad_query_caps(pad, nullptr);
    }
    const GstStructure* s = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    const gchar* media = s ? gst_structure_get_string(s, "media") : nullptr;
    const bool video = media && std::string(media) == "video";
    const bool audio = media && std::string(media) == "audio";
    if (caps) {
        gst_caps_unref(caps);
    }
    if (!video && !audio) {
        return;
    }
    std::ostringstream description;
    if (video) {
        // The size is a range, not a fixed value, so a picture within the maximum can keep its
        // size and a larger one is scaled down. RGBA is what onSample() expects.
        description << "rtpvp8depay request-keyframe=true ! vp8dec ! videoconvert ! videoscale ! "
                    << "video/x-raw,format=RGBA,pixel-aspect-ratio=1/1,width=(int)[1,"
                    << std::max(1, media_.maxWidth) << "],height=(int)[1,"
                    << std::max(1, media_.maxHeight) << "] ! "
                    << "appsink name=frames drop=true max-buffers=2 sync=false";
    } else {
        // The level element posts every 100000000 ns, ten times a second, and pollBus() reads it.
        // Without sound devices the audio is decoded and measured but not played.
        description << "rtpopusdepay ! opusdec ! audioconvert ! volume name=volume ! "
                    << "level name=level interval=100000000 post-messages=true ! "
                    << (options_.soundDevices ? "autoaudiosink" : "fakesink sync=false");
    }
    GError* error = nullptr;
    // TRUE gives the bin an outer pad for its unlinked input, which is the "sink" pad fetched
    // below.
    GstElement* bin = gst_parse_bin_from_description(description.str().c_str(), TRUE, &error);
    if (!bin || error) {
        g_clear_error(&error);
        return;
    }
    // Held to the end, so removePeer() cannot take the link away between the lookup and its use.
    // If the peer has already gone, the new bin is released and nothing is attached.
    std::lock_guard lock(receiversMutex_);
    const auto link = links_.find(remote);
    if (link == links_.end()) {
        gst_object_unref(bin);
        return;
    }
    // For peer 3 the names are "video_3" and "audio_3". setVolume(), readLevel() and removePeer()
    // find the bins by these names, so they must change together.
    const std::string name = (video ? "video_" : "audio_") + std::to_string(remote);
    gst_element_set_name(bin, name.c_str());
    gst_bin_add(GST_BIN(pipeline_), bin);
    if (video) {
        GstElement* sink = gst_bin_get_by_name(GST_BIN(bin), "frames");
        watchFrames(sink, link->second);
        gst_object_unref(sink);
    }
    GstPad* sinkPad = gst_element_get_static_pad(bin, "sink");
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);
    // An added bin does not start by itself; it is brought to the pipeline's state after it has
    // been linked.
    gst_element_sync_state_with_parent(bin);
}

// Makes a peer's webrtcbin, hangs the sending branches on it and records it. Gives null for an id
// already present and when there is no pipeline. With `offering` this side starts the exchange;
// otherwise the caller applies the remote offer next.
WebRtcCall::Peer* WebRtcCall::addPeer(int remote, const std::string& userKey, bool offering) {
    if (peers_.count(remote) || !pipeline_) {
        return nullptr;
    }
    auto peer = std::make_unique<Peer>();
    peer->remote = remote;
    peer->userKey = userKey;
    peer->connection = nextConnection_++;
    peer->link = std::make_unique<PeerLink>(PeerLink{this, alive_, remote});
    peer->deadline = std::chrono::steady_clock::now() + kConnectTimeout;
    {
        // Entered before the webrtcbin exists, so attachReceiver() finds the link however early a
        // pad appears.
        std::lock_guard lock(receiversMutex_);
        links_[remote] = peer->link.get();
    }
    GstElement* webrtc = gst_element_factory_make("webrtcbin", nullptr);
    peer->webrtc = webrtc;
    g_object_set(webrtc, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);
    // Done before any description is set, since setting one starts the gathering of addresses.
    if (loopbackOnly_ && !restrictToLoopback(webrtc)) {
        log::warning("video call: ICE agent not reachable; only loopback candidates are used");
    }
    if (config_.relayOnly) {
        g_object_set(webrtc, "ice-transport-policy", GST_WEBRTC_ICE_TRANSPORT_POLICY_RELAY,
                     nullptr);
    }
    for (const RelayServer& relay : config_.relays) {
        gboolean added = FALSE;
        g_signal_emit_by_name(webrtc, "add-turn-server", turnUrl(relay).c_str(), &added);
    }
    // Connected before the element joins the running pipeline, so no early state change or pad is
    // missed.
    g_signal_connect(webrtc, "on-ice-candidate", G_CALLBACK(onCandidate), peer->link.get());
    g_signal_connect(webrtc, "pad-added", G_CALLBACK(onPadAdded), peer->link.get());
    g_signal_connect(webrtc, "notify::connection-state", G_CALLBACK(onConnectionState),
                     peer->link.get());
    g_signal_connect(webrtc, "notify::ice-connection-state", G_CALLBACK(onIceState),
                     peer->link.get());
    gst_bin_add(GST_BIN(pipeline_), webrtc);
    gst_element_sync_state_with_parent(webrtc);

    // Each sending branch is linked and running downstream first and joins
    // its tee last: a buffer reaching a pad not yet running would stop the
    // branch's queue for good. The queue drops old buffers while webrtcbin
    // holds them back before negotiation, so the tee never waits on a peer.
    for (GstElement* tee : {videoTee_, audioTee_}) {
        if (!tee) {
            continue;
        }
        GstElement* queue = gst_element_factory_make("queue", nullptr);
        g_object_set(queue, "leaky", 2, nullptr);
        gst_bin_add(GST_BIN(pipeline_), queue);
        GstPad* queueSrc = gst_element_get_static_pad(queue, "src");
        GstPad* webrtcSink = gst_element_request_pad_simple(webrtc, "sink_%u");
        GstWebRTCRTPTransceiver* transceiver = nullptr;
        g_object_get(webrtcSink, "transceiver", &transceiver, nullptr);
        if (transceiver) {
            // Limits the media line to the one format that the shared encoder produces.
            GstCaps* caps = gst_caps_from_string(tee == videoTee_ ? kVideoCaps : kAudioCaps);
            g_object_set(transceiver, "codec-preferences", caps, "direction",
                         GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY, nullptr);
            gst_caps_unref(caps);
            gst_object_unref(transceiver);
        }
        gst_pad_link(queueSrc, webrtcSink);
        // In place before the tee is linked, so the first buffer cannot pass unnoticed.
        gst_pad_add_probe(queueSrc, GST_PAD_PROBE_TYPE_BUFFER, onFirstBuffer, peer->link.get(),
                          nullptr);
        // Counted here, before describe() is called below. The probe's report cannot get in
        // between, because it waits for update() on this same thread.
        ++peer->sendersPending;
        gst_element_sync_state_with_parent(queue);
        GstPad* teePad = gst_element_request_pad_simple(tee, "src_%u");
        GstPad* queueSink = gst_element_get_static_pad(queue, "sink");
        gst_pad_link(teePad, queueSink);
        // These are just the local references; the pads live on in their elements.
        for (GstPad* pad : {teePad, queueSink, queueSrc, webrtcSink}) {
            gst_object_unref(pad);
        }
    }
    const auto receiveOnly = [&](const char* caps, bool wanted) {
        if (!wanted) {
            return;
        }
        GstCaps* parsed = gst_caps_from_string(caps);
        GstWebRTCRTPTransceiver* transceiver = nullptr;
        g_signal_emit_by_name(webrtc, "add-transceiver",
                              GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, parsed, &transceiver);
        gst_caps_unref(parsed);
        if (transceiver) {
            gst_object_unref(transceiver);
        }
    };
    // A kind that this side does not send has no media line yet, and the other side could then not
    // send it. The offer therefore gets a receive-only line for it; an answer follows the lines of
    // the offer.
    if (offering) {
        receiveOnly(kVideoCaps, !videoTee_);
        receiveOnly(kAudioCaps, !audioTee_);
    }

    Peer* made = peer.get();
    peers_[remote] = std::move(peer);
    // With no sending branch the offer starts at once; otherwise the reports of the first buffers
    // start it. An answering peer has nothing due yet, so describe() returns.
    made->offerDue = offering;
    describe(*made);
    return made;
}

// Takes in the peer's offer or answer. Text that is empty or does not parse is reported on the
// connection, and the peer stays as it was.
void WebRtcCall::applyRemote(Peer& peer, bool offer, const std::string& sdpText) {
    GstSDPMessage* sdp = nullptr;
    if (sdpText.empty() || gst_sdp_message_new_from_text(sdpText.c_str(), &sdp) != GST_SDP_OK ||
        !sdp) {
        emit(textEvent(CallEventKind::ConnectionFailed, "unreadable session description",
                       peer.connection));
        return;
    }
    log::info("video call " + config_.userKey + ": remote " + (offer ? "offer" : "answer") +
              " from " + std::to_string(peer.remote) + ": " + mediaSummary(sdp));
    remoteTracks(sdp, peer.remoteVideo, peer.remoteAudio);
    // The description takes over `sdp`, so the message is freed with it at the end and must not be
    // freed on its own.
    GstWebRTCSessionDescription* description = gst_webrtc_session_description_new(
        offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER, sdp);
    // An offer needs an answer after it has been applied, so a promise reports back through
    // onRemoteSet(). An answer completes the exchange, so nothing waits for it and the peer is
    // accepted at once.
    if (offer) {
        auto* context = new PromiseContext{peer.link.get(), peer.webrtc, false};
        GstPromise* promise = gst_promise_new_with_change_func(
            onRemoteSet, context, [](gpointer p) { delete static_cast<PromiseContext*>(p); });
        g_signal_emit_by_name(peer.webrtc, "set-remote-description", description, promise);
    } else {
        g_signal_emit_by_name(peer.webrtc, "set-remote-description", description, nullptr);
        accept(peer);
    }
    gst_webrtc_session_description_free(description);
}

// A repeated answer does not announce the connection again or move the deadline. The first one
// starts a fresh ten seconds for ICE.
void WebRtcCall::accept(Peer& peer) {
    if (!peer.accepted) {
        peer.accepted = true;
        peer.deadline = std::chrono::steady_clock::now() + kConnectTimeout;
        emit(acceptedEvent(peer.connection, peer.userKey));
    }
}

// Takes one peer out while the others keep running. It may block for up to two seconds in
// closeIceAgent().
void WebRtcCall::removePeer(int remote, bool report) {
    const auto it = peers_.find(remote);
    if (it == peers_.end()) {
        return;
    }
    // Out of both maps before anything is stopped, so queued tasks and new pads no longer find the
    // peer.
    std::unique_ptr<Peer> peer = std::move(it->second);
    peers_.erase(it);
    {
        std::lock_guard lock(receiversMutex_);
        links_.erase(remote);
    }
    if (report) {
        emit(callEvent(CallEventKind::CallEnded, peer->connection));
    }
    // Its elements stop with it; they stay in the pipeline until the call ends.
    closeIceAgent(peer->webrtc);
    gst_element_set_state(peer->webrtc, GST_STATE_NULL);
    // A bin exists only for a kind of media that has arrived, so either lookup may find nothing.
    for (const char* prefix : {"video_", "audio_"}) {
        const std::string name = prefix + std::to_string(remote);
        if (GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline_), name.c_str())) {
            gst_element_set_state(bin, GST_STATE_NULL);
            gst_object_unref(bin);
        }
    }
    // The webrtcbin and its pads still point at this peer's link, so it is kept until dispose()
    // has stopped the pipeline.
    retired_.push_back(std::move(peer));
}

void WebRtcCall::pollBus() {
    if (!pipeline_) {
        return;
    }
    GstBus* bus = gst_element_get_bus(pipeline_);
    // gst_bus_pop() does not wait, so this reads what has gathered since the last update and ends.
    while (GstMessage* message = gst_bus_pop(bus)) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            // The pipeline is shared by all peers, so the event names no connection.
            emit(
                textEvent(CallEventKind::ConnectionFailed, error ? error->message : "media error"));
            g_clear_error(&error);
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT) {
            const GstStructure* s = gst_message_get_structure(message);
            if (s && gst_structure_has_name(s, "level")) {
                readLevel(message, s);
            }
        }
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

// Stores the loudest channel as the peer's level: channels at -20 and -35 give -20. The values are
// in decibels, so silence is minus infinity, which is also the starting value of the search.
void WebRtcCall::readLevel(GstMessage* message, const GstStructure* s) {
    // The level element sits in the bin "audio_<remote>".
    GstObject* parent = gst_object_get_parent(GST_MESSAGE_SRC(message));
    if (!parent) {
        return;
    }
    gchar* name = gst_object_get_name(parent);
    gst_object_unref(parent);
    int remote = -1;
    // Reads the peer's id back from the bin's name: "audio_3" gives 3. A level from a peer that
    // has left is dropped at the lookup below.
    if (name && std::sscanf(name, "audio_%d", &remote) == 1) {
        const GValue* rms = gst_structure_get_value(s, "rms");
        double loudest = -std::numeric_limits<double>::infinity();
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        if (rms && G_VALUE_HOLDS(rms, G_TYPE_VALUE_ARRAY)) {
            auto* values = static_cast<GValueArray*>(g_value_get_boxed(rms));
            for (guint i = 0; values && i < values->n_values; ++i) {
                loudest = std::max(loudest, g_value_get_double(g_value_array_get_nth(values, i)));
            }
        }
        G_GNUC_END_IGNORE_DEPRECATIONS
        if (const auto it = peers_.find(remote); it != peers_.end()) {
            it->second->level = loudest;
        }
    }
    g_free(name);
}

// Must be called regularly, as nothing is reported without it. Signalling, queued tasks, the bus
// and the deadlines all just add events; delivery comes last, so handlers see the state after the
// whole round.
void WebRtcCall::update() {
    if (disposed_) {
        return;
    }
    if (signaling_) {
        signaling_->poll();
    }
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // The whole queue is taken under the lock and run without it, so streaming threads can go
        // on posting. What they post meanwhile waits for the next update.
        due.swap(tasks_);
    }
    for (auto& task : due) {
        task();
    }
    pollBus();
    checkDeadlines();
    deliver();
}

void WebRtcCall::deliver() {
    handlers_.deliver(*this, events_, disposed_);
}

// Users know a peer by its connection id, while the map is keyed by the host's id, hence the
// search. An unknown or ended connection gives null.
WebRtcCall::Peer* WebRtcCall::peerOf(ConnectionId connection) const {
    for (const auto& [remote, peer] : peers_) {
        if (peer->connection == connection) {
            return peer.get();
        }
    }
    return nullptr;
}

// Acts on the peer's receiving bin, so a call made before its audio has arrived changes nothing.
// The value is held to the range 0 to 1: 1.5 sets 1.
void WebRtcCall::setVolume(double volume, ConnectionId connection) {
    const Peer* peer = peerOf(connection);
    if (!peer || !pipeline_) {
        return;
    }
    const std::string name = "audio_" + std::to_string(peer->remote);
    if (GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline_), name.c_str())) {
        if (GstElement* element = gst_bin_get_by_name(GST_BIN(bin), "volume")) {
            g_object_set(element, "volume", std::clamp(volume, 0.0, 1.0), nullptr);
            gst_object_unref(element);
        }
        gst_object_unref(bin);
    }
}

// Remembered even without a microphone element, so that buildSenders() can apply it when it makes
// one.
void WebRtcCall::setMute(bool mute) {
    mute_ = mute;
    if (micVolume_) {
        g_object_set(micVolume_, "mute", mute ? TRUE : FALSE, nullptr);
    }
}

// Answers from the peer's last description, not from whether sound has arrived, so it can be true
// before the first packet.
bool WebRtcCall::hasAudioTrack(ConnectionId connection) const {
    const Peer* peer = peerOf(connection);
    return peer && peer->remoteAudio;
}

bool WebRtcCall::hasVideoTrack(ConnectionId connection) const {
    const Peer* peer = peerOf(connection);
    return peer && peer->remoteVideo;
}

// An unknown connection reads as silence, the same value as a peer not yet measured.
double WebRtcCall::playbackLevel(ConnectionId connection) const {
    const Peer* peer = peerOf(connection);
    return peer ? peer->level : -std::numeric_limits<double>::infinity();
}

// Ends the call; a second call returns at once, and the destructor uses that. The order below is
// needed: signalling first, then the agents, then the pipeline, and the memory that callbacks
// point to last.
void WebRtcCall::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (signaling_) {
        signaling_->close();
    }
    // Done while the pipeline still runs, so that the agents can tell the relays to end their
    // allocations.
    for (const auto& [remote, peer] : peers_) {
        closeIceAgent(peer->webrtc);
    }
    if (pipeline_) {
        // Returns once every streaming thread has stopped.
        gst_element_set_state(pipeline_, GST_STATE_NULL);
    }
    alive_->store(false);
    {
        std::lock_guard lock(mutex_);
        // The waiting tasks refer to this call and its peers, so they are thrown away and not run.
        tasks_.clear();
    }
    for (GstElement** element : {&videoTee_, &videoEncoder_, &audioTee_, &micVolume_, &pipeline_}) {
        if (*element) {
            gst_object_unref(*element);
            *element = nullptr;
        }
    }
    // Frees the links, which is possible now because the streaming threads that used them have
    // stopped.
    peers_.clear();
    retired_.clear();
    events_.clear();
    handlers_.clear();
    signaling_.reset();
}

}  // namespace quorva::videocall
