/*
 * Asks the desktop portal for a picture over D-Bus, or passes the question to the fallback prompt.
 * ask() pings the portal, sends OpenFile and subscribes to the Response signal of the request;
 * pump() runs the GLib main context, where onResponse() stores the outcome, and then calls the
 * Answer. A non-empty bus_->answer marks a portal question as open. The D-Bus calls in ask()
 * block, while the user's choice is awaited across calls to pump().
 */
#include "platform/photopicker/PortalFileChooser.h"

#include <gio/gio.h>

#include <string>

#include "platform/log/Log.h"

namespace quorva::photopicker {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
// Longest time in milliseconds the ping may hold up ask() before the portal counts as absent.
constexpr int kPingMs = 500;

// Returns a floating variant: the options builder in ask() takes it over, so nobody unrefs it
// here.
GVariant* pictureFilters() {
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    GVariantBuilder kinds;
    g_variant_builder_init(&kinds, G_VARIANT_TYPE("a(us)"));
    // 1: a MIME type.
    g_variant_builder_add(&kinds, "(us)", 1u, "image/png");
    g_variant_builder_add(&kinds, "(us)", 1u, "image/jpeg");
    // Passing the builder for the inner array also ends it, so kinds needs no end or clear of its
    // own.
    g_variant_builder_add(&filters, "(sa(us))", "PNG or JPEG pictures", &kinds);
    return g_variant_builder_end(&filters);
}

}  // namespace

// The connection is kept from one question to the next; the other fields belong to the current
// one. The signal callback gets a raw pointer to this object, so the destructor must unsubscribe
// before it lets the connection go.
struct PortalFileChooser::Bus {
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    Answer answer;
    bool answered = false;
    std::optional<std::string> path;

    ~Bus() {
        unsubscribe();
        if (connection != nullptr) {
            g_object_unref(connection);
        }
    }
    void unsubscribe() {
        if (subscription != 0 && connection != nullptr) {
            g_dbus_connection_signal_unsubscribe(connection, subscription);
        }
        // Zero means no subscription, which makes a second call harmless: pump() unsubscribes
        // after an answer and the destructor does so again.
        subscription = 0;
    }
    // The session bus, if it answers and the portal is on it.
    bool reachable() {
        // Opened on first need. A failure leaves the pointer null, so the next ask() tries again.
        if (connection == nullptr) {
            GError* error = nullptr;
            connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
            if (connection == nullptr) {
                log::info(std::string("PortalFileChooser:: no session bus: ") +
                          (error ? error->message : ""));
                g_clear_error(&error);
                return false;
            }
        }
        GError* error = nullptr;
        GVariant* pong = g_dbus_connection_call_sync(
            connection, kPortal, kPortalPath, "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr,
            G_DBUS_CALL_FLAGS_NONE, kPingMs, nullptr, &error);
        if (pong == nullptr) {
            log::info(std::string("PortalFileChooser:: no portal: ") +
                      (error ? error->message : ""));
            g_clear_error(&error);
            return false;
        }
        g_variant_unref(pong);
        return true;
    }

    static void onResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer self) {
        auto* bus = static_cast<Bus*>(self);
        // Only 0 counts as a choice. Any other code leaves path empty, and the Answer then runs
        // without a path.
        guint32 response = 2;
        GVariant* results = nullptr;
        g_variant_get(parameters, "(u@a{sv})", &response, &results);
        if (response == 0 && results != nullptr) {
            const gchar** uris = nullptr;
            // This format allocates the array but borrows its strings from results, so only the
            // array is freed and results must live until the URI is converted. Just the first URI
            // is used; one that is no local file leaves path empty.
            if (g_variant_lookup(results, "uris", "^a&s", &uris) && uris != nullptr &&
                uris[0] != nullptr) {
                if (gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
                    bus->path = std::string(file);
                    g_free(file);
                }
            }
            g_free(uris);
        }
        if (results != nullptr) {
            g_variant_unref(results);
        }
        // Set for cancelled and unusable answers too, otherwise pump() would keep the question
        // open and ask() would turn down later ones.
        bus->answered = true;
    }
};

PortalFileChooser::PortalFileChooser(std::shared_ptr<IPathPrompt> fallback)
    : fallback_(std::move(fallback)), bus_(std::make_unique<Bus>()) {}

PortalFileChooser::~PortalFileChooser() = default;

void PortalFileChooser::ask(Answer answer) {
    // Guards portal questions only, as those given to the fallback leave bus_->answer empty.
    if (bus_->answer) {
        return;  // one question at a time
    }
    usedPortal_ = bus_->reachable();
    if (!usedPortal_) {
        if (fallback_) {
            fallback_->ask(std::move(answer));
        }
        return;
    }
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "filters", pictureFilters());
    GError* error = nullptr;
    // The reply carries just the handle of the request; the chosen file comes later in its
    // Response signal.
    GVariant* reply = g_dbus_connection_call_sync(
        bus_->connection, kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
        g_variant_new("(ssa{sv})", "", "Choose a picture", &options), G_VARIANT_TYPE("(o)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (reply == nullptr) {
        log::info(std::string("PortalFileChooser:: OpenFile failed: ") +
                  (error ? error->message : ""));
        g_clear_error(&error);
        usedPortal_ = false;
        if (fallback_) {
            fallback_->ask(std::move(answer));
        }
        return;
    }
    const gchar* handle = nullptr;
    // The handle is borrowed from reply, which therefore has to outlive the subscribe call below.
    g_variant_get(reply, "(&o)", &handle);
    bus_->answer = std::move(answer);
    // Clears the previous outcome so that pump() can't hand it to the new Answer.
    bus_->answered = false;
    bus_->path.reset();
    // GLib delivers the signal in the thread-default context of the thread calling ask(). pump()
    // serves the global default context, so the two must be the same.
    bus_->subscription = g_dbus_connection_signal_subscribe(
        bus_->connection, kPortal, "org.freedesktop.portal.Request", "Response", handle, nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, &Bus::onResponse, bus_.get(), nullptr);
    g_variant_unref(reply);
}

void PortalFileChooser::pump() {
    if (fallback_) {
        fallback_->pump();
    }
    if (!bus_->answer) {
        return;
    }
    // FALSE keeps this from blocking: it runs what is ready, including other sources on the
    // default context, and stops.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (!bus_->answered) {
        return;
    }
    bus_->unsubscribe();
    // Taken out and cleared before the call, so the Answer may itself ask the next question.
    auto answer = std::move(bus_->answer);
    bus_->answer = nullptr;
    answer(std::move(bus_->path));
}

}  // namespace quorva::photopicker
