#!/usr/bin/env bash
# Builds the fuzz targets for the record readers, for the sync server's
# request reading and for the AI-access endpoint's connection handling with
# clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a bounded number of inputs.
# Usage: tests/fuzz/run.sh [runs]   (needs Debian's clang-16, libc++-16-dev, libc++abi-16-dev, libclang-rt-16-dev and libfuzzer-16-dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-200000}
out=build-fuzz
mkdir -p "$out/corpus" "$out/requests" "$out/mcp" "$out/generated/common"
# The version header CMake would generate.
version=$(node -p 'require("./package.json").version')
IFS=. read -r major minor patch <<<"$version"
sed -e "s/@PROJECT_VERSION@/$version/" -e "s/@PROJECT_VERSION_MAJOR@/$major/" \
  -e "s/@PROJECT_VERSION_MINOR@/$minor/" -e "s/@PROJECT_VERSION_PATCH@/$patch/" \
  src/common/version.h.in >"$out/generated/common/version.h"
# build <target> <sources...>
build() {
  local target=$1
  shift
  clang++-16 -std=c++2b -stdlib=libc++ -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
    -Isrc -I"$out/generated" -include tests/fuzz/libcxx_shim.h \
    "$@" /usr/lib/llvm-16/lib/libFuzzer.a /usr/lib/gcc/x86_64-linux-gnu/12/libstdc++.so -lcrypto -o "$out/$target"
}
build strict_records_fuzz tests/fuzz/strict_records_fuzz.cpp src/common/strict_json.cpp src/common/utf8.cpp src/peers/peer_records.cpp \
  src/peers/sync_messages.cpp
build http_request_fuzz tests/fuzz/http_request_fuzz.cpp src/server/http_request.cpp src/common/http_head.cpp \
  src/common/utf8.cpp
build mcp_connection_fuzz tests/fuzz/mcp_connection_fuzz.cpp src/mcp/http.cpp src/mcp/jsonrpc.cpp src/mcp/relay.cpp \
  src/mcp/state.cpp src/mcp/tools.cpp src/common/http_head.cpp src/common/utf8.cpp src/common/deadline_socket.cpp \
  src/common/os_error.cpp src/common/crypto.cpp src/common/connection_gate.cpp src/common/base64.cpp \
  src/common/stderr_line.cpp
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
# Seeds for the AI-access endpoint: a call with the token, and one without.
token=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef
ping='{"jsonrpc":"2.0","id":1,"method":"ping"}'
printf '%s' "POST /mcp HTTP/1.1"$'\r\n'"Host: 127.0.0.1"$'\r\n'"Authorization: Bearer $token"$'\r\n'"Content-Length: ${#ping}"$'\r\n\r\n'"$ping" >"$out/mcp/ping"
printf '%s' $'POST /mcp HTTP/1.1\r\nHost: localhost:47320\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n[]' >"$out/mcp/no_token"
# Its refusals log one line each; the target's standard error is closed.
"$out/mcp_connection_fuzz" -runs="$runs" -max_len=4096 -close_fd_mask=2 "$out/mcp"
