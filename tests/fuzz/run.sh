#!/usr/bin/env bash
# Builds the fuzz targets for the record readers and for the sync server's
# request reading with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a bounded number of inputs.
# Usage: tests/fuzz/run.sh [runs]   (needs Debian's clang-16, libc++-16-dev, libc++abi-16-dev, libclang-rt-16-dev and libfuzzer-16-dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-200000}
out=build-fuzz
mkdir -p "$out/corpus" "$out/requests"
# build <target> <sources...>
build() {
  local target=$1
  shift
  clang++-16 -std=c++2b -stdlib=libc++ -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -Isrc \
    "$@" /usr/lib/llvm-16/lib/libFuzzer.a /usr/lib/gcc/x86_64-linux-gnu/12/libstdc++.so -o "$out/$target"
}
build strict_records_fuzz tests/fuzz/strict_records_fuzz.cpp src/common/strict_json.cpp src/common/utf8.cpp src/peers/peer_records.cpp \
  src/peers/sync_messages.cpp
build http_request_fuzz tests/fuzz/http_request_fuzz.cpp src/server/http_request.cpp src/common/http_head.cpp \
  src/common/utf8.cpp
# Seeds: one valid text of each record.
printf '%s' '{"version":1,"self_peer_id":"a","self_port":0,"peers":[["p","n","s","h","",1,2,3,4,5]]}' >"$out/corpus/peer_file"
printf '%s' '{"ip":"10.0.0.1","port":1,"host_peer_id":"h","pairing_token":"t"}' >"$out/corpus/pair_qr"
printf '%s' '{"pairing_token":"t","scanner_peer_id":"s","scanner_device_name":"n","scanner_pin_hash":"h","shared_secret":"k","scanner_port":2}' >"$out/corpus/pair_request"
printf '%s' '{"success":true,"host_peer_id":"a","host_device_name":"b","host_pin_hash":"c","message":null}' >"$out/corpus/pair_response"
printf '%s' '{"data":"d\u00e9","pin_hash":"h","timestamp":1,"sender_device_name":"n","x":[{"y":1e5}]}' >"$out/corpus/sync_request"
printf '%s' '[true,"ok","d","n",5]' >"$out/corpus/sync_response"
"$out/strict_records_fuzz" -runs="$runs" -max_len=4096 "$out/corpus"
# Seeds for the requests: the first byte sets the size of each read.
printf '%s' $'\x07POST /sync HTTP/1.1\r\nX-Quorv-Auth: a:b\r\nContent-Length: +2\r\n\r\nabc' >"$out/requests/post"
printf '%s' $'\x00get\xc2\xa0/healthz\r\n\r\n' >"$out/requests/get"
"$out/http_request_fuzz" -runs="$runs" -max_len=4096 "$out/requests"
