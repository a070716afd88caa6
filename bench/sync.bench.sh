#!/usr/bin/env bash
# A snapshot of (nearly) 32 MiB synced between two instances on loopback, each
# side in its own process: the time of the exchange and each side's peak memory,
# next to one plain HTTP POST of the same bytes, answered with as many, to a
# minimal loopback server in the same run. The snapshot is 32 MiB less 4 KiB so
# that the request with its envelope stays within the server's 32 MiB body limit.
set -euo pipefail
bin="$1/src/sync/quorv_sync_bench"
bytes=$((32 * 1024 * 1024 - 4096))
work=$(mktemp -d)
responder_pid=
cleanup() {
  [ -n "$responder_pid" ] && kill "$responder_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

peer_id=$("$bin" prepare "$work/responder" "$work/sender")
mkfifo "$work/stdin"
"$bin" respond "$work/responder" "$bytes" <"$work/stdin" >"$work/responder.out" &
responder_pid=$!
exec 3>"$work/stdin"
for _ in $(seq 100); do
  [ -s "$work/responder.out" ] && break
  sleep 0.05
done
port=$(head -n1 "$work/responder.out")

read -r sync_seconds sender_kib < <("$bin" send "$work/sender" "$peer_id" "$port" "$bytes")
exec 3>&-
wait "$responder_pid"
responder_pid=
responder_kib=$(sed -n 2p "$work/responder.out")
plain_seconds=$("$bin" plain "$bytes")

mib=$(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1048576 }')
awk -v s="$sync_seconds" -v p="$plain_seconds" -v sk="$sender_kib" -v rk="$responder_kib" -v mib="$mib" 'BEGIN {
  printf "sync of %s MiB each way: %.3f s; plain POST of the same bytes: %.3f s; ratio %.2f\n", mib, s, p, s / p
  printf "peak memory: sender %.1f MiB, responder %.1f MiB (%.2f and %.2f times the snapshot)\n",
    sk / 1024, rk / 1024, sk / 1024 / mib, rk / 1024 / mib
}'
