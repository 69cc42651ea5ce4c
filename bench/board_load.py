"""The floor board under load, on vks_board_bench (filled by board_page_bench), read as its own user:
1. twenty browsers polling it every two seconds, each fetching the page's data and the metrics, for a
   minute: the latency of each request (median and 95th percentile) and the board's resident memory;
2. the same while clients try to wear it down (tests/board/boardabuse.py: 5 000 idle connections, a
   slow client, a 1 GB body and a 1 MB header without the token): a normal request's latency and the
   board's memory throughout (goals: under 100 ms and 64 MB);
3. wrk with 50 connections on /metrics and on the page's data, when wrk is installed: requests a
   second. The board allows 64 connections an address here (default 32), as wrk's 50 come from one.
  board_load.py BOARD_PROGRAM SOCKET [SECONDS] [--wrk-only]   (--wrk-only: step 3 alone, for a build
  without the web server's limits, which the abuse would take down)"""

import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "board"))
import boardabuse  # noqa: E402

BROWSERS = 20
POLL_SECONDS = 2.0
resident_megabytes = boardabuse.resident_megabytes


def report(name, values):
    values.sort()
    print(f"board_load: {name}: {len(values)} requests, median {statistics.median(values):.2f} ms, "
          f"95th percentile {values[int(len(values) * 0.95)]:.2f} ms, max {values[-1]:.2f} ms")


def abuse(url, pid, seconds=20):
    """A normal client every 0.2 s while the abusers run; its latencies and the board's peak memory."""
    boardabuse.allow_open_files(6000)
    port = int(url.rsplit(":", 1)[1].strip("/"))
    peak = resident_megabytes(pid)
    idle = boardabuse.IdleConnections(port, 5000)
    abusers = [threading.Thread(target=target, daemon=True) for target in (
        lambda: boardabuse.huge_body(port), lambda: boardabuse.huge_header(port))]
    slow = boardabuse.SlowClient(port, seconds=seconds)
    for thread in abusers + [slow]:
        thread.start()
    latencies = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        t0 = time.perf_counter()
        with urllib.request.urlopen(url + "api/tavle", timeout=30) as answer:
            answer.read()
        latencies.append((time.perf_counter() - t0) * 1000)
        peak = max(peak, resident_megabytes(pid))
        time.sleep(0.2)
    idle.close()
    report("/api/tavle while abused", latencies)
    print(f"board_load: the board's resident memory while abused at most {peak:.1f} MB")


def wrk(url):
    if not shutil.which("wrk"):
        print("board_load: wrk is not installed; no requests a second")
        return
    for path in ("metrics", "api/tavle"):
        out = subprocess.run(["wrk", "-t2", "-c50", "-d10s", url + path], capture_output=True, text=True).stdout
        rate = next((line.split()[1] for line in out.splitlines() if line.startswith("Requests/sec:")), "?")
        errors = [line.strip() for line in out.splitlines() if "Non-2xx" in line or "Socket errors" in line]
        print(f"board_load: wrk -c50 /{path}: {rate} requests a second" + (f" ({'; '.join(errors)})" if errors else ""))


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    wrk_only = "--wrk-only" in sys.argv
    program, socket = arguments[0], arguments[1]
    seconds = float(arguments[2]) if len(arguments) > 2 else 60.0
    folder = tempfile.mkdtemp(prefix="board-load-")
    config = os.path.join(folder, "etiketpost-board.ini")
    fd = os.open(config, os.O_WRONLY | os.O_CREAT, 0o600)
    with os.fdopen(fd, "w") as file:
        file.write(f"[OrderDatabase]\nSocket={socket}\nDatabase=vks_board_bench\nReadTimeout=30\n\n"
                   "[Board]\nPort=0\nMaxConnectionsPerAddress=64\n")
    board = subprocess.Popen([program], env=dict(os.environ, ETIKETPOST_BOARD_CONFIG=config),
                             stdout=subprocess.PIPE, text=True)
    line = board.stdout.readline()
    url = line[line.index("http://"):].strip()
    time.sleep(5)  # the first readings
    if wrk_only:
        wrk(url)
        board.terminate()
        board.wait()
        return

    latencies = {"api/tavle": [], "metrics": []}
    lock = threading.Lock()
    end = time.monotonic() + seconds

    def browser(offset):
        time.sleep(offset)
        while time.monotonic() < end:
            started = time.monotonic()
            for path in latencies:
                t0 = time.perf_counter()
                with urllib.request.urlopen(url + path, timeout=30) as answer:
                    answer.read()
                with lock:
                    latencies[path].append((time.perf_counter() - t0) * 1000)
            time.sleep(max(0.0, POLL_SECONDS - (time.monotonic() - started)))

    threads = [threading.Thread(target=browser, args=(i * POLL_SECONDS / BROWSERS,)) for i in range(BROWSERS)]
    peak = 0.0
    for thread in threads:
        thread.start()
    while any(thread.is_alive() for thread in threads):
        peak = max(peak, resident_megabytes(board.pid))
        time.sleep(0.5)
    for path, values in latencies.items():
        report("/" + path, values)
    print(f"board_load: the board's resident memory at most {peak:.1f} MB")
    abuse(url, board.pid)
    wrk(url)
    board.terminate()
    board.wait()


if __name__ == "__main__":
    main()
