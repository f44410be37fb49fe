#!/usr/bin/env bash
# What the client holds in memory, for every client given, the clients taking turns:
#   road   the peak resident size of the headless road to the lobby (the play "lobby")
#   PLAY   in a window under Xvfb (software GL), the resident size once the lobby is reached
#          after login, and at the end of the play, which leaves its room back to the lobby
#          (default plays: tienlen, texas, room-buyin)
#
#   bench/window/memory.sh [-n RUNS] [-p "PLAY..."] CLIENT [CLIENT...]
set -euo pipefail
source "$(dirname "$0")/options.sh"
read_options p PLAYS "tienlen texas room-buyin" "$@"
plays=$list

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rss_of() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

# in_window CLIENT PLAY: "after-login-MB end-MB" of one run of the play in a window.
in_window() {
  local client=$1 play=$2 log="$work/log" data="$work/data-$RANDOM"
  xvfb-run -a -s "-screen 0 1280x720x24" "$client" --data "$data" --play "$play" \
    --screenshot "$work/$play.png" > "$log" 2>&1 &
  local runner=$! pid="" login="" last=""
  while kill -0 "$runner" 2>/dev/null; do
    [[ -z $pid ]] && pid=$(pgrep -n -f -- "^$client --data $data" || true)
    if [[ -n $pid ]]; then
      local now
      now=$(rss_of "$pid")
      [[ -n $now ]] && last=$now
      [[ -z $login && -n $now ]] && grep -q "^lobby reached" "$log" && login=$now
    fi
    sleep 0.2
  done
  wait "$runner" || true
  awk -v a="${login:-0}" -v b="${last:-0}" 'BEGIN { printf "%.1f %.1f", a / 1024, b / 1024 }'
}

for ((r = 1; r <= runs; r++)); do
  for client in "${clients[@]}"; do
    peak=$(/usr/bin/time -f %M "$client" --headless --play lobby --data "$work/road-$RANDOM" \
      --screenshot "$work/road.png" 2>&1 >/dev/null | tail -1)
    printf "%-34s %7.1f MB peak\n" "road $(name_of "$client")" "$(echo "$peak / 1024" | bc -l)"
  done
  for play in $plays; do
    for client in "${clients[@]}"; do
      read -r login end <<< "$(in_window "$client" "$play")"
      printf "%-34s %7.1f MB after login %7.1f MB back in the lobby (%+.0f%%)\n" \
        "$play $(name_of "$client")" "$login" "$end" \
        "$(echo "($end - $login) * 100 / $login" | bc -l)"
    done
  done
done
