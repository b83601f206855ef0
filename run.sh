#!/usr/bin/env bash
# Builds Korvel, installs it and starts it.  Usage: ./run.sh [folder, by default ~/Korvel]
# Installing again replaces the program and leaves the data and korvel.ini as they are.
set -euo pipefail
folder=$(realpath -m "${1:-$HOME/Korvel}")
cd "$(dirname "$0")"

scripts/install-packages.sh program
cmake --preset release
cmake --build --preset release
cmake --install build/release --prefix "$folder"

cd "$folder"
exec ./korvel
