#!/usr/bin/env bash
# Generation and prompt-processing speed of llm_generate next to llama.cpp's own
# llama-bench on the same model file in the same run, and the peak resident
# memory of a load. The model is random-weight, of realistic shape (Q4_K_M,
# about 200 MB, 8 layers), generated once under the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
llama=.deps/llama
models=$build/bench-models
model=$models/bench-q4_k_m.gguf
prompt_tokens=512
generated_tokens=128
repetitions=3

if [ ! -f "$model" ]; then
  mkdir -p "$models"
  /usr/bin/python3 tests/host/fixtures/make_tiny_model.py .deps/llama.cpp "$models/bench-f32.gguf" \
    --width 1536 --layers 8 --ffn 4096
  "$llama/bin/llama-quantize" "$models/bench-f32.gguf" "$model" Q4_K_M >"$models/quantize.log" 2>&1
  rm -f "$models/bench-f32.gguf"
fi

# Both sides run on the same OpenMP build; waiting threads sleep instead of
# spinning so that a busy machine slows both alike rather than stalling them.
export OMP_WAIT_POLICY=passive

# The same thread count that llm_generate takes: the physical cores.
threads=$(awk -F': ' '/^physical id/{p=$2} /^core id/{print p "-" $2}' /proc/cpuinfo | sort -u | wc -l)
[ "$threads" -gt 0 ] || threads=$(nproc)
[ "$threads" -le 16 ] || threads=16

reference=$("$llama/bin/llama-bench" -m "$model" -t "$threads" -p "$prompt_tokens" -n "$generated_tokens" \
  -r "$repetitions" -o json 2>/dev/null)
ours=$("$build/tests/host/llm_bench" "$model" "$prompt_tokens" "$generated_tokens" "$repetitions" 2>/dev/null)

REFERENCE="$reference" OURS="$ours" node -e '
  const reference = JSON.parse(process.env.REFERENCE);
  const speed = (kind) => reference.find((r) => (kind === "pp" ? r.n_prompt > 0 : r.n_gen > 0)).avg_ts;
  const ours = Object.fromEntries(process.env.OURS.trim().split("\n").map((l) => l.split(" ")));
  const line = (name, mine, theirs) =>
    console.log(`${name}: ${Number(mine).toFixed(1)} tok/s vs llama-bench ${theirs.toFixed(1)} tok/s, ratio ${(mine / theirs).toFixed(3)}`);
  line("generation", ours.tg_tokens_per_second, speed("tg"));
  line("prompt processing", ours.pp_tokens_per_second, speed("pp"));
  console.log(`peak resident memory after load: ${(ours.load_peak_rss_kib / 1024).toFixed(1)} MiB`);
'
