#!/usr/bin/env bash
# The leak suppressions hide ngspice's own kept memory and nothing of ours: run the leaking
# program (tests/lsan/ngspice_leaks.cpp) under them, as .ci/run runs the sanitizer suite, and
# read its leak report. Usage: check-suppressions.sh PROGRAM SUPPRESSIONS
set -uo pipefail
program=$1
suppressions=$2
out=$(ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
      LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=1" "$program" 2>&1)
fail() { echo "$out"; echo "$1" >&2; exit 1; }
grep -q "in leakcheck::onPrint" <<<"$out" || fail "the leak in our callback was not reported"
grep -qE "^ +[0-9]+ +[0-9]+ ngSpice_Circ$" <<<"$out" ||
  fail "ngspice's own leak was not suppressed by its function"
# Every leak reported is ours: each report's stack holds our callback.
others=$(awk '/^(Direct|Indirect) leak/ { if (open && !ours) n++; open = 1; ours = 0 }
              /in leakcheck::/ { ours = 1 }
              /^$/ { if (open && !ours) n++; open = 0 }
              END { if (open && !ours) n++; print n + 0 }' <<<"$out")
[ "$others" -eq 0 ] || fail "$others leaks that are not ours were reported"
echo "ngspice's own leak suppressed, ours through ngspice reported"
