#!/usr/bin/env bash
# Installs what is missing of the named groups of packages.txt.
set -euo pipefail

if ! command -v apt-get >/dev/null; then
    echo "This is no Debian system: install the counterparts of scripts/packages.txt yourself." >&2
    exit 0
fi

missing=()
while read -r group package; do
    [[ -n $package && " $* " == *" $group "* ]] || continue
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done <"$(dirname "$0")/packages.txt"
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
