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

# Rounds of one llama-bench run and one of ours side by side; the median of the
# rounds' ratios, so that load moving between rounds does not decide the result.
rounds=${LLM_BENCH_ROUNDS:-5}
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
for round in $(seq "$rounds"); do
  "$llama/bin/llama-bench" -m "$model" -t "$threads" -p "$prompt_tokens" -n "$generated_tokens" \
    -r "$repetitions" -o json >"$runs/reference-$round.json" 2>/dev/null
  "$build/tests/host/llm_bench" "$model" "$prompt_tokens" "$generated_tokens" "$repetitions" \
    >"$runs/ours-$round.txt" 2>/dev/null
done

RUNS="$runs" ROUNDS="$rounds" node -e '
  const { readFileSync } = require("node:fs");
  const read = (name) => readFileSync(`${process.env.RUNS}/${name}`, "utf8");
  const rounds = Array.from({ length: Number(process.env.ROUNDS) }, (_, i) => i + 1);
  const references = rounds.map((round) => JSON.parse(read(`reference-${round}.json`)));
  const ours = rounds.map((round) =>
    Object.fromEntries(read(`ours-${round}.txt`).trim().split("\n").map((l) => l.split(" "))),
  );
  const speed = (reference, kind) => reference.find((r) => (kind === "pp" ? r.n_prompt > 0 : r.n_gen > 0)).avg_ts;
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const line = (name, key, kind) => {
    const mine = ours.map((o) => Number(o[key]));
    const theirs = references.map((r) => speed(r, kind));
    const ratios = mine.map((m, i) => m / theirs[i]);
    console.log(
      `${name}: ${median(mine).toFixed(1)} tok/s vs llama-bench ${median(theirs).toFixed(1)} tok/s, ` +
        `median ratio of ${ratios.length} rounds ${median(ratios).toFixed(3)} (${ratios.map((r) => r.toFixed(2)).join(" ")})`,
    );
  };
  line("generation", "tg_tokens_per_second", "tg");
  line("prompt processing", "pp_tokens_per_second", "pp");
  console.log(`peak resident memory after load: ${(median(ours.map((o) => Number(o.load_peak_rss_kib))) / 1024).toFixed(1)} MiB`);
'
