#!/usr/bin/env bash
# The window program starts without the HTTP library and the libraries it
# brings: the notice worker loads it when it first fetches.
#   HttpLibraryNotAtExec.sh PROGRAM
set -euo pipefail
loaded=$(ldd "$1")
grep -q 'libQt6Widgets' <<< "$loaded" || { echo "ldd did not list the program's libraries" >&2; exit 1; }
if grep -E 'lib(curl|gnutls|ssl|ssh2|ldap|krb5|rtmp)' <<< "$loaded"; then
  echo "loaded at exec, above; they belong to the first fetch" >&2
  exit 1
fi
