#!/usr/bin/env bash
# Runs clang-tidy over the sources whose paths match the argument, or over all of src/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's default version 14 cannot read the standard library's ranges.
scripts/install-packages.sh program tidy
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
find src -name '*.cpp' | grep -E "${1:-.}" | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-16 -p build/tidy --quiet
