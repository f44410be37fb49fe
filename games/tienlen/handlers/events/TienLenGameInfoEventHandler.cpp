/*
 * Hands the pushed table info to the game model, then logs the table state with the local clock
 * time; it dispatches nothing itself.
 */
#include "games/tienlen/handlers/events/TienLenGameInfoEventHandler.h"

#include <chrono>
#include <ctime>

namespace quorva::games::tienlen {

void TienLenGameInfoEventHandler::Apply(const protocol::Event& pushed) {
    const auto info =
        payload<protocol::tienlen::TienLenGameInfo>(pushed, "TienLenGameInfoEventHandler");
    if (!info) {
        return;
    }
    gameModel->UpdateGameInfo(*info);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // A time such as 09:05:07 takes eight characters and a terminating null, so 16 bytes are
    // enough.
    char time[16] = {};
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    log::info("TienLenGameInfoEventHandler :: " + protocol::codeText(info->TableState) +
              "  ---  Time:: " + std::string(time));
}

}  // namespace quorva::games::tienlen
