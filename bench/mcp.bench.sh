#!/usr/bin/env bash
# tools/call round trips through the AI-access relay (pages that answer at once)
# against a minimal loopback HTTP echo served the same way (pooled workers, one
# request per connection, a tool call's answer handed over by one thread that
# stands in for the pages), at 1, 8 and 64 concurrent clients; then pings,
# which neither server hands over, at 8 clients: the endpoint's own path of
# checks, body and JSON-RPC alone. The two servers are loaded in turns. Then
# the bounds: 32 batches of 1,500 reads at once (refused whole), 32 of the
# largest batch of reads (about 140 KB each) at once, and a client asking for
# today's date while 40 busy clients send such batches to pages that take 2 ms
# an answer. Ends with the peak resident memory of each server process.
set -euo pipefail
build=$(realpath "${1:-build}")
bench="$build/src/mcp/mcp_bench"
seconds=${MCP_BENCH_SECONDS:-3}
token=$(printf 'b%.0s' {1..64})

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# Starts a server mode in the background; sets `port` and `pid`.
start() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  "$bench" "$@" >"$fifo" 2>/dev/null &
  pid=$!
  pids+=("$pid")
  read -r port <"$fifo"
  rm -f "$fifo"
}

peak_rss_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

start serve-mcp
mcp_port=$port mcp_pid=$pid
start serve-echo
echo_port=$port echo_pid=$pid

# Loads both servers in turns with `clients` clients sending `method`; prints
# their rows and ratio and sets mcp_rps, echo_rps and mcp_p99.
measure() {
  local clients=$1 method=$2 server requests rps p50 p99 failures
  while read -r server requests rps p50 p99 failures; do
    printf "%-8s %-11s %-6s %10s %10s %10s %9s\n" "$clients" "$method" "$server" "$rps" "$p50" "$p99" "$failures"
    printf -v "${server}_rps" %s "$rps"
    printf -v "${server}_p99" %s "$p99"
  done < <("$bench" load "$mcp_port" "$echo_port" "$clients" "$seconds" "$token" "$method")
  awk -v c="$clients" -v m="$method" -v a="$mcp_rps" -v b="$echo_rps" -v p="$mcp_p99" -v q="$echo_p99" \
    'BEGIN { printf "%-8s %-11s ratio  throughput mcp/echo %.2f, p99 mcp/echo %.2f\n", c, m, (b > 0 ? a / b : 0), (q > 0 ? p / q : 0) }'
}

printf "%-8s %-11s %-6s %10s %10s %10s %9s\n" clients request server "req/s" "p50 ms" "p99 ms" failures
for clients in 1 8 64; do
  measure "$clients" tools/call
  if ((clients == 8)); then
    goal_line=$(awk -v a="$mcp_rps" -v b="$echo_rps" -v p="$mcp_p99" \
      'BEGIN { printf "AI access at 8 clients: throughput %.2f of the echo (goal: at least 0.8), p99 %.2f ms (goal: under 5 ms)", (b > 0 ? a / b : 0), p }')
  fi
done
measure 8 ping
echo "$goal_line"
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

at_rest=$(rss_kib "$mcp_pid")
"$bench" flood "$mcp_port" "$token" 32 1500 >/dev/null
refused_peak=$(peak_rss_kib "$mcp_pid")
read -r statuses bytes < <("$bench" flood "$mcp_port" "$token" 32 50)
flood_peak=$(peak_rss_kib "$mcp_pid")
awk -v r="$at_rest" -v a="$refused_peak" -v b="$flood_peak" -v s="$statuses" -v n="$bytes" 'BEGIN {
  printf "32 batches of 1500 reads at once: refused whole, peak %.0f MiB (%.2f of the server at rest)\n", a / 1024, (r > 0 ? a / r : 0)
  printf "32 batches of 50 reads at once (%s, %.0f MiB of answers): peak %.0f MiB (%.2f of the server at rest; goal: under 256 MiB)\n", s, n / 1048576, b / 1024, (r > 0 ? b / r : 0)
}'

start serve-mcp 2
slow_port=$port
read -r _ alone_p50 _ alone_max _ < <("$bench" busy "$slow_port" "$token" 0 "$seconds")
read -r requests busy_p50 busy_p99 busy_max failures < <("$bench" busy "$slow_port" "$token" 40 "$seconds")
awk -v a="$alone_max" -v p="$busy_p99" -v m="$busy_max" -v n="$requests" -v f="$failures" -v q="$busy_p50" -v r="$alone_p50" 'BEGIN {
  printf "a client beside 40 busy clients: %d requests, p50 %.1f ms (%.2f of alone), p99 %.1f ms, max %.1f ms (goal: under 1000 ms), %d failures\n", n, q, (r > 0 ? q / r : 0), p, m, f
}'

mcp_rss=$(peak_rss_kib "$mcp_pid")
echo_rss=$(peak_rss_kib "$echo_pid")
awk -v a="$mcp_rss" -v b="$echo_rss" \
  'BEGIN { printf "peak resident memory: mcp %d KiB, echo %d KiB, ratio %.2f\n", a, b, (b > 0 ? a / b : 0) }'
