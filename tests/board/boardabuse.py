"""Clients that try to wear the board down, for its abuse test and its load bench: many idle
connections, a client that sends its request a byte at a time, a huge body and a huge header without
the token. Each comes from a loopback address of its own (127.0.0.2 and up), as from another machine,
and ends within its time."""

import resource
import socket
import threading
import time


def allow_open_files(count):
    """Raises this process' limit of open files to at least `count` (up to the hard limit)."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft < count:
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(count, hard), hard))


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def connect_from(source, port, timeout=10):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.settimeout(timeout)
    sock.bind((source, 0))
    sock.connect(("127.0.0.1", port))
    return sock


class IdleConnections:
    """`count` connections from `source` that send nothing; closed by close()."""

    def __init__(self, port, count, source="127.0.0.2"):
        self.sockets = []
        for _ in range(count):
            try:
                self.sockets.append(connect_from(source, port, timeout=2))
            except OSError:  # the board or the kernel refused: just as good
                pass

    def still_open(self):
        """How many the board has not closed."""
        open_ = 0
        for sock in self.sockets:
            sock.setblocking(False)
            try:
                if sock.recv(1) != b"":
                    open_ += 1
            except BlockingIOError:
                open_ += 1
            except OSError:
                pass
        return open_

    def close(self):
        for sock in self.sockets:
            sock.close()
        self.sockets = []


class SlowClient(threading.Thread):
    """Sends a request line and then one header byte every `pause` seconds, for at most `seconds`."""

    def __init__(self, port, seconds, pause=0.5, source="127.0.0.3"):
        super().__init__(daemon=True)
        self.port, self.seconds, self.pause, self.source = port, seconds, pause, source
        self.cut_off_after = None  # seconds, when the board closed the connection

    def run(self):
        started = time.monotonic()
        sock = connect_from(self.source, self.port)
        try:
            sock.sendall(b"GET /api/tavle HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Langsom: ")
            while time.monotonic() - started < self.seconds:
                sock.sendall(b"a")
                time.sleep(self.pause)
        except OSError:
            self.cut_off_after = time.monotonic() - started
        finally:
            sock.close()


def send_huge(port, head, body_bytes, seconds=20, source="127.0.0.4"):
    """Sends `head` and then up to `body_bytes` of body; returns (bytes of body sent, the answer's first
    line or b"") once the board stops taking them or `seconds` have passed."""
    sock = connect_from(source, port, timeout=2)
    sent = 0
    chunk = b"x" * 65536
    deadline = time.monotonic() + seconds
    try:
        sock.sendall(head)
        while sent < body_bytes and time.monotonic() < deadline:
            sent += sock.send(chunk[:min(len(chunk), body_bytes - sent)])
    except (socket.timeout, OSError):
        pass
    answer = b""
    try:
        sock.settimeout(5)
        answer = sock.recv(4096)
    except OSError:
        pass
    sock.close()
    return sent, answer.split(b"\r\n", 1)[0]


def huge_body(port, body_bytes=1 << 30):
    head = (b"POST /api/tavle HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
            b"Content-Length: %d\r\n\r\n" % body_bytes)
    return send_huge(port, head, body_bytes)


def huge_header(port, header_bytes=1 << 20):
    head = b"GET /api/tavle HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Fyld: "
    # The header's value is sent as the "body" of send_huge, then its end.
    sent, answer = send_huge(port, head, header_bytes, source="127.0.0.5")
    return sent, answer
