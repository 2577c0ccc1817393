#!/usr/bin/env bash
# Runs the benchmarks of commit REF and of the working tree side by side:
# both built alike (Release) in trees of their own, then run in turn, ROUNDS
# times each, so a loaded machine weighs on both alike. Prints each
# benchmark's median for both and the ratio of the working tree's to REF's.
#
#   tools/bench-compare.sh REF [FILTER] [ROUNDS]
#
# FILTER is a --benchmark_filter regex (all benchmarks when empty). REF's
# sources go into build-ref/<commit>/src (git archive, so no other worktree
# is touched), its build into build-ref/<commit>/build; the working tree's
# into build-bench/. Both stay for the next run.
set -euo pipefail

ref=${1:?usage: tools/bench-compare.sh REF [FILTER] [ROUNDS]}
filter=${2:-}
rounds=${3:-5}
jobs=${JOBS:-$(nproc)}
top=$(git rev-parse --show-toplevel)
cd "$top"

commit=$(git rev-parse --verify "$ref^{commit}")
short=$(git rev-parse --short "$commit")
ref_dir=build-ref/$short
new_dir=build-bench
flags=(-DCMAKE_BUILD_TYPE=Release)

if [[ ! -f $ref_dir/src/CMakeLists.txt ]]; then
  rm -rf "$ref_dir/src"
  mkdir -p "$ref_dir/src"
  git archive "$commit" | tar -x -C "$ref_dir/src"
fi

build() {  # source dir, build dir
  cmake -S "$1" -B "$2" "${flags[@]}" >/dev/null
  cmake --build "$2" -j "$jobs" --target wendrup-bench >/dev/null
}
echo "bench-compare: building $short in $ref_dir/build" >&2
build "$ref_dir/src" "$ref_dir/build"
echo "bench-compare: building the working tree in $new_dir" >&2
build . "$new_dir"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {  # binary, json out
  "$1" --benchmark_filter="${filter:-.}" --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$2" >/dev/null
}
# Alternate which goes first, so neither always runs on the warmer machine.
for ((r = 1; r <= rounds; r++)); do
  echo "bench-compare: round $r of $rounds" >&2
  if ((r % 2)); then
    run "$ref_dir/build/bin/wendrup-bench" "$out/ref-$r.json"
    run "$new_dir/bin/wendrup-bench" "$out/new-$r.json"
  else
    run "$new_dir/bin/wendrup-bench" "$out/new-$r.json"
    run "$ref_dir/build/bin/wendrup-bench" "$out/ref-$r.json"
  fi
done

# One line a run: side, order of first appearance, name, time in ns.
samples() {  # side
  for f in "$out/$1"-*.json; do
    jq -r --arg side "$1" '.benchmarks | to_entries[]
      | select(.value.run_type == "iteration" or .value.run_type == null)
      | .value as $b
      | ($b.time_unit // "ns") as $u
      | ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[$u]) as $k
      | [$side, .key, $b.name, ($b.real_time * $k)] | @tsv' "$f"
  done
}

{ samples ref; samples new; } | awk -F '\t' -v ref="$short" '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function shown(ns) {
    if (ns == "") return "-"
    if (ns >= 1e9) return sprintf("%.3g s", ns / 1e9)
    if (ns >= 1e6) return sprintf("%.3g ms", ns / 1e6)
    if (ns >= 1e3) return sprintf("%.3g us", ns / 1e3)
    return sprintf("%.3g ns", ns)
  }
  {
    if (!($3 in seen)) { seen[$3] = 1; order[++count] = $3 }
    times[$1, $3] = times[$1, $3] " " $4
  }
  END {
    width = 9
    for (i = 1; i <= count; i++) if (length(order[i]) > width) width = length(order[i])
    printf "%-*s  %12s  %12s  %7s\n", width, "Benchmark", ref, "working tree", "ratio"
    for (i = 1; i <= count; i++) {
      name = order[i]
      a = ((("ref", name) in times) ? median(times["ref", name]) : "")
      b = ((("new", name) in times) ? median(times["new", name]) : "")
      ratio = (a != "" && b != "" && a > 0) ? sprintf("%.2fx", b / a) : "-"
      printf "%-*s  %12s  %12s  %7s\n", width, name, shown(a), shown(b), ratio
    }
  }'
