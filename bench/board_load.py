"""Twenty browsers polling the floor board every two seconds, each fetching the page's data and the
metrics, for a minute: the latency of each request (median and 95th percentile) and the board's
resident memory. Run by scripts/bench after board_page_bench has filled vks_board_bench; the board
reads that database as its own user.
  board_load.py BOARD_PROGRAM SOCKET [SECONDS]"""

import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

BROWSERS = 20
POLL_SECONDS = 2.0


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    program, socket = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 60.0
    folder = tempfile.mkdtemp(prefix="board-load-")
    config = os.path.join(folder, "etiketpost-board.ini")
    fd = os.open(config, os.O_WRONLY | os.O_CREAT, 0o600)
    with os.fdopen(fd, "w") as file:
        file.write(f"[OrderDatabase]\nSocket={socket}\nDatabase=vks_board_bench\nReadTimeout=30\n\n"
                   "[Board]\nPort=0\n")
    board = subprocess.Popen([program], env=dict(os.environ, ETIKETPOST_BOARD_CONFIG=config),
                             stdout=subprocess.PIPE, text=True)
    line = board.stdout.readline()
    url = line[line.index("http://"):].strip()
    time.sleep(5)  # the first readings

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
    board.terminate()
    board.wait()
    for path, values in latencies.items():
        values.sort()
        print(f"board_load: /{path}: {len(values)} requests, median {statistics.median(values):.2f} ms, "
              f"95th percentile {values[int(len(values) * 0.95)]:.2f} ms, max {values[-1]:.2f} ms")
    print(f"board_load: the board's resident memory at most {peak:.1f} MB")


if __name__ == "__main__":
    main()
