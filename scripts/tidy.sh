#!/usr/bin/env bash
# Runs clang-tidy over all the code, or over one file or folder, named from the root of the tree.
set -euo pipefail
cd -P "$(dirname "$0")/.."

cmake --preset tidy >/dev/null
# The one generated file that a source includes.
cmake --build build/tidy --target tools/bake/codeDigests.inc
run-clang-tidy -quiet -p build/tidy "$PWD/${1:-(src|tools|tests)/}"
