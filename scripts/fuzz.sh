#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan) into build-fuzz/ and runs
# each for a bounded time from its seed corpus in tests/fuzz/corpus/. New
# inputs collect in build-fuzz/corpus/, never in the tree. A crash, a
# sanitizer report, a time-out or a leak fails the run; the input that caused
# it is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-fuzz
seconds=${SORVANE_FUZZ_SECONDS:-25}
targets=(glyph_outline_fuzz number_fuzz reply_fuzz)

bash scripts/install-deps.sh
started=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSORVANE_FUZZ=ON -DSORVANE_TESTS=OFF -DSORVANE_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"
echo "Fuzz build: $((SECONDS - started)) s"

mkdir -p "$build/findings"
started=$SECONDS
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  "$build/tests/fuzz/$target" "$corpus" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" 2>"$build/$target.log" \
    || { tail -n 60 "$build/$target.log" >&2; echo "fuzzing $target found a fault" >&2; exit 1; }
  grep -h "stat::number_of_executed_units" "$build/$target.log" | sed "s/^/$target: /"
done
echo "Fuzzing: $((SECONDS - started)) s"
