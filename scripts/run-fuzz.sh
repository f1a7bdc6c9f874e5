#!/usr/bin/env bash
# Builds the fuzz targets of the two data-file readers with libFuzzer and AddressSanitizer and
# runs each for a short time (FUZZ_SECONDS, 10 by default). Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-10}
out=${FUZZ_BUILD_DIR:-$root/${BUILD:-build}/fuzz}
mkdir -p "$out"

cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -Wall -Wextra -Werror -I"$root" -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=all)
sources=("$root"/store/*.cpp "$root"/state/records.cpp "$root"/state/random.cpp
         "$root"/platform/common/data_files.cpp "$root"/platform/common/data_files_shared.cpp
         "$root"/fuzz/fakes.cpp)

"$cxx" "${flags[@]}" -DTOSSAROO_FUZZ_SCORE_FILE "${sources[@]}" "$root"/fuzz/file_readers_fuzz.cpp \
    -o "$out/score_file_fuzz"
"$cxx" "${flags[@]}" "${sources[@]}" "$root"/fuzz/file_readers_fuzz.cpp -o "$out/options_file_fuzz"
seed_flags=(-std=c++20 -g -O1 -I"$root" -fsanitize=address,undefined)
"$cxx" "${seed_flags[@]}" "${sources[@]}" "$root"/fuzz/seeds.cpp -o "$out/fuzz_seeds"

for target in score_file options_file; do
    corpus="$out/${target}_corpus"
    mkdir -p "$corpus"
done
"$out/fuzz_seeds" "$out/score_file_corpus/default" "$out/options_file_corpus/first_run"
cp "$out/options_file_corpus/first_run" "$out/score_file_corpus/options_file"
cp "$out/score_file_corpus/default" "$out/options_file_corpus/score_file"

# The readers never touch the disk here; the data folder is a throwaway one all the same.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for target in score_file options_file; do
    echo "fuzzing the ${target//_/ } reader for ${seconds} s"
    (cd "$out" && TOSSAROO_DATA_DIR="$data" "./${target}_fuzz" -max_total_time="$seconds" \
        -max_len=2048 -print_final_stats=0 "${target}_corpus" 2>"$out/${target}_fuzz.log") || {
        tail -n 40 "$out/${target}_fuzz.log" >&2
        exit 1
    }
    grep -E "^Done|#[0-9]+.*DONE" "$out/${target}_fuzz.log" | tail -n 1 || true
done
