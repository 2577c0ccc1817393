#!/usr/bin/env bash
# Lists every test of the build tree without a TIMEOUT of its own; fails when
# there is one, so a test added without a limit is caught before it can hang.
#   EveryTestHasATimeLimit.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1 build=$2
listing=$("$ctest" --test-dir "$build" --show-only=json-v1)
missing=$(jq -r '.tests[] | select(([.properties[]? | select(.name == "TIMEOUT" and .value > 0)] | length) == 0) | .name' <<< "$listing")
count=$(jq '.tests | length' <<< "$listing")
if [[ "$count" -eq 0 ]]; then
  echo "no tests listed in $build" >&2
  exit 1
fi
if [[ -n "$missing" ]]; then
  echo "tests without a time limit:" >&2
  echo "$missing" >&2
  exit 1
fi
