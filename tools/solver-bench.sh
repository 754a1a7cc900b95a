#!/usr/bin/env bash
# Runs LodrinSolver over real level collections and prints, per collection, the levels,
# how many were solved, the total and median seconds of the solved levels, the positions
# searched per second and the peak memory of one level. The machine's load before and
# after the run is printed with the table: the figures depend on it.
#
#   tools/solver-bench.sh [-t SECONDS] [-j JOBS] [-m MB] [-b BUILD] [-o FOLDER] [FILE...]
#
# -t: time per level (default 60); -j: levels solved at once (default 1, one core each);
# -m: memory per level in MB (default 4096); -b: the build folder (default build);
# -o: where each collection's output is kept (default BUILD/solver-bench). Without
# files, the collections of ../shared/data/levels the solver is measured on.
# LODRIN_SOLVER=PROGRAM measures another build of the solver (to compare two).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60 jobs=1 memory=4096 build=build out=
while getopts "t:j:m:b:o:" option; do
    case $option in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    m) memory=$OPTARG ;;
    b) build=$OPTARG ;;
    o) out=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
out=${out:-$build/solver-bench}
solver=${LODRIN_SOLVER:-$build/bin/LodrinSolver}
[ -x "$solver" ] || { echo "solver-bench: $solver is not built" >&2; exit 2; }
levels=../shared/data/levels
if [ $# -eq 0 ]; then
    set -- "$levels/ksokoban-retroban/Microban.xsb" \
        "$levels/festival-cosmos/MicroCosmos.txt" "$levels/festival-cosmos/MiniCosmos.txt" \
        "$levels/festival-cosmos/NaboCosmos.txt" "$levels/festival-cosmos/PicoCosmos.txt" \
        "$levels/ksokoban-retroban/Original_Extra.xsb" "$levels/ksokoban-retroban/MicrobanII.xsb" \
        "$levels/ksokoban-retroban/Sasquatch.xsb" "$levels/ksokoban-retroban/Boxxle1.xsb"
fi
mkdir -p "$out"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; $seconds s, $memory MB per level, $jobs at once"
printf '%-22s %6s %6s %9s %8s %12s %8s\n' collection levels solved total_s median_s positions/s peak_MB
for file in "$@"; do
    name=$(basename "$file")
    name=${name%.*}
    # English comment lines, whatever the desktop's language: the figures are read from them.
    "$solver" --lang en --stats --time "$seconds" --memory "$memory" --jobs "$jobs" "$file" \
        >"$out/$name.out" 2>"$out/$name.err" || true
    # One line per level: solved (1 or 0), seconds, positions, MB.
    sed -n 's/^; \(Solved\|Not solved\|Unsolvable\).*(\([0-9.]*\) s, \([0-9]*\) positions, \([0-9]*\) MB)$/\1 \2 \3 \4/p' \
        "$out/$name.out" | sed 's/^Solved /1 /; s/^[A-Za-z ]* \([0-9.]* [0-9]* [0-9]*\)$/0 \1/' >"$out/$name.figures"
    count=$(grep -c '^Title: ' "$out/$name.out" || true)
    median=$(awk '$1 == 1 { print $2 }' "$out/$name.figures" | sort -g |
        awk '{ t[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print t[(NR + 1) / 2]; else print (t[NR / 2] + t[NR / 2 + 1]) / 2 }')
    awk -v name="$name" -v count="$count" -v median="$median" '
        { seconds += $2; positions += $3; if ($4 > peak) peak = $4 }
        $1 == 1 { solved++; total += $2 }
        END {
            rate = seconds > 0 ? positions / seconds : 0
            printf "%-22s %6d %6d %9.1f %8.3f %12.0f %8d\n", name, count, solved, total, median, rate, peak
        }' "$out/$name.figures"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
