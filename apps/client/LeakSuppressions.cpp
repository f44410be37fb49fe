// Built into the client only under the sanitizers: the display stack's
// drivers keep allocations until exit, and so does GLib, one buffer per worker
// thread of the video-call pipelines (its stack is lost in the uninstrumented
// library); the leak checker would report them. Only those third-party
// libraries are named, so a leak of our own memory (even through SDL) still
// fails; one made through GLib's allocator is hidden with them.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libEGL.so\n"
           "leak:libgallium\n"
           "leak:_dri.so\n"
           "leak:libdrm.so\n"
           "leak:libdrm_\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libXcursor.so\n"
           "leak:libXi.so\n"
           "leak:libwayland-client.so\n"
           "leak:libdecor\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n";
}
