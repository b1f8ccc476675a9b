#!/bin/sh
# A four-seat game (two joined players, two computers at the host) across two network
# namespaces joined by a virtual cable that delays every packet 300 ms and loses 5 % of
# them, each way. The namespaces are made here and removed on the way out. Skipped (77)
# without root, iproute2 or the kernel's netem.
# Usage: netns_game.sh NET_PLAYER
set -u
player=${1:?net_player program}
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
command -v ip >/dev/null 2>&1 && command -v tc >/dev/null 2>&1 || skip "needs iproute2 (ip, tc)"

host=teeroll-h$$ join=teeroll-j$$ hdev=trh$$ jdev=trj$$
dir=$(mktemp -d)
cleanup() {
  for pid in $(jobs -p); do kill "$pid" 2>/dev/null; done
  ip netns del "$host" 2>/dev/null
  ip netns del "$join" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

ip netns add "$host" 2>/dev/null || skip "cannot make a network namespace"
ip netns add "$join" || exit 1
ip link add "$hdev" netns "$host" type veth peer name "$jdev" netns "$join" || skip "cannot make a veth pair"
ip -n "$host" addr add 10.231.0.1/30 dev "$hdev"
ip -n "$join" addr add 10.231.0.2/30 dev "$jdev"
for ns in "$host" "$join"; do ip -n "$ns" link set lo up; done
ip -n "$host" link set "$hdev" up
ip -n "$join" link set "$jdev" up
tc -n "$host" qdisc add dev "$hdev" root netem delay 300ms loss 5% 2>/dev/null || skip "no netem in this kernel"
tc -n "$join" qdisc add dev "$jdev" root netem delay 300ms loss 5% || exit 1

ip netns exec "$host" "$player" host 10.231.0.1 NN34 skins >"$dir/host.out" 2>"$dir/host.err" &
hostpid=$!
for _ in $(seq 100); do
  grep -q '^listening' "$dir/host.out" 2>/dev/null && break
  sleep 0.1
done
set -- $(grep '^listening' "$dir/host.out")
[ $# -eq 3 ] || { echo "the host did not listen:"; cat "$dir/host.out" "$dir/host.err"; exit 1; }
port=$2 code=$3
started=$(date +%s)
ip netns exec "$join" "$player" join 10.231.0.1 "$port" "$code" Ann >"$dir/ann.out" 2>&1 &
annpid=$!
ip netns exec "$join" "$player" join 10.231.0.1 "$port" "$code" Bob >"$dir/bob.out" 2>&1 &
bobpid=$!
failed=0
for pid in $annpid $bobpid $hostpid; do wait "$pid" || failed=1; done
echo "game over after $(( $(date +%s) - started )) s"

card=$(sed -n '2,5p' "$dir/host.out")
grep '^bytes sent' "$dir/host.out"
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
