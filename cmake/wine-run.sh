#!/usr/bin/env bash
# Runs one Windows executable under Wine: a prefix of the build tree's own
# (made once, reused), Wine's messages off, an Xvfb display when none is set,
# and a time limit. Wine's helper processes inherit the standard handles of the
# program they start with, so the program writes to a temporary file and not
# to our caller's pipe: otherwise ctest would wait for those helpers forever.
set -u
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/with-display.sh" "$0" "$@"; fi
exe=$1; shift
export WINEPREFIX=${WINEPREFIX:-$PWD/wineprefix}
case "$WINEPREFIX" in /*) ;; *) WINEPREFIX=$PWD/$WINEPREFIX ;; esac
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
limit=${ZK_TIME_LIMIT:-300}

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.zk-ready" ]; then
    wineboot -i >/dev/null 2>&1 </dev/null
    wine reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
    wineserver -w
    touch "$WINEPREFIX/.zk-ready"
  fi
) 9>"$WINEPREFIX.lock"

out=$(mktemp)
timeout -k 10 "$limit" wine "$exe" "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"; rm -f "$out"
[ $rc -eq 124 ] && echo "wine-run: $exe killed after ${limit}s" >&2
exit $rc
