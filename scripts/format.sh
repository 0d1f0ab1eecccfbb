#!/usr/bin/env bash
# Applies the project's style (.clang-format) to every C++ file of the tree; with --check, only
# lists the files that differ from it and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [[ ${1:-} == --check ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
