#!/usr/bin/env bash
# Headless start to lobby-ready against the local servers the client embeds.
# Prints the floor (server round trips x service spacing + the pack wait) and,
# for each run, the time from process start to "state: ready", the shared
# libraries mapped then and the peak memory so far; then their medians. With a
# REFERENCE client the two run in turn, a run of each per round, and both are
# reported. Usage: bench/startup/lobby_ready.sh [RUNS] [CLIENT] [REFERENCE]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
client=${2:-$root/build/gcc/apps/client/quorva_client}
reference=${3:-}

# The road to the lobby: connect, module list, login and the lobby's first
# request each wait for one service call of the connection.
round_trips=4
spacing_s=0.5
pack_wait_s=1.0
floor=$(awk -v n="$round_trips" -v s="$spacing_s" -v w="$pack_wait_s" 'BEGIN { printf "%.3f", n * s + w }')
echo "floor: ${floor} s (${round_trips} round trips x ${spacing_s} s + ${pack_wait_s} s pack wait)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run of $1 (tag $2, run $3): prints "seconds libraries peak-kB".
one_run() {
  local program=$1 tag=$2 i=$3 start ready="" libs="" peak="" pid line
  start=$(date +%s.%N)
  coproc RUN { exec "$program" --headless --data "$work/$tag-data$i" --screenshot "$work/$tag-shot$i.png" 2>/dev/null; }
  pid=$RUN_PID
  while IFS= read -r line <&"${RUN[0]}"; do
    if [[ -z $ready && $line == "state: ready" ]]; then
      ready=$(date +%s.%N)
      libs=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" 2>/dev/null | sort -u | wc -l)
      peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    fi
  done
  wait "$pid" || true
  if [[ -z $ready ]]; then
    echo "$tag run $i: the lobby was not reached" >&2
    exit 1
  fi
  awk -v a="$start" -v b="$ready" -v l="$libs" -v p="$peak" 'BEGIN { printf "%.3f %d %d\n", b - a, l, p }'
}

declare -A times libs peaks
tags=(client)
[[ -n $reference ]] && tags+=(reference)
for ((i = 1; i <= runs; i++)); do
  for tag in "${tags[@]}"; do
    program=$client
    [[ $tag == reference ]] && program=$reference
    read -r t l p < <(one_run "$program" "$tag" "$i")
    echo "$tag run $i: ${t} s, ${l} libraries, peak ${p} kB"
    times[$tag]+="$t "
    libs[$tag]+="$l "
    peaks[$tag]+="$p "
  done
done
for tag in "${tags[@]}"; do
  # shellcheck disable=SC2086
  m=$(median ${times[$tag]})
  # shellcheck disable=SC2086
  echo "$tag median: ${m} s; $(awk -v m="$m" -v f="$floor" 'BEGIN { printf "%.3f", m - f }') s above the floor; $(median ${libs[$tag]}) libraries; peak $(median ${peaks[$tag]}) kB"
done
