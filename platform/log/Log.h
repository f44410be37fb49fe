#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorva::log {

enum class Level { Info, Warning, Error };

// Receives every line that is written. The default sink prints to stderr.
using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// Replaces the sink; an empty function restores the default one.
void setSink(Sink sink);
// When off, information lines are still produced but not written; warnings
// and errors are always written.
void setEnabled(bool enabled);
bool enabled();

// Redaction, applied to every written line:
// - every registered secret value (password, access token, room key, device
//   identifier used as a token, relay credential, configuration text) is
//   replaced by "***" wherever it stands as a whole word or value, not
//   inside another word;
// - the value after a secret-looking name ("Password", "AccessToken",
//   "RoomKey", "Token", "credential", "secret", "DeviceId", ...) or a member
//   holding a player's key ("UserKey", "SenderId", "RecipientId", "OwnerId",
//   "receivers", ...) followed by '=', ':' or "::" is replaced by "***", in
//   key=value text, query strings and JSON members alike (a list whole).
void addSecret(std::string value);
void removeSecret(std::string_view value);
void clearSecrets();
// The line as it would be written.
std::string redact(std::string_view line);

// A player's key as a log line may show it: stars for a key of up to four
// characters, else at most half of it (four at most) and "...".
std::string maskedKey(std::string_view key);
// A player as a log line names them: the name, else the masked key, else "-".
std::string playerForLog(std::string_view name, std::string_view key);

}  // namespace quorva::log
