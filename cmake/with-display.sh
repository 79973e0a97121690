#!/usr/bin/env bash
# Runs a command with an X display: the caller's, or a new Xvfb ended afterwards.
# One display for a whole test run keeps every Wine process of a prefix on one desktop.
set -u
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
xvfb_pid=
for n in $(seq 90 250); do
  { [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; } && continue
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 </dev/null &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  if kill -0 $xvfb_pid 2>/dev/null && [ -e /tmp/.X11-unix/X$n ]; then export DISPLAY=:$n; break; fi
  kill $xvfb_pid 2>/dev/null; xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "with-display: no Xvfb display could be started" >&2; exit 1; }
"$@"
rc=$?
kill $xvfb_pid 2>/dev/null
wait $xvfb_pid 2>/dev/null
exit $rc
