# shellcheck shell=bash
# Processes a test starts and ends when it stops, sourced by the scripts that drive the real game.
# A pid names a process only while that process lives: once it has ended, a busy machine soon hands the pid to
# another program (pids come round every 32768 on Debian), and ending that one would fail some other test. So each
# tracked process is known by its pid and its start, and only a process that still has both is ended.

tracked_processes=()

# Prints when process $1 started, in clock ticks after boot; nothing once it has ended.
process_start() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  # The fields after the command's name, which may hold spaces, in parentheses; the start is the 22nd field.
  read -ra fields <<<"${stat##*) }"
  echo "${fields[19]}"
}

# Ends process $1 when the test ends, if it is still the process it was, by signal $2 (TERM where none is given).
track_pid() {
  tracked_processes+=("$1:$(process_start "$1"):${2:-}")
}

# Ends each tracked process that still runs, the last started first (a server after its clients), and waits for
# those this shell started.
end_tracked_processes() {
  local pid start signal i
  local ended=()
  for ((i = ${#tracked_processes[@]} - 1; i >= 0; i--)); do
    IFS=: read -r pid start signal <<<"${tracked_processes[i]}"
    [ -n "$start" ] && [ "$start" = "$(process_start "$pid")" ] || continue
    kill -s "${signal:-TERM}" "$pid" && ended+=("$pid")
  done 2>/dev/null
  # What the programs write as they end must not land in a folder that is being removed.
  for pid in "${ended[@]}"; do wait "$pid" || true; done 2>/dev/null
}
