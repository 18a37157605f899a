#!/usr/bin/env bash
# The bell on Wayland, which Qt's Wayland platform lacks: under a private headless weston, with a private
# PulseAudio whose only sink is a null sink, the probe rings the game's bell twice. A playback stream must
# reach the sound server, and once the connection has gone the probe's threads must be those of a run that
# played nothing: with GNOME's event sounds turned off (dconf), where nothing may reach the server. Exit
# status 0 when all held, 1 when not, 77 (skipped) where weston, Qt's Wayland plugin, PulseAudio or dconf
# is missing or cannot start. Usage: tests/xvfb/wayland-sound.sh BUILD/tests/sound_probe
set -uo pipefail
probe=$(readlink -f "${1:?usage: $0 path/to/sound_probe}")

source "$(dirname "$0")/../support/weston.sh"
need_wayland
for tool in pulseaudio pactl dconf dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

source "$(dirname "$0")/../support/private-home.sh"
source "$(dirname "$0")/../support/processes.sh"
new_private_home
trap 'end_processes; remove_private_home' EXIT

# The sound server and the compositor keep their sockets in the private runtime folder.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
  -L module-native-protocol-unix -L "module-null-sink sink_name=quiet" >"$tmp/pulse.log" 2>&1 & pids+=($!)
pulse_up() { pactl info >/dev/null 2>&1; }
wait_until pulse_up || { tail -5 "$tmp/pulse.log"; skip "PulseAudio did not start"; }
start_weston "$tmp"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A client that comes and goes now (pactl stat), seen by the watch on the server's events: once it is,
# the watch is live and has seen everything the server did before.
clients_gone() { local n; n=$(grep -c "'remove' on client" "$tmp/events" 2>/dev/null); echo "${n:-0}"; }
seen_a_client_after() { pactl stat >/dev/null 2>&1; [ "$(clients_gone)" -gt "$1" ]; }

# Rings; the playing streams the server saw come are in $tmp/events.
ring() {
  : >"$tmp/events"
  pactl subscribe >"$tmp/events" 2>&1 & local watch=$!; pids+=($watch)
  wait_until seen_a_client_after 0 || fail "the watch on the sound server's events never saw a client"
  # No session bus, as the game goes without one where there is none: Qt's own D-Bus thread stays out
  # of the count.
  QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS=disabled: SNAKE_WAIT_SECONDS=$wait_seconds "$probe" \
    >"$tmp/probe.log" 2>&1 || fail "the probe ended with status $?: $(tail -3 "$tmp/probe.log")"
  wait_until seen_a_client_after "$(clients_gone)" || fail "the watch saw no client after the probe's"
  kill "$watch" 2>/dev/null
}
streams() { grep -c "'new' on sink-input" "$tmp/events"; }

threads() { sed -n "s/^threads $1 //p" "$tmp/probe.log"; }
ring
streams=$(streams)
if grep -q '^platform wayland' "$tmp/probe.log"; then echo "ok   the probe ran on Wayland"; else fail "not on Wayland: $(head -1 "$tmp/probe.log")"; fi
if [ "$streams" -ge 1 ]; then echo "ok   the bell reached the sound server ($streams stream)"; else fail "no stream reached the sound server"; fi
sed -n 's/^\(threads\|the bell\|the next bell\) /     \1 /p' "$tmp/probe.log"
playing=$(threads 'while playing') after=$(threads after)

# GNOME's switch for event sounds, off: nothing plays. The threads left are Qt's own, to compare with.
dbus-run-session -- dconf write /org/gnome/desktop/sound/event-sounds false 2>>"$tmp/dconf.log" ||
  skip "dconf could not write the setting: $(tail -1 "$tmp/dconf.log")"
ring
streams=$(streams)
if [ "$streams" -eq 0 ]; then echo "ok   event sounds off: nothing played"; else fail "event sounds off, yet $streams stream played"; fi
quiet=$(threads after)
echo "     threads after a run that played nothing $quiet"
if [[ $playing == *threaded-ml* ]] && [ "$after" = "$quiet" ]; then
  echo "ok   the sound server's thread went with the connection"
else
  fail "the sound's threads: while playing $playing, after $after; a run that played nothing: $quiet"
fi

exit $((failures > 0))
