#!/usr/bin/env bash
# A five-year profile (forty trackers, 73,000 rows, about 36 MB of export)
# synced between two instances on loopback, each side in its own process and
# each offering its own export: the time of the exchange and each side's peak
# memory, next to one plain HTTP POST of as many bytes, answered with as many,
# to a minimal loopback server in the same run. Both exports must arrive whole.
set -euo pipefail
bin="$1/src/sync/quorv_sync_bench"
work=$(mktemp -d)
responder_pid=
cleanup() {
  [ -n "$responder_pid" ] && kill "$responder_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

peer_id=$("$bin" prepare "$work/responder" "$work/sender")
mkfifo "$work/stdin"
"$bin" respond "$work/responder" <"$work/stdin" >"$work/responder.out" &
responder_pid=$!
exec 3>"$work/stdin"
for _ in $(seq 600); do
  [ -s "$work/responder.out" ] && break
  sleep 0.05
done
port=$(head -n1 "$work/responder.out")

read -r sync_seconds sender_kib bytes < <("$bin" send "$work/sender" "$peer_id" "$port")
exec 3>&-
wait "$responder_pid"
responder_pid=
responder_kib=$(sed -n 2p "$work/responder.out")
plain_seconds=$("$bin" plain "$bytes")

mib=$(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1048576 }')
awk -v s="$sync_seconds" -v p="$plain_seconds" -v sk="$sender_kib" -v rk="$responder_kib" -v mib="$mib" 'BEGIN {
  printf "five-year sync of %s MiB each way: %.3f s; plain POST of the same bytes: %.3f s; ratio %.2f\n", mib, s, p, s / p
  printf "peak memory: sender %.1f MiB, responder %.1f MiB (%.2f and %.2f times the snapshot; goal: at most 3)\n",
    sk / 1024, rk / 1024, sk / 1024 / mib, rk / 1024 / mib
}'
