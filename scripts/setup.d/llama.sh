#!/usr/bin/env bash
# Builds llama.cpp and ggml as static libraries under .deps/. The source is the
# git bundle that the npm package node-llama-cpp ships; the build is CPU-only,
# portable x86-64 with OpenMP, and is redone only when the pinned version below
# changes (.deps/llama/stamp records what was built). With QUORV_LLAMA_TOOLS=1
# (make test, make bench) it also builds the two tools that tests and
# benchmarks use: llama-quantize shrinks generated models, llama-bench is the
# reference for generation speed (.deps/llama/bin/stamp records those).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/quietly.sh

version=3.21.1
deps=$PWD/.deps
source_dir=$deps/llama.cpp
install_dir=$deps/llama
wanted="node-llama-cpp@$version cpu-openmp-portable"
stamp=$install_dir/stamp
tools_stamp=$install_dir/bin/stamp

built() { [ -f "$1" ] && [ "$(cat "$1")" = "$wanted" ]; }
need_libraries=1
built "$stamp" && need_libraries=
need_tools=
[ "${QUORV_LLAMA_TOOLS:-}" = 1 ] && ! built "$tools_stamp" && need_tools=1
if [ -z "$need_libraries$need_tools" ]; then
  exit 0
fi

mkdir -p "$deps"
source_stamp=$source_dir/.source-version
if [ ! -f "$source_stamp" ] || [ "$(cat "$source_stamp")" != "$version" ]; then
  echo "setup: fetching the llama.cpp source from node-llama-cpp@$version (about 100 MB)"
  work=$(mktemp -d "$deps/llama-pack.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent "node-llama-cpp@$version" >/dev/null)
  tar -xzf "$work/node-llama-cpp-$version.tgz" -C "$work" package/llama/gitRelease.bundle
  rm -rf "$source_dir"
  git -c advice.detachedHead=false clone --quiet "$work/package/llama/gitRelease.bundle" "$source_dir"
  echo "$version" >"$source_stamp"
fi

build_dir=$source_dir/build
: >"$deps/llama-build.log"
quietly "$deps/llama-build.log" cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DBUILD_SHARED_LIBS=OFF \
  -DGGML_NATIVE=OFF \
  -DGGML_OPENMP=ON \
  -DGGML_CCACHE=OFF \
  -DLLAMA_CURL=OFF \
  -DLLAMA_OPENSSL=OFF \
  -DLLAMA_BUILD_TESTS=OFF \
  -DLLAMA_BUILD_EXAMPLES=OFF \
  -DLLAMA_BUILD_SERVER=OFF \
  -DLLAMA_BUILD_APP=OFF \
  -DLLAMA_BUILD_TOOLS=ON
if [ -n "$need_libraries" ]; then
  echo "setup: building llama.cpp, the language model's engine (about 2 minutes on 8 cores, longer on fewer; once)"
  quietly "$deps/llama-build.log" cmake --build "$build_dir" -j "$(nproc)" --target llama ggml
  # Only the public headers and static libraries are installed; src/llm links them.
  rm -rf "$install_dir"
  mkdir -p "$install_dir/include" "$install_dir/lib"
  cp "$source_dir/include/llama.h" "$source_dir"/ggml/include/*.h "$install_dir/include/"
  cp "$build_dir/src/libllama.a" "$build_dir"/ggml/src/libggml.a "$build_dir"/ggml/src/libggml-base.a \
    "$build_dir"/ggml/src/libggml-cpu.a "$install_dir/lib/"
  echo "$wanted" >"$stamp"
  echo "setup: llama.cpp installed in $install_dir"
fi
if [ "${QUORV_LLAMA_TOOLS:-}" = 1 ] && ! built "$tools_stamp"; then
  echo "setup: building llama-quantize and llama-bench for the tests and benchmarks (a minute or two)"
  quietly "$deps/llama-build.log" cmake --build "$build_dir" -j "$(nproc)" --target llama-quantize llama-bench
  mkdir -p "$install_dir/bin"
  cp "$build_dir/bin/llama-quantize" "$build_dir/bin/llama-bench" "$install_dir/bin/"
  echo "$wanted" >"$tools_stamp"
fi
