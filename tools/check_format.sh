#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file of ours differs from what clang-format makes
# of it with the root .clang-format. With --fix it rewrites them instead (`make format`).
# CLANG_FORMAT picks another binary; CI's is Debian 12's clang-format 14, whose output the
# tree follows (other versions lay out some lines differently).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
clang_format="${CLANG_FORMAT:-clang-format}"

mapfile -t files < <(git ls-files -- '*.h' '*.cpp' | grep -E '^(engine|game|app|tools|tests|bench)/')

if [ "${1:-}" = "--fix" ]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi

# One run over all files is much faster than one per file; its messages name the files.
if report="$("$clang_format" --dry-run -Werror "${files[@]}" 2>&1)"; then
  exit 0
fi
mapfile -t differ < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
                      <<<"$report" | sort -u)
if [ ${#differ[@]} -eq 0 ]; then
  echo "$report" >&2  # clang-format itself failed
else
  echo "Not formatted with $("$clang_format" --version) (make format fixes them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
fi
exit 1
