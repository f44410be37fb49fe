# shellcheck shell=bash
# What the window benchmarks share; sourced.

# read_options LETTER WHAT DEFAULT "$@": reads [-n RUNS] [-LETTER WHAT] CLIENT [CLIENT...] into
# runs (default 1), list (default DEFAULT) and the array clients; a wrong use exits 2.
read_options() {
  local letter=$1 what=$2 opt OPTIND=1
  list=$3
  runs=1
  shift 3
  while getopts "n:$letter:" opt; do
    case $opt in
      n) runs=$OPTARG ;;
      "$letter") list=$OPTARG ;;
      *) exit 2 ;;
    esac
  done
  shift $((OPTIND - 1))
  [[ $# -ge 1 ]] || { echo "usage: $0 [-n RUNS] [-$letter $what] CLIENT [CLIENT...]" >&2; exit 2; }
  clients=("$@")
}

# The checkout a client was built in, by its folder's name.
name_of() { realpath "$1" | sed 's|/build/.*||; s|.*/||'; }
