#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A four-seat game (two joined players, two computers at the host) across network
# namespaces joined by a virtual cable that delays every packet 300 ms and loses 5 % of
# them, each way. With the kernel's netem the cable is one veth pair with netem at both
# ends. Without netem the same cable is built from parts: a namespace in the middle whose
# bridge (delay_bridge.py) holds every frame 300 ms each way, and nftables in the host's
# and the players' namespaces dropping 5 % of what arrives. Everything is made here and
# removed on the way out, whatever happens. Skipped (77) without root, iproute2, or
# both netem and nftables with python3.
# Usage: netns_game.sh NET_PLAYER
set -u
player=${1:?net_player program}
here=$(dirname "$0")
limit=${TEEROLL_NETNS_LIMIT:-720}  # seconds for the whole game, under ctest's 900
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
command -v ip >/dev/null 2>&1 && command -v tc >/dev/null 2>&1 || skip "needs iproute2 (ip, tc)"

host=teeroll-h$$ join=teeroll-j$$ middle=teeroll-m$$
hdev=trh$$ jdev=trj$$ mhdev=trmh$$ mjdev=trmj$$
dir=$(mktemp -d)
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null; done
  for pid in $pids; do wait "$pid" 2>/dev/null; done
  # The veth pairs and nftables tables live in the namespaces and go with them.
  for ns in "$host" "$join" "$middle"; do ip netns del "$ns" 2>/dev/null; done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

ip netns add "$host" 2>/dev/null || skip "cannot make a network namespace"
ip netns add "$join" || exit 1
ip link add "$hdev" netns "$host" type veth peer name "$jdev" netns "$join" || skip "cannot make a veth pair"
ip -n "$host" addr add 10.231.0.1/30 dev "$hdev"
ip -n "$join" addr add 10.231.0.2/30 dev "$jdev"
for ns in "$host" "$join"; do ip -n "$ns" link set lo up; done
ip -n "$host" link set "$hdev" up
ip -n "$join" link set "$jdev" up

# Drops 5 % of the packets arriving in namespace $1 on device $2, counting both.
lossy() {
  ip netns exec "$1" nft -f - <<EOF
table inet teeroll_link {
  chain arriving {
    type filter hook input priority 0; policy accept;
    iifname "$2" counter
    iifname "$2" numgen random mod 100 < 5 counter drop
  }
}
EOF
}
# Prints how many of the packets arriving in namespace $1 were dropped.
losses() {
  ip netns exec "$1" nft list chain inet teeroll_link arriving |
    awk '/counter/ { for (i = 1; i < NF; i++) if ($i == "packets") n[++k] = $(i + 1) }
         END { if (k == 2) printf "%d of %d", n[2], n[1] }'
}

if tc -n "$host" qdisc add dev "$hdev" root netem delay 300ms loss 5% 2>/dev/null; then
  tc -n "$join" qdisc add dev "$jdev" root netem delay 300ms loss 5% || exit 1
  echo "link: the kernel's netem, 300 ms and 5 % loss each way"
  link=netem
else
  command -v nft >/dev/null 2>&1 || skip "no netem in this kernel, and no nft (nftables) to emulate it"
  command -v python3 >/dev/null 2>&1 || skip "no netem in this kernel, and no python3 for the delaying bridge"
  # Rebuilt as host - middle - players, the middle holding each frame for 300 ms.
  ip -n "$host" link del "$hdev"
  ip netns add "$middle" || exit 1
  ip link add "$hdev" netns "$host" type veth peer name "$mhdev" netns "$middle" || exit 1
  ip link add "$jdev" netns "$join" type veth peer name "$mjdev" netns "$middle" || exit 1
  ip -n "$host" addr add 10.231.0.1/30 dev "$hdev"
  ip -n "$join" addr add 10.231.0.2/30 dev "$jdev"
  ip -n "$middle" link set lo up
  for dev in "$mhdev" "$mjdev"; do ip -n "$middle" link set "$dev" up; done
  ip -n "$host" link set "$hdev" up
  ip -n "$join" link set "$jdev" up
  lossy "$host" "$hdev" && lossy "$join" "$jdev" || exit 1
  ip netns exec "$middle" python3 "$here/delay_bridge.py" "$mhdev" "$mjdev" 300 >"$dir/bridge.out" 2>&1 &
  pids="$pids $!"
  for _ in $(seq 100); do
    grep -q '^bridging' "$dir/bridge.out" 2>/dev/null && break
    sleep 0.1
  done
  grep -q '^bridging' "$dir/bridge.out" || { echo "the delaying bridge did not start:"; cat "$dir/bridge.out"; exit 1; }
  echo "link: no netem in this kernel; emulated by a bridge delaying every frame 300 ms each way" \
       "and nftables dropping 5 % of the packets arriving at each end"
  link=emulated
fi

# The cable's round trip, as the quickest of three refused connections (SYN there, RST back).
if command -v python3 >/dev/null 2>&1; then
  ip netns exec "$join" python3 -c '
import socket, time
best = 99.0
for _ in range(3):
    with socket.socket() as s:
        s.settimeout(10)
        t = time.monotonic()
        try:
            s.connect(("10.231.0.1", 9))
        except OSError:
            pass
        best = min(best, time.monotonic() - t)
print("round trip across the cable: %d ms" % (best * 1000))'
fi

# A stalled game is stopped by the time limit, before ctest's own, so the cleanup runs.
ip netns exec "$host" timeout "$limit" "$player" host 10.231.0.1 NN34 skins >"$dir/host.out" 2>"$dir/host.err" &
hostpid=$!
pids="$pids $hostpid"
for _ in $(seq 100); do
  grep -q '^listening' "$dir/host.out" 2>/dev/null && break
  sleep 0.1
done
set -- $(grep '^listening' "$dir/host.out")
[ $# -eq 3 ] || { echo "the host did not listen:"; cat "$dir/host.out" "$dir/host.err"; exit 1; }
port=$2 code=$3
started=$(date +%s)
ip netns exec "$join" timeout "$limit" "$player" join 10.231.0.1 "$port" "$code" Ann >"$dir/ann.out" 2>&1 &
annpid=$!
ip netns exec "$join" timeout "$limit" "$player" join 10.231.0.1 "$port" "$code" Bob >"$dir/bob.out" 2>&1 &
bobpid=$!
pids="$pids $annpid $bobpid"
failed=0
for pid in $annpid $bobpid $hostpid; do
  wait "$pid"
  case $? in
    0) ;;
    124) echo "stopped after $limit s without an end"; failed=1 ;;
    *) failed=1 ;;
  esac
done
echo "game over after $(( $(date +%s) - started )) s"
if [ "$link" = emulated ]; then
  echo "packets lost on the way to the host: $(losses "$host"); to the players: $(losses "$join")"
fi

card=$(sed -n '2,5p' "$dir/host.out")
grep '^bytes sent' "$dir/host.out"
grep 'dropped' "$dir/host.err"
expected=$(printf '%s\ndice verified' "$card")
for who in ann bob; do
  if [ "$(cat "$dir/$who.out")" != "$expected" ]; then
    echo "$who's screen differs from the host's:"; cat "$dir/$who.out"; echo "host:"; cat "$dir/host.out"
    failed=1
  fi
done
[ "$(printf '%s\n' "$card" | grep -c ':')" -eq 4 ] || { echo "not a four-seat card:"; cat "$dir/host.out"; failed=1; }
[ $failed -eq 0 ] && echo "four seats, identical everywhere, dice verified"
exit $failed
