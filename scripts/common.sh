# Progress and failure messages of the scripts. Sourced, not run.

say() { printf '== %s\n' "$*"; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# step TITLE LOG COMMAND...: runs a noisy command with its output in LOG, which is shown only when it fails.
step() {
  local title=$1 log=$2
  shift 2
  say "$title"
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    fail "$title failed. The whole output is in $log."
  }
}
