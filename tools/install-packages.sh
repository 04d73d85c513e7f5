#!/usr/bin/env bash
# Installs those of packages.txt that are missing. With the argument "check", also the ones that only ./check needs.
set -euo pipefail

list="$(dirname "$0")/../packages.txt"
if [ "${1:-}" = check ]; then
    wanted=$(sed -e 's/#.*//' -e 's/^check //' "$list")
else
    wanted=$(sed -e 's/#.*//' -e '/^check /d' "$list")
fi

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:" $wanted >&2
    exit 0
fi

missing=()
for package in $wanted; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages, and no sudo to install them. As root, run:" >&2
        echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
