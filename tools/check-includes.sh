#!/usr/bin/env bash
# Fails on an include that points the wrong way: app -> game -> engine <- platform.
set -euo pipefail
cd "$(dirname "$0")/../src"

game=(core state run ui fishtank services)
status=0

# forbid REASON PATTERN FOLDER...
forbid() {
    if grep -rnP "^#include $2" "${@:3}"; then
        echo "^ $1" >&2
        status=1
    fi
}

forbid "The engine includes only itself." '"(?!engine/)' engine
forbid "The platform includes only itself and the engine." '"(?!engine/|platform/)' platform
forbid "The game includes neither the platform nor the app." '"(platform|app)/' "${game[@]}"
forbid "The engine opens no device." '<(SDL|GLES|EGL|sqlite|curl|openssl|imgui)' engine
forbid "The game includes no library but the standard one and fmt." '<(?!fmt/)[^>]*[./]' "${game[@]}"
exit $status
