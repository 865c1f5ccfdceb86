#!/usr/bin/env bash
# The table scripts/benchmark prints from a results file (its --table mode),
# fed crafted results: no build and no benchmark run. A healthy set meets
# every target without a note, and so does one whose update child process
# takes more CPU in one run and less in another (that CPU is no part of the
# update's slopes); an update whose own slope is above its target fails it,
# however the child process's CPU falls; slopes whose parts no run can give (a
# child processes' slope below zero in the list or the calculation, an own
# slope of zero, a drive model's slope below zero) fail their targets with a
# line that says why; a case without a result ends the table with status 1.
# Usage: benchmark_table_test.sh PATH/TO/scripts/benchmark
set -euo pipefail
script=${1:?usage: benchmark_table_test.sh PATH/TO/scripts/benchmark}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Median figures of a run in which every target is met. The child processes'
# slopes are zero where the cases run none (list, calculation) or as many for
# any image (update from 1 to 4 MiB), and above zero elsewhere.
healthy() {
  cat <<'EOF'
Startup ferrow_ms=2.1 nvme_ms=2.5 ratio=0.84
List/16 own_ms=3.2 children_ms=0 drive_ms=0 child_processes=0 peak_MB=9.5 drives=16
List/64 own_ms=11.6 children_ms=0 drive_ms=0 child_processes=0 peak_MB=11 drives=64
Update/1048576 own_ms=4 children_ms=1.2 drive_ms=1 child_processes=1 peak_MB=14 package_MiB=1
Update/4194304 own_ms=8.5 children_ms=1.2 drive_ms=2.5 child_processes=1 peak_MB=18 package_MiB=4
Update/16777216 own_ms=26.5 children_ms=1.3 drive_ms=8.5 child_processes=1 peak_MB=33 package_MiB=16
Update/33554432 own_ms=50.5 children_ms=1.3 drive_ms=16.5 child_processes=1 peak_MB=52 package_MiB=32
ToolUpdate own_ms=20 children_ms=1.2 drive_ms=0 child_processes=1 peak_MB=30 package_MiB=8
UpdateAll/16 own_ms=8 children_ms=0 drive_ms=0 child_processes=0 peak_MB=12 drives=16
UpdateAll/128 own_ms=64 children_ms=0 drive_ms=0 child_processes=0 peak_MB=14 drives=128
Calculation/1000 own_ms=1.5 children_ms=0 peak_MB=8 fields=1000
Calculation/8000 own_ms=12.5 children_ms=0 peak_MB=20 fields=8000
OrdinaryNames/16000 own_ms=4 children_ms=0 fields=16000
CollidingNames/16000 own_ms=5 children_ms=0 fields=16000
FirstModuleLoad own_ms=12.5
EOF
}

# Writes results file NAME: the healthy set, each line given in place of the
# line of its case.
results() {
  local file="$work/$1"
  shift
  healthy >"$file"
  local line
  for line in "$@"; do
    if ! grep -q "^${line%% *} " "$file"; then
      echo "results: no case ${line%% *} to replace" >&2
      exit 2
    fi
    awk -v line="$line" 'BEGIN { split(line, f, " ") } $1 == f[1] { print line; next } { print }' "$file" >"$file.new"
    mv "$file.new" "$file"
  done
}

# Runs the table on results file NAME: its output in NAME.out and NAME.err,
# its exit status in `status`.
status=0
table() {
  status=0
  "$script" --table "$work/$1" >"$work/$1.out" 2>"$work/$1.err" || status=$?
}

# A column (2 figure, 3 target, 4 met) of the row of a measure.
column() {
  awk -F'|' -v measure="$2" -v column="$3" '
    function trim(text) { gsub(/^ +| +$/, "", text); return text }
    trim($2) == measure { print trim($(column + 1)); found = 1 }
    END { if (!found) print "(no row)" }' "$work/$1.out"
}

expect_status() {
  [[ $status == "$2" ]] || fail "$1: exit status $status, expected $2"
}

expect_column() {
  local got
  got=$(column "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$1: \"$2\": column $3 is \"$got\", expected \"$4\""
}

expect_met() { expect_column "$1" "$2" 4 "$3"; }

# The lines after the table, exactly these (none when none is given).
expect_notes() {
  local name=$1
  shift
  local expected=""
  if (($#)); then expected=$(printf '%s\n' "$@"); fi
  local got
  got=$(grep '^benchmark: ' "$work/$name.out" || true)
  [[ $got == "$expected" ]] || fail "$name: lines after the table:"$'\n'"$got"$'\n'"expected:"$'\n'"$expected"
}

# Every targeted row of a table but those given (measure=met) says yes.
expect_others_met() {
  local name=$1
  shift
  local measure met
  while IFS='|' read -r measure met; do
    local wanted=yes
    local exception
    for exception in "$@"; do
      if [[ ${exception%=*} == "$measure" ]]; then wanted=${exception##*=}; fi
    done
    [[ $met == "$wanted" ]] || fail "$name: \"$measure\": met \"$met\", expected \"$wanted\""
  done < <(awk -F'|' '
    function trim(text) { gsub(/^ +| +$/, "", text); return text }
    /^\| / && NR > 2 && trim($4) != "-" { print trim($2) "|" trim($5) }' "$work/$name.out")
}

strayed="which no run can give (the runs it comes from strayed, as on a busy machine)"
list="list: CPU per drive, own + children (slope 16 to 64 drives)"
calculation="calculation: CPU per field, slope 1,000 to 8,000 fields"
update() { echo "update: own CPU per MiB beyond the drive model, $1 to $2 MiB"; }

# The healthy set: every target met, the zero child slopes taken, no note.
results healthy
table healthy
expect_status healthy 0
rows=$(grep -c '^| ' "$work/healthy.out" || true)
[[ $rows == 34 ]] || fail "healthy: $rows table lines, expected 34 (the heading and 33 rows)"
expect_others_met healthy
expect_notes healthy
expect_column healthy "$list" 2 "0.175 ms (own 0.175, children 0.000)"
expect_column healthy "$(update 1 4)" 2 "1.00 ms (children per run 1.20, 1.20)"
expect_column healthy "$(update 4 32)" 2 "1.00 ms (children per run 1.20, 1.30)"
expect_column healthy "$calculation" 2 "1.57 us (own 1.57, children 0.00)"
expect_column healthy "$calculation" 3 "<= 2 x 1.50 us"
[[ ! -s $work/healthy.err ]] || fail "healthy: standard error: $(cat "$work/healthy.err")"

# The child process of an update runs once whatever the size of the image:
# the CPU it takes strays from run to run by a few ms, as on a quiet machine,
# here more at 4 MiB than at 1 (added to the tool's own, the slope would be
# 2.67, above the target) and less at 16 and 32 MiB than at 4, and at 32 than
# at 16 (slopes below zero). The tool's own slope meets every target, and the
# child process's CPU is no slope: no row fails and no note is written.
results strayingChildren \
  "Update/1048576 own_ms=4 children_ms=8.74 drive_ms=1 child_processes=1 peak_MB=14 package_MiB=1" \
  "Update/4194304 own_ms=8.5 children_ms=13.75 drive_ms=2.5 child_processes=1 peak_MB=18 package_MiB=4" \
  "Update/16777216 own_ms=26.5 children_ms=11.2 drive_ms=8.5 child_processes=1 peak_MB=33 package_MiB=16" \
  "Update/33554432 own_ms=50.5 children_ms=9.9 drive_ms=16.5 child_processes=1 peak_MB=52 package_MiB=32"
table strayingChildren
expect_status strayingChildren 0
expect_column strayingChildren "$(update 1 4)" 2 "1.00 ms (children per run 8.74, 13.75)"
expect_column strayingChildren "$(update 4 32)" 2 "1.00 ms (children per run 13.75, 9.90)"
expect_others_met strayingChildren
expect_met strayingChildren "$(update 16 32)" "-"
expect_notes strayingChildren

# From 4 to 32 MiB the tool's own CPU grows by 3 ms per MiB, above the target
# of 2, and the child processes' by -1.5: their sum would meet the target, and
# the falling child process CPU is no reason for the row to fail, nor a note.
results hiding \
  "Update/1048576 own_ms=4 children_ms=43.2 drive_ms=1 child_processes=1 peak_MB=14 package_MiB=1" \
  "Update/4194304 own_ms=8.5 children_ms=43.2 drive_ms=2.5 child_processes=1 peak_MB=18 package_MiB=4" \
  "Update/16777216 own_ms=26.5 children_ms=43.2 drive_ms=8.5 child_processes=1 peak_MB=33 package_MiB=16" \
  "Update/33554432 own_ms=106.5 children_ms=1.2 drive_ms=16.5 child_processes=1 peak_MB=52 package_MiB=32"
table hiding
expect_status hiding 0
expect_column hiding "$(update 4 32)" 2 "3.00 ms (children per run 43.20, 1.20)"
expect_others_met hiding "$(update 4 32)=no"
expect_met hiding "$(update 16 32)" "-"
expect_notes hiding

# The same from 1 to 4 MiB.
results hidingSmall \
  "Update/1048576 own_ms=4 children_ms=7.2 drive_ms=1 child_processes=1 peak_MB=14 package_MiB=1" \
  "Update/4194304 own_ms=14.5 children_ms=1.2 drive_ms=2.5 child_processes=1 peak_MB=18 package_MiB=4"
table hidingSmall
expect_column hidingSmall "$(update 1 4)" 2 "3.00 ms (children per run 7.20, 1.20)"
expect_others_met hidingSmall "$(update 1 4)=no"
expect_notes hidingSmall

# The list and the calculation take no more of the tool's own CPU for more
# drives or fields.
results zeroOwn \
  "List/64 own_ms=3.2 children_ms=0 drive_ms=0 child_processes=0 peak_MB=11 drives=64" \
  "Calculation/8000 own_ms=1.5 children_ms=0 peak_MB=20 fields=8000"
table zeroOwn
expect_status zeroOwn 0
expect_column zeroOwn "$list" 2 "0.000 ms (own 0.000, children 0.000)"
expect_column zeroOwn "$calculation" 2 "0.00 us (own 0.00, children 0.00)"
expect_others_met zeroOwn "$list=no" "$calculation=no"
expect_notes zeroOwn \
  "benchmark: $list: its own slope, 0 is zero, though the larger run had more work to do, $strayed; it fails its target" \
  "benchmark: $calculation: its own slope, 0 is zero, though the larger run had more work to do, $strayed; it fails its target"

# The same with child processes whose CPU, growing, keeps the sums above zero.
results zeroOwnChildren \
  "List/16 own_ms=3.2 children_ms=1 drive_ms=0 child_processes=0 peak_MB=9.5 drives=16" \
  "List/64 own_ms=3.2 children_ms=5.8 drive_ms=0 child_processes=0 peak_MB=11 drives=64" \
  "Calculation/1000 own_ms=1.5 children_ms=1 peak_MB=8 fields=1000" \
  "Calculation/8000 own_ms=1.5 children_ms=8 peak_MB=20 fields=8000"
table zeroOwnChildren
expect_column zeroOwnChildren "$list" 2 "0.100 ms (own 0.000, children 0.100)"
expect_column zeroOwnChildren "$calculation" 2 "1.00 us (own 0.00, children 1.00)"
expect_others_met zeroOwnChildren "$list=no" "$calculation=no"
expect_notes zeroOwnChildren \
  "benchmark: $list: its own slope, 0 is zero, though the larger run had more work to do, $strayed; it fails its target" \
  "benchmark: $calculation: its own slope, 0 is zero, though the larger run had more work to do, $strayed; it fails its target"

# Child processes whose CPU falls as the drives or the fields grow.
results fallingChildren \
  "List/16 own_ms=3.2 children_ms=2 drive_ms=0 child_processes=0 peak_MB=9.5 drives=16" \
  "List/64 own_ms=11.6 children_ms=0.08 drive_ms=0 child_processes=0 peak_MB=11 drives=64" \
  "Calculation/1000 own_ms=1.5 children_ms=7 peak_MB=8 fields=1000" \
  "Calculation/8000 own_ms=12.5 children_ms=0 peak_MB=20 fields=8000"
table fallingChildren
expect_others_met fallingChildren "$list=no" "$calculation=no"
expect_notes fallingChildren \
  "benchmark: $list: the slope of its child processes, -0.04 is below zero, $strayed; it fails its target" \
  "benchmark: $calculation: the slope of its child processes, -1 is below zero, $strayed; it fails its target"

# The tool's own CPU beyond the drive model does not grow from 1 to 4 MiB,
# nor from 4 to 16 MiB, where no target is held: a note without a verdict.
results zeroOwnUpdate \
  "Update/4194304 own_ms=5.5 children_ms=1.2 drive_ms=2.5 child_processes=1 peak_MB=18 package_MiB=4" \
  "Update/16777216 own_ms=11.5 children_ms=1.3 drive_ms=8.5 child_processes=1 peak_MB=33 package_MiB=16"
table zeroOwnUpdate
expect_column zeroOwnUpdate "$(update 1 4)" 2 "0.00 ms (children per run 1.20, 1.20)"
expect_others_met zeroOwnUpdate "$(update 1 4)=no"
expect_met zeroOwnUpdate "$(update 4 16)" "-"
expect_notes zeroOwnUpdate \
  "benchmark: $(update 1 4): 0 is zero, though the larger run had more work to do, $strayed; it fails its target" \
  "benchmark: $(update 4 16): 0 is zero, though the larger run had more work to do, $strayed"

# The drive model's CPU falls from 1 to 4 MiB.
results fallingDrive \
  "Update/4194304 own_ms=4.5 children_ms=1.2 drive_ms=0.5 child_processes=1 peak_MB=18 package_MiB=4"
table fallingDrive
expect_others_met fallingDrive "$(update 1 4)=no"
expect_notes fallingDrive \
  "benchmark: $(update 1 4): the slope of the drive model, -0.166667 is below zero, $strayed; it fails its target"

# A case without a result, or with an error, gives no table.
results missing
grep -v '^Startup ' "$work/missing" >"$work/missing.new" && mv "$work/missing.new" "$work/missing"
table missing
expect_status missing 1
[[ ! -s $work/missing.out ]] || fail "missing: a table was printed"
grep -qx 'benchmark: cases without a result: Startup' "$work/missing.err" ||
  fail "missing: standard error: $(cat "$work/missing.err")"
results erred "Calculation/8000 error_occurred=true"
table erred
expect_status erred 1
grep -qx 'benchmark: cases without a result: Calculation/8000' "$work/erred.err" ||
  fail "erred: standard error: $(cat "$work/erred.err")"

if ((failures)); then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "benchmark table: every check passed"
