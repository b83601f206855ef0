#!/usr/bin/env bash
# Builds Korvel and runs every test, without a display.  Usage: ./test.sh [dev | sanitize]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-dev}

scripts/install-packages.sh program tests
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
