"""The board with its default limits under clients that try to wear it down (tests/board/boardabuse.py):
5 000 idle connections, a client that sends its request a byte at a time, a 1 GB body and a 1 MB header
without the token. Meanwhile a normal client with the token is answered, each of them is refused or cut
off, and the board's memory stays bounded. Headers that come in slower than the request time-out are
answered 408."""

import os
import time
import unittest

import boardabuse
import boardrig

TOKEN = "tavle-noegle-2"
IDLE_CONNECTIONS = 5000
# Far above what the board holds by itself (about 20 MB) and far below what reading a request into
# memory would take (the 1 GB body).
MEMORY_BOUND_MB = 64


class BoardUnderAbuse(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        boardabuse.allow_open_files(IDLE_CONNECTIONS + 1000)
        # No database: the web server is what is tried here.
        cls.board = boardrig.Board({
            "OrderDatabase": {"Socket": "/nonexistent/mysqld.sock", "ConnectTimeout": 1},
            "Board": {"Port": 0, "AccessToken": TOKEN, "RefreshSeconds": 1},
            "PrintServers": {"Servers": "127.0.0.1:9"},
        }).wait_until_serving()
        cls.port = int(cls.board.url.rsplit(":", 1)[1].strip("/"))

    @classmethod
    def tearDownClass(cls):
        cls.board.stop()

    def assert_answers_a_normal_client(self):
        status, _, body = boardrig.request(self.board.url + "api/tavle", token=TOKEN)
        self.assertEqual(status, 200, body)

    def assert_memory_bounded(self):
        self.assertLess(boardabuse.resident_megabytes(self.board.process.pid), MEMORY_BOUND_MB)

    def test_idle_connections_from_one_address_hold_only_their_share_and_time_out(self):
        idle = boardabuse.IdleConnections(self.port, IDLE_CONNECTIONS)
        try:
            self.assert_answers_a_normal_client()
            self.assertLessEqual(idle.still_open(), 32, "the default share of one address")
            self.assert_memory_bounded()
            # The default idle time-out is 10 s.
            boardrig.wait_for(lambda: idle.still_open() == 0, seconds=25, what="the idle connections closed")
        finally:
            idle.close()
        self.assert_answers_a_normal_client()

    def test_a_slow_client_holds_only_its_own_connection(self):
        slow = boardabuse.SlowClient(self.port, seconds=8)
        slow.start()
        try:
            time.sleep(1)
            for _ in range(5):
                self.assert_answers_a_normal_client()
        finally:
            slow.join(timeout=20)
        self.assert_memory_bounded()

    def test_a_huge_body_without_the_token_is_refused_unread(self):
        sent, answer = boardabuse.huge_body(self.port)
        self.assertTrue(answer.startswith(b"HTTP/1.1 401"), answer)
        self.assertLess(sent, 64 << 20, "the board stopped taking the body long before its end")
        self.assert_memory_bounded()
        self.assert_answers_a_normal_client()

    def test_a_huge_header_is_refused_before_it_is_read_whole(self):
        # The answer comes while the header has no end yet.
        _, answer = boardabuse.huge_header(self.port)
        self.assertRegex(answer.decode(), r"^HTTP/1\.1 431")
        self.assert_memory_bounded()
        self.assert_answers_a_normal_client()


class BoardRequestTimeOut(unittest.TestCase):
    def test_headers_that_take_longer_than_the_request_time_out_are_answered_408(self):
        board = boardrig.Board({
            "OrderDatabase": {"Socket": "/nonexistent/mysqld.sock", "ConnectTimeout": 1},
            "Board": {"Port": 0, "RequestTimeoutSeconds": 1, "IdleTimeoutSeconds": 5},
            "PrintServers": {"Servers": "127.0.0.1:9"},
        }).wait_until_serving()
        try:
            port = int(board.url.rsplit(":", 1)[1].strip("/"))
            sock = boardabuse.connect_from("127.0.0.3", port)
            sock.sendall(b"GET /api/tavle HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            for _ in range(10):
                sock.sendall(b"X-Langsom: a\r\n")
                time.sleep(0.2)
            sock.sendall(b"\r\n")
            self.assertTrue(sock.recv(4096).startswith(b"HTTP/1.1 408"))
            sock.close()
        finally:
            board.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
