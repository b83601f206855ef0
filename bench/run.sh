#!/usr/bin/env bash
# Builds the benchmark and runs it.  Usage: bench/run.sh [word]
# With a word, only the steps and windows whose names contain it are timed.
set -euo pipefail
cd "$(dirname "$0")/.."

{
    scripts/install-packages.sh program
    cmake --preset bench
    cmake --build --preset bench
} >&2
exec build/bench/bench/korvel_bench "$@"
