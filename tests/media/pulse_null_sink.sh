# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server with one null sink, so that the sound tests and the sound
# benchmark play to a real output device on a machine without sound hardware, display
# or session bus (CI runs as root). Source this file, then:
#   teeroll_pulse_start   starts the server (a leftover one of this checkout first stops)
#                         and exports PULSE_SERVER; prints why when it cannot
#   teeroll_pulse_stop    stops it; safe to call at any time, also twice
#
# The null sink renders ahead by as much as its clients allow. A silent loopback with a
# 20 ms latency keeps it running at that latency, as a sound card would, so that a
# stream ends when its last sample has been played rather than up to two seconds later.

teeroll_pulse_dir="${TMPDIR:-/tmp}/teeroll-pulse-$(id -u)-$(printf '%s' "$PWD" | cksum | cut -d' ' -f1)"

teeroll_pulse_stop() {
  if [ -d "$teeroll_pulse_dir/runtime" ]; then
    XDG_RUNTIME_DIR="$teeroll_pulse_dir/runtime" HOME="$teeroll_pulse_dir/home" \
      pulseaudio --kill >/dev/null 2>&1 || true
  fi
  rm -rf "$teeroll_pulse_dir/runtime"
}

teeroll_pulse_start() {
  if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
    echo "PulseAudio is not installed: the sound device tests will be skipped"
    return 0
  fi
  teeroll_pulse_stop
  mkdir -p "$teeroll_pulse_dir/runtime" "$teeroll_pulse_dir/home"
  chmod 700 "$teeroll_pulse_dir/runtime"
  local socket="$teeroll_pulse_dir/runtime/native"
  if ! XDG_RUNTIME_DIR="$teeroll_pulse_dir/runtime" HOME="$teeroll_pulse_dir/home" \
      pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        --load="module-null-sink sink_name=teeroll_null" \
        --load="module-null-source source_name=teeroll_silence" \
        --load="module-loopback source=teeroll_silence sink=teeroll_null latency_msec=20" \
        --log-target="file:$teeroll_pulse_dir/pulseaudio.log" >/dev/null 2>&1; then
    echo "PulseAudio did not start (see $teeroll_pulse_dir/pulseaudio.log): the sound device tests will be skipped"
    return 0
  fi
  export PULSE_SERVER="unix:$socket"
  export PULSE_COOKIE="$teeroll_pulse_dir/home/cookie"
  local tries=0
  until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 50 ]; then
      echo "PulseAudio does not answer: the sound device tests will be skipped"
      unset PULSE_SERVER
      return 0
    fi
    sleep 0.1
  done
  # A new null sink starts its first stream about two seconds late; a little silence
  # takes that delay here rather than in a test.
  head -c 8820 /dev/zero | pacat --playback --raw --format=s16le --rate=44100 --channels=1 >/dev/null 2>&1 || true
  echo "PulseAudio with a null sink at $PULSE_SERVER"
}
