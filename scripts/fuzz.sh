#!/usr/bin/env bash
# Builds the fuzz targets (CMake preset "fuzz": clang, libFuzzer, ASan, UBSan) and runs each one
# for the given number of seconds (default 60), two at a time. Fails when any target finds a crash,
# a sanitizer report, an input that takes longer than the per-input timeout, or one that needs more
# than 1 GiB. Findings are kept in build/fuzz/runs/artifacts/<target>/, logs in .../logs/.
#
# Seeds: fuzz/seeds/<target>/ (small, checked in) and the demo edition's files of the kind a target
# reads, taken from $LUMORO_FUZZ_DATA or the first build/<preset>/bin/Data there is. Each target's
# corpus grows in build/fuzz/runs/corpus/<target>/ from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

bin=build/fuzz/bin/fuzz
runs=build/fuzz/runs
mkdir -p "$runs/corpus" "$runs/artifacts" "$runs/logs"

data=${LUMORO_FUZZ_DATA:-}
if [[ -z $data ]]; then
    for preset in asan dev release; do
        if [[ -d build/$preset/bin/Data ]]; then
            data=build/$preset/bin/Data
            break
        fi
    done
fi

# Demo files of the kind a target reads (find patterns below Data/), at most 64 KiB each.
declare -A demo_files=(
    [fuzz_settings]='systxt/Set*.ini'
    [fuzz_text_codec]='*/original/*.lrc'
    [fuzz_word_file_readers]='*/xml/hanzi*.xml'
    [fuzz_word_file_writer]='*/xml/hanzi*.xml'
    [fuzz_course_tree]='*/xml/unit.xml'
    [fuzz_lesson_timing]='*/original/*.lrc'
    [fuzz_page_lines]='*/Lesson/*/Lesson/*.lrc'
    [fuzz_compressed_sound]='*/Lesson/*/Lesson/*.mp3'
    [fuzz_sound_decoder]='*/sound/*.mp3'
)

seed() {
    local target=$1 corpus=$runs/corpus/$1
    mkdir -p "$corpus"
    if [[ -d fuzz/seeds/$target ]]; then
        cp -f fuzz/seeds/"$target"/* "$corpus"/
    fi
    if [[ -n $data && -n ${demo_files[$target]:-} ]]; then
        local n=0
        while IFS= read -r -d '' file; do
            cp -f "$file" "$corpus/demo-$n"
            n=$((n + 1))
            ((n < 40)) || break
        done < <(find "$data" -path "$data/${demo_files[$target]}" -type f -size -65k -print0 | sort -z)
    fi
}

scratch=$(mktemp -d /dev/shm/lumoro-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
    local target=$1
    mkdir -p "$runs/artifacts/$target"
    local status=0
    LUMORO_FUZZ_SCRATCH=$scratch \
    ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1" \
    LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$bin/$target" "$runs/corpus/$target" \
        -max_total_time="$seconds" -rss_limit_mb=1024 -malloc_limit_mb=1024 -timeout=10 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$runs/artifacts/$target/" \
        >"$runs/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$runs/logs/$target.status"
}

targets=()
for path in "$bin"/fuzz_*; do
    targets+=("$(basename "$path")")
done
for target in "${targets[@]}"; do
    seed "$target"
done

# Two at a time on the two cores.
for target in "${targets[@]}"; do
    run "$target" &
    while (($(jobs -rp | wc -l) >= 2)); do
        wait -n || true
    done
done
wait

failed=0
for target in "${targets[@]}"; do
    status=$(cat "$runs/logs/$target.status")
    runs_done=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$runs/logs/$target.log" | grep -o '[0-9]*$' || echo '?')
    if [[ $status == 0 ]]; then
        echo "ok      $target ($runs_done inputs)"
    else
        echo "FAILED  $target (exit $status): see $runs/logs/$target.log and $runs/artifacts/$target/"
        grep -m 5 -E 'ERROR|SUMMARY|property does not hold|timeout|out-of-memory' "$runs/logs/$target.log" || true
        failed=1
    fi
done
exit $failed
