#!/usr/bin/env bash
# scripts/check-includes on a scratch tree: the allowed includes pass, and each
# planted line that breaks one rule alone makes it fail and is named.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts"
  cp "$source_root/scripts/check-includes" "$work/tree/scripts/"
  git -C "$work/tree" init -q
  # Includes every layer may make.
  plant games/dice/Box.cpp '#include "games/dice/Box.h"'
  plant games/dice/Table.cpp '#include "common/rooms/Room.h"'
  plant lobby/Bar.cpp '#include "protocol/shared/Item.h"'
  plant protocol/dice/Codes.h '#include "platform/json/Json.h"'
  plant platform/log/Log.cpp '#include "platform/log/Log.h"'
  plant apps/client/Main.cpp '#include "games/texas/Table.h"'
  plant tests/lobby/BarTest.cpp '#include "games/dice/Box.h"'
}
plant() {
  mkdir -p "$work/tree/$(dirname "$1")"
  printf '%s\n' "$2" >>"$work/tree/$1"
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

fresh
if ! out=$(bash "$work/tree/scripts/check-includes" 2>&1); then
  fail "the allowed includes are refused: $out"
fi

# file | planted line | what the check must name
rows=(
  'games/dice/Bet.cpp|#include "games/texas/Pot.h"|games/dice/Bet.cpp:1: games/dice may not include games/texas/Pot.h'
  'social/Chat.cpp|#include "lobby/shell/TopBar.h"|social/Chat.cpp:1: social may not include lobby/shell/TopBar.h'
  'platform/net/Peer.h|#include "common/context/Names.h"|platform/net/Peer.h:1: platform may not include common/context/Names.h'
  'protocol/dice/Items.h|#include "games/dice/Box.h"|protocol/dice/Items.h:1: protocol may not include games/dice/Box.h'
)
for row in "${rows[@]}"; do
  IFS='|' read -r file line named <<<"$row"
  fresh
  plant "$file" "$line"
  if out=$(bash "$work/tree/scripts/check-includes" 2>&1); then
    fail "$file: '$line' passes"
  elif ! grep -qxF "$named" <<<"$out"; then
    fail "$file: the check does not name the line; it said: $out"
  fi
done

if ((failures > 0)); then
  exit 1
fi
echo "check-includes: the allowed includes pass, ${#rows[@]} planted violations fail"
