#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A slow cable between two network interfaces, for kernels without netem: every frame
that arrives on one is sent out of the other DELAY_MS later, in order, each way.
It works on whole Ethernet frames, so TCP's own acknowledgements and retransmissions
take the long way too, as they would on a real slow link.
Usage: delay_bridge.py IFACE IFACE DELAY_MS   (prints "bridging" once both are open)"""

import collections
import select
import socket
import sys
import time

ETH_P_ALL = 0x0003
SOL_PACKET = 263  # linux/socket.h
PACKET_VNET_HDR = 15  # linux/if_packet.h
SO_RCVBUFFORCE = 33  # asm-generic/socket.h


def open_port(name):
    port = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.htons(ETH_P_ALL))
    # The virtio header carries a checksum still to be made and a large segment still to
    # be cut; the kernel finishes both when the frame is sent on, so nothing arrives broken.
    port.setsockopt(SOL_PACKET, PACKET_VNET_HDR, 1)
    # A burst of a whole game's state must wait here, not be dropped by a full buffer.
    port.setsockopt(socket.SOL_SOCKET, SO_RCVBUFFORCE, 8 << 20)
    port.bind((name, 0))
    port.setblocking(False)
    return port


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    delay = int(sys.argv[3]) / 1000.0
    a, b = open_port(sys.argv[1]), open_port(sys.argv[2])
    onward = {a: b, b: a}
    waiting = {a: collections.deque(), b: collections.deque()}  # by the port they leave from
    print("bridging", flush=True)
    while True:
        now = time.monotonic()
        for port, frames in waiting.items():
            while frames and frames[0][0] <= now:
                try:
                    port.send(frames.popleft()[1])
                except OSError:
                    pass  # a full queue on the far side loses the frame, as a cable would
        due = [frames[0][0] for frames in waiting.values() if frames]
        timeout = max(0.0, min(due) - time.monotonic()) if due else None
        ready, _, _ = select.select([a, b], [], [], timeout)
        for port in ready:
            while True:
                try:
                    frame, address = port.recvfrom(1 << 17)
                except BlockingIOError:
                    break
                if address[2] != socket.PACKET_OUTGOING:
                    waiting[onward[port]].append((time.monotonic() + delay, frame))


if __name__ == "__main__":
    main()
