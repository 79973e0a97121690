#!/usr/bin/env bash
# Builds Tarnell, lays down the demo installation of the grid library in a
# Wine prefix of its own (build/demo-prefix) and starts the program on it.
# Without a display it runs on an Xvfb display, saves a screenshot of the
# main window as build/tarnell.png and ends the program.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

export WINEPREFIX=$root/build/demo-prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

screenshot() {
  shot=$root/build/tarnell.png
  rm -f "$shot"
  # Wine draws the window frames itself: an Xvfb display has no window manager.
  # Its caption buttons are Marlett glyphs, which a new prefix does not find.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
  marlett=/usr/share/wine/fonts/marlett.ttf
  if [ -f "$marlett" ]; then cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"; fi
  wine build/app/Tarnell.exe </dev/null >/dev/null 2>&1 &
  program=$!
  window=
  for _ in $(seq 300); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/ - Tarnell Windows Application"/ { print $1; exit }')
    if [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then break; fi
    window=
    kill -0 $program 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$window" ]; then
    echo "run-demo: the main window did not appear" >&2
    kill $program 2>/dev/null || true
    wineserver -k || true
    exit 1
  fi
  sleep 2    # let it paint
  import -window "$window" "$shot"
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
  wineserver -k || true
  echo "run-demo: screenshot of the main window: $shot"
}
if [ "${1:-}" = --screenshot ]; then screenshot; exit; fi

if [ -f .ci/install-deps ]; then bash .ci/install-deps; fi
cmake -S . -B build -G Ninja >/dev/null
ninja -C build Tarnell make_demo

if [ ! -f "$WINEPREFIX/.zk-ready" ]; then
  echo "run-demo: making the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1 </dev/null
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
  wineserver -w
  touch "$WINEPREFIX/.zk-ready"
fi
wine build/tools/make_demo.exe 'C:\Zelkor' </dev/null
# The server of that run must end first: its desktop has no display, and a
# program started on it under another display could not make its windows.
wineserver -w

if [ -n "${DISPLAY:-}" ]; then
  # A window manager draws the frames here.
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Decorated /f >/dev/null 2>&1 </dev/null || true
  wine build/app/Tarnell.exe </dev/null
else
  cmake/with-display.sh bash "$0" --screenshot
fi

