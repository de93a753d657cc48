#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build for a bounded time, one after the other.
#   run-all.sh BUILD_FOLDER SECONDS [TARGET...]
# FUZZ_SEED, when set, fixes libFuzzer's random seed, so that a short run (as in CI)
# tries the same inputs each time and its outcome does not depend on chance.
# Each starts from its committed seeds (fuzz/corpus/<target>) and the inputs earlier
# runs found (BUILD_FOLDER/corpus/<target>); an input that finds a fault is written to
# BUILD_FOLDER/artifacts/<target>/. Prints the executions of each and fails when any
# target found a fault.
set -euo pipefail
build=$1
seconds=$2
shift 2
source_dir=$(cd "$(dirname "$0")" && pwd)
if [ $# -eq 0 ]; then
    set -- $(cd "$source_dir/corpus" && ls)
fi

failed=()
for target in "$@"; do
    program="$build/fuzz/fuzz_$target"
    work="$build/corpus/$target"
    artifacts="$build/artifacts/$target"
    log="$build/fuzz-$target.log"
    mkdir -p "$work" "$artifacts"
    echo "fuzz_$target: ${seconds}s"
    status=0
    "$program" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 ${FUZZ_SEED:+-seed="$FUZZ_SEED"} \
        -artifact_prefix="$artifacts/" "$work" "$source_dir/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "  executions: ${runs:-?}"
    if [ "$status" -ne 0 ]; then
        echo "  FAULT (exit $status); see $log and $artifacts"
        grep -m 20 -E 'ERROR|SUMMARY|fuzz check failed|runtime error' "$log" | sed 's/^/  /' || true
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "Faults found by: ${failed[*]}"
    exit 1
fi
