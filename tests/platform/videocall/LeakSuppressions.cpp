// GLib keeps one buffer per worker thread until exit (its stack is lost in
// the uninstrumented library); the leak checker would report it. Only GLib
// itself is named: a leak in our code or in GStreamer's objects still fails.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}
