#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader reads through AT-SPI: the editor with a copy of the
# sample save on an X display, on a D-Bus session of its own with the
# accessibility bus launched, walked by atspi_client.py. Where the session,
# the bus or the client library cannot be had it says so and skips (77).
# Arguments: the editor, the sample save. Runs on an X display.
set -uo pipefail
editor=$1
sample=$2
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

[ -n "${DISPLAY:-}" ] || skip "no X display"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (Debian package dbus)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "no at-spi-bus-launcher (Debian package at-spi2-core)"
# The client library is Debian's, for Debian's Python.
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "no AT-SPI client for Python (Debian packages python3-gi, gir1.2-atspi-2.0)"

if [ -z "${QV_ATSPI_SESSION:-}" ]; then
  # A session bus of its own, so that nothing of the user's session is read
  # or changed.
  QV_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
bus=""
editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null && wait "$editor_pid" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The editor's single-instance guard and the accessibility bus keep their
# sockets and locks here.
export XDG_RUNTIME_DIR=$work
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  { cat "$work/bus.log"; skip "the accessibility bus did not start"; }

cp "$sample" "$work/sample.srm"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$editor" "$work/sample.srm" >"$work/editor.log" 2>&1 &
editor_pid=$!
timeout 60 "$python" "$here/atspi_client.py" "$editor_pid"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  echo "--- editor output"
  cat "$work/editor.log"
fi
exit "$status"
