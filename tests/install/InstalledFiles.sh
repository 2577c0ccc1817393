#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that every file is
# where the desktop looks for it.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" > "$root/install.log"
for file in bin/wendrup bin/wendrup-settle \
            share/applications/example.orvanta.Wendrup.desktop \
            share/metainfo/example.orvanta.Wendrup.metainfo.xml \
            share/icons/hicolor/48x48/apps/example.orvanta.Wendrup.png \
            share/icons/hicolor/256x256/apps/example.orvanta.Wendrup.png; do
  [[ -e "$root/usr/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done
"$root/usr/bin/wendrup-settle" --help > "$root/help.txt"
echo "installed as expected"
