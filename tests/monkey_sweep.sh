#!/usr/bin/env bash
# Plays many seeds of the monkey from each kind of start, in parallel, and lists the seeds that broke an invariant.
#   tests/monkey_sweep.sh BUILD_FOLDER [SEEDS] [STEPS] [FIRST_SEED]
# Under the sanitizers: ./test --sanitize -R Monkeys once, then tests/monkey_sweep.sh build-sanitize 200 2000
set -uo pipefail
build=${1:?the build folder}
seeds=${2:-200}
steps=${3:-2000}
first=${4:-1000}
origins=(Fresh MidCampaign InEvent SignedIn)
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/scripts/library-leaks.txt:print_suppressions=0"
logs=$(mktemp -d)

play() {
  local seed=$1 origin=${origins[$(($1 % 4))]}
  LUMARIX_MONKEY_SEED=$seed LUMARIX_MONKEY_STEPS=$steps "$build/bin/lumarix-tests" \
    --gtest_filter="Origins/Monkeys.*/${origin}Seed3" >"$logs/$seed.log" 2>&1 ||
    echo "seed $seed from $origin: $(grep -m1 -E 'seed [0-9]+,|ERROR|runtime error' "$logs/$seed.log")"
}
export -f play
export build steps logs
export origins_list="${origins[*]}"
seq "$first" $((first + seeds - 1)) |
  xargs -P "$(nproc)" -I{} bash -c 'origins=($origins_list); play {}' | tee "$logs/failures"
failed=$(wc -l <"$logs/failures")
echo "$((seeds - failed)) passed, $failed failed (logs in $logs)"
