#!/usr/bin/env bash
# Headless start to lobby-ready against the local servers the client embeds.
# Prints the floor (server round trips x service spacing + the pack wait) and
# the measured time of each run from process start to "state: ready", then
# their median. Usage: bench/startup/lobby_ready.sh [RUNS] [CLIENT]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
client=${2:-$root/build/gcc/apps/client/quorva_client}

# The road to the lobby: connect, module list, login and the lobby's first
# request each wait for one service call of the connection.
round_trips=4
spacing_s=0.5
pack_wait_s=1.0
floor=$(awk -v n="$round_trips" -v s="$spacing_s" -v w="$pack_wait_s" 'BEGIN { printf "%.3f", n * s + w }')
echo "floor: ${floor} s (${round_trips} round trips x ${spacing_s} s + ${pack_wait_s} s pack wait)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
for ((i = 1; i <= runs; i++)); do
  start=$(date +%s.%N)
  ready=""
  while IFS= read -r line; do
    if [[ -z $ready && $line == "state: ready" ]]; then
      ready=$(date +%s.%N)
    fi
  done < <("$client" --headless --data "$work/data$i" --screenshot "$work/shot$i.png" 2>/dev/null)
  if [[ -z $ready ]]; then
    echo "run $i: the lobby was not reached" >&2
    exit 1
  fi
  t=$(awk -v a="$start" -v b="$ready" 'BEGIN { printf "%.3f", b - a }')
  echo "run $i: ${t} s"
  times+=("$t")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
over=$(awk -v m="$median" -v f="$floor" 'BEGIN { printf "%.3f", m - f }')
echo "median: ${median} s; ${over} s above the floor"
