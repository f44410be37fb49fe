// The client program; see ClientOptions::Usage for its command line.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ScriptedPlay.h"

int main(int argc, char** argv) {
    // Pictures and textures (a megabyte and more) are mapped on their own, so their memory goes
    // back to the system when freed rather than staying in the heap between smaller blocks.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = quorva::client::ClientOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s%s", error.c_str(), quorva::client::ClientOptions::Usage(),
                     quorva::client::ScriptedPlay::Help().c_str());
        return 2;
    }
    if (options->version) {
        std::fputs(quorva::client::ClientOptions::VersionText(options->platform).c_str(), stdout);
        return 0;
    }
    if (options->help) {
        std::fputs(quorva::client::ClientOptions::Usage(), stdout);
        std::fputs(quorva::client::ScriptedPlay::Help().c_str(), stdout);
        return 0;
    }
    quorva::client::ClientApp app(std::move(*options));
    return app.run();
}
