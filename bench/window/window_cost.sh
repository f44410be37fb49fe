#!/usr/bin/env bash
# What the client costs in a real window: each scene runs under its own Xvfb (software GL) for
# every client given, the clients taking turns, and prints per run the % of a core of the whole
# process and of its main thread, the frames drawn a second, the geometry calls a frame drawn
# and the main thread's CPU a frame drawn.
#
#   bench/window/window_cost.sh [-n RUNS] [-s SCENES] CLIENT [CLIENT...]
#
# Scenes (default: all of them):
#   connect  the first screen (terms and connect), 5 s to settle, then 15 s: the reference
#   lobby    the lobby reached with a stored login (a guest login made before), 10 s to settle,
#            then 15 s; the friends button blinks for the scenario's news
#   texas    the play "texas": Texas hold'em's first level, from the lobby to the end
#   tienlen  the play "tienlen": a Tien Len game, from the lobby to the end
#   slots    the play "slots": the slot machine, its last 4 s (the presented line win)
#   lobby-quiet  the same lobby once the friends window was opened and closed (its button
#            stops blinking), 16 s after the start, then 15 s
# Set PIN=CPU to run every client pinned to that one CPU.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/options.sh"
read_options s SCENES "connect lobby lobby-quiet texas tienlen slots" "$@"
scenes=$list

work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cc -shared -fPIC -O2 $(sdl2-config --cflags) -o "$work/frame_counter.so" "$here/frame_counter.c" -ldl
ticks=$(getconf CLK_TCK)

start_x() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  exec 5> >(cat > "$work/display")
  Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
}

# utime + stime of a process or thread, in clock ticks.
cpu_of() { awk '{ print $14 + $15 }' "$1" 2>/dev/null || echo 0; }

# The stats line of the counter nearest before time $2 in file $1.
stats_at() { awk -v t="$2" '$1 <= t { line = $0 } END { print line }' "$1"; }

# report LABEL STATS T0 T1 CPU0 CPU1 MAIN0 MAIN1
report() {
  local label=$1 stats=$2 t0=$3 t1=$4 c0=$5 c1=$6 m0=$7 m1=$8
  local a b
  a=$(stats_at "$stats" "$t0")
  b=$(stats_at "$stats" "$t1")
  awk -v label="$label" -v t0="$t0" -v t1="$t1" -v c0="$c0" -v c1="$c1" -v m0="$m0" -v m1="$m1" \
    -v hz="$ticks" -v a="$a" -v b="$b" 'BEGIN {
      split(a, x, " "); split(b, y, " ");
      secs = t1 - t0; frames = y[2] - x[2]; calls = y[3] - x[3]; cpu = y[6] - x[6];
      printf "%-44s %6.1f%% core %6.1f%% main %6.1f frames/s %7.1f calls/frame %6.2f ms main/frame\n",
        label, 100 * (c1 - c0) / hz / secs, 100 * (m1 - m0) / hz / secs, frames / secs,
        (frames > 0 ? calls / frames : 0), (frames > 0 ? 1000 * cpu / frames : 0) }'
}

# run_client LABEL CLIENT DATA STEADY_AFTER MEASURE_FOR [ARGS...]: starts the client in the
# window; measures MEASURE_FOR seconds once the line STEADY_AFTER shows (or, for "start",
# from the start) plus 5 s; with MEASURE_FOR "end" until the client ends (a play), or "last N"
# for its last N seconds.
run_client() {
  local label=$1 client=$2 data=$3 steady=$4 span=$5
  shift 5
  local stats="$work/stats" log="$work/log"
  : > "$stats"
  local pin=()
  [[ -n ${PIN:-} ]] && pin=(taskset -c "$PIN")
  QUORVA_FRAME_STATS="$stats" QUORVA_CLICKS="$work/clicks" LD_PRELOAD="$work/frame_counter.so" \
    "${pin[@]}" "$client" --data "$data" "$@" > "$log" 2>&1 &
  local pid=$!
  local t0="" c0=0 m0=0 marks=()
  local began
  began=$(date +%s.%N)
  # Wait for the steady point.
  while kill -0 "$pid" 2>/dev/null; do
    if [[ $steady == start ]] || grep -q "^$steady" "$log"; then
      break
    fi
    sleep 0.2
  done
  if [[ $span == end || $span == last* ]]; then
    # Sample every 0.2 s until the client ends; keep the samples.
    while kill -0 "$pid" 2>/dev/null; do
      marks+=("$(date +%s.%N) $(cpu_of /proc/$pid/stat) $(cpu_of /proc/$pid/task/$pid/stat)")
      sleep 0.2
    done
    wait "$pid" || true
    local first last
    if [[ $span == end ]]; then
      first=${marks[0]}
    else
      local n=${span#last }
      local endt
      endt=$(echo "${marks[-1]}" | cut -d' ' -f1)
      first=$(printf '%s\n' "${marks[@]}" | awk -v t="$endt" -v n="$n" '$1 >= t - n { print; exit }')
    fi
    last=${marks[-1]}
    # shellcheck disable=SC2086
    report "$label" "$stats" $(echo $first | cut -d' ' -f1) $(echo $last | cut -d' ' -f1) \
      $(echo $first | cut -d' ' -f2) $(echo $last | cut -d' ' -f2) \
      $(echo $first | cut -d' ' -f3) $(echo $last | cut -d' ' -f3)
    return
  fi
  local waited=0 click at x y
  local -a points=()
  IFS=';' read -r -a points <<< "${CLICKS:-}"
  for click in "${points[@]}"; do
    read -r at x y <<< "$click"
    sleep $((at - waited))
    waited=$at
    echo "$x $y" > "$work/clicks"
  done
  sleep $((${SETTLE:-5} - waited))
  t0=$(date +%s.%N); c0=$(cpu_of /proc/$pid/stat); m0=$(cpu_of /proc/$pid/task/$pid/stat)
  sleep "$span"
  local t1 c1 m1
  t1=$(date +%s.%N); c1=$(cpu_of /proc/$pid/stat); m1=$(cpu_of /proc/$pid/task/$pid/stat)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  report "$label" "$stats" "$t0" "$t1" "$c0" "$c1" "$m0" "$m1"
  : "$began"
}

for ((r = 1; r <= runs; r++)); do
  for scene in $scenes; do
    for client in "${clients[@]}"; do
      name="$scene $(name_of "$client")"
      start_x
      data="$work/data-$r-$scene-$RANDOM"
      case $scene in
        connect)
          SETTLE=5 run_client "$name" "$client" "$data" start 15 ;;
        lobby)
          "$client" --headless --play lobby --data "$data" --screenshot "$work/login.png" >/dev/null 2>&1
          SETTLE=10 run_client "$name" "$client" "$data" start 15 ;;
        lobby-quiet)
          "$client" --headless --play lobby --data "$data" --screenshot "$work/login.png" >/dev/null 2>&1
          # The friends button (its news), then the window's close button, at 1280x720.
          CLICKS="8 1104 48;10 1216 94" SETTLE=16 run_client "$name" "$client" "$data" start 15 ;;
        texas | tienlen)
          run_client "$name" "$client" "$data" "lobby reached" end \
            --play "$scene" --screenshot "$work/$scene.png" ;;
        slots)
          run_client "$name" "$client" "$data" "lobby reached" "last 4" \
            --play slots --screenshot "$work/slots.png" ;;
        *) echo "unknown scene $scene" >&2; exit 2 ;;
      esac
    done
  done
done
