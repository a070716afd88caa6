# Sourced by the set-up scripts: `quietly LOG COMMAND...` runs a package
# manager or build step with all its output added to LOG and shows none of it,
# unless the step fails: then the end of the log is shown with the log's name.
quietly() {
  local log=$1
  shift
  mkdir -p "$(dirname "$log")"
  echo "== $*" >>"$log"
  if "$@" >>"$log" 2>&1; then
    return 0
  else
    local status=$?
    echo "setup: this step failed (exit code $status): $*" >&2
    echo "setup: the last lines of its output follow; all of it is in $log" >&2
    tail -n 40 "$log" >&2
    return "$status"
  fi
}
