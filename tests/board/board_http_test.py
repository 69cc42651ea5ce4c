"""The board over HTTP, against the test server (ETIKETPOST_TEST_SOCKET) and the print system of
CUPS_SERVER: its metrics read by Prometheus' own text-format parser, the health check, and what it
refuses: a request without the token, a write, a path it does not have, a database user that may write."""

import json
import os
import unittest

from prometheus_client.parser import text_string_to_metric_families

import boardrig

TOKEN = "tavle-noegle-1"  # a bearer token is ASCII (RFC 6750)
SOCKET = os.environ.get("ETIKETPOST_TEST_SOCKET", "")


def samples(metrics_text):
    """{(name, frozenset(labels)): value} of every sample."""
    found = {}
    for family in text_string_to_metric_families(metrics_text):
        for sample in family.samples:
            found[(sample.name, frozenset(sample.labels.items()))] = sample.value
    return found


class BoardOverHttp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not SOCKET:
            raise unittest.SkipTest("ETIKETPOST_TEST_SOCKET is not set: run the tests through scripts/test")
        cls.database = boardrig.make_database(SOCKET, ["board-copies.sql"])
        # A series name that needs the format's escapes.
        boardrig.sql(SOCKET, "INSERT INTO sekvensnr (id, name, status, naeste, slut) "
                             "VALUES (5, 'K\"4\\\\', 'aktiv', 10, 30)", cls.database)
        cls.board = boardrig.Board({
            "OrderDatabase": {"Socket": SOCKET, "Database": cls.database},
            "Board": {"Port": 0, "AccessToken": TOKEN, "RefreshSeconds": 1},
        }).wait_until_serving()
        boardrig.wait_for(lambda: cls.get("/healthz")[0] == 200, what="the first reading")

    @classmethod
    def tearDownClass(cls):
        if hasattr(cls, "board"):
            cls.board.stop()
        if hasattr(cls, "database"):
            boardrig.drop_database(SOCKET, cls.database)

    @classmethod
    def get(cls, path, **kwargs):
        kwargs.setdefault("token", TOKEN)
        return boardrig.request(cls.board.url.rstrip("/") + path, **kwargs)

    def print_servers_up(self):
        found = samples(self.get("/metrics")[2].decode())
        return [dict(labels) for (name, labels), value in found.items()
                if name == "etiketpost_print_server_up" and value == 1]

    def test_metrics_are_prometheus_text_with_the_database_figures(self):
        # The print system is read apart from the database, and the shared one may be slow under the
        # other tests: a reading of it that answered comes within a few pauses.
        boardrig.wait_for(lambda: self.print_servers_up(), what="the print system of CUPS_SERVER to answer",
                          found=lambda: self.get("/metrics")[2].decode())
        status, headers, body = self.get("/metrics")
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/plain; version=0.0.4"))
        found = samples(body.decode())
        self.assertEqual(found[("etiketpost_database_up", frozenset())], 1)
        self.assertEqual(found[("etiketpost_copies_prepared_today", frozenset())], 3)
        self.assertEqual(found[("etiketpost_copies_waiting_for_label", frozenset())], 2)
        self.assertEqual(found[("etiketpost_spine_jobs_waiting", frozenset())], 3)
        self.assertGreater(found[("etiketpost_database_read_seconds", frozenset())], 0)
        left = {dict(labels)["name"]: value for (name, labels), value in found.items()
                if name == "etiketpost_series_numbers_left"}
        self.assertEqual(left, {"": 5, "K2": 1, "K3": 0, 'K"4\\': 20})
        self.assertEqual(len(self.print_servers_up()), 1, "the print system of CUPS_SERVER answers")
        states = {dict(labels)["queue"]: value for (name, labels), value in found.items()
                  if name == "etiketpost_print_queue_state"}
        self.assertIn("Godex-G500", states)

    def test_page_data_and_health(self):
        status, headers, body = self.get("/api/tavle")
        self.assertEqual(status, 200)
        self.assertEqual(headers["Content-Type"], "application/json")
        self.assertIn("script-src 'self'", headers["Content-Security-Policy"])
        board = json.loads(body)
        self.assertEqual(board["databaseProblem"], "")
        self.assertEqual([copy["materialNumber"] for copy in board["waiting"]["copies"]], ["1000000007", "1000000023"])
        self.assertEqual(self.get("/healthz")[:3:2], (200, b"OK\n"))
        status, headers, body = self.get("/produktion.svg")
        self.assertEqual((status, headers["Content-Type"]), (200, "image/svg+xml"))
        self.assertTrue(body.startswith(b"<svg "))

    def test_requests_without_the_token_are_refused(self):
        for path in ("/", "/api/tavle", "/metrics", "/healthz", "/nowhere"):
            for credentials in ({"token": None}, {"token": "forkert"}, {"token": TOKEN + "x"},
                                {"basic": "tavle:forkert"}, {"token": ""}):
                with self.subTest(path=path, credentials=credentials):
                    status, headers, body = self.get(path, **credentials)
                    self.assertEqual(status, 401)
                    self.assertIn("Basic", headers["WWW-Authenticate"])
                    self.assertNotIn(b"Godex", body)
        self.assertEqual(self.get("/api/tavle", token=None, basic="hvemsomhelst:" + TOKEN)[0], 200)

    def test_nothing_writes_and_unknown_paths_are_not_found(self):
        for method in ("POST", "PUT", "DELETE", "PATCH"):
            for path in ("/", "/api/tavle", "/metrics"):
                with self.subTest(method=method, path=path):
                    status, headers, _ = self.get(path, method=method)
                    self.assertEqual(status, 405)
                    self.assertEqual(headers["Allow"], "GET")
        for path in ("/nowhere", "/api", "/api/tavle/1", "/board/index.html", "/../etc/passwd", "/metrics/"):
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 404)


class BoardRefusals(unittest.TestCase):
    def test_a_database_user_that_may_write_is_refused_at_start(self):
        if not SOCKET:
            self.skipTest("ETIKETPOST_TEST_SOCKET is not set")
        database = boardrig.make_database(SOCKET, [])
        try:
            board = boardrig.Board({"OrderDatabase": {"Socket": SOCKET, "Database": database,
                                                      "User": "registrering", "Password": "Hapkrum"},
                                    "Board": {"Port": 0}})
            status, err = board.finish()
            self.assertEqual(status, 1)
            self.assertIn("Brugeren registrering må skrive i ordredatabasen", err)
            self.assertNotIn("Hapkrum", err)
        finally:
            boardrig.drop_database(SOCKET, database)

    def test_a_database_that_does_not_answer_is_reported_while_the_board_serves(self):
        board = boardrig.Board({"OrderDatabase": {"Socket": "/nonexistent/mysqld.sock", "ConnectTimeout": 1},
                                "Board": {"Port": 0, "RefreshSeconds": 1}})
        try:
            board.wait_until_serving()
            status, _, body = boardrig.request(board.url + "healthz")
            self.assertEqual(status, 503)
            self.assertTrue(body.decode().startswith("Ordredatabasen"), body)
            found = samples(boardrig.request(board.url + "metrics")[2].decode())
            self.assertEqual(found[("etiketpost_database_up", frozenset())], 0)
            self.assertNotIn(("etiketpost_copies_waiting_for_label", frozenset()), found)
            page = json.loads(boardrig.request(board.url + "api/tavle")[2])
            self.assertTrue(page["databaseProblem"].startswith("Ordredatabasen"))
        finally:
            board.stop()

    def test_a_file_it_cannot_read_as_written_is_refused_at_start(self):
        # The open quote would have taken the lines after it (the socket, the port) into the password.
        board = boardrig.Board({"OrderDatabase": {"Password": 'Tav"laes', "Socket": "/nonexistent/mysqld.sock"},
                                "Board": {"Port": 0}})
        status, err = board.finish()
        self.assertEqual(status, 1)
        self.assertIn("etiketpost-board.ini, linje 2: [OrderDatabase] Password: ", err)
        self.assertNotIn("Tav", err)

    def test_an_address_other_than_this_machines_must_be_configured(self):
        board = boardrig.Board({"OrderDatabase": {"Socket": "/nonexistent/mysqld.sock", "ConnectTimeout": 1},
                                "Board": {"Port": 0}})
        try:
            board.wait_until_serving()
            self.assertTrue(board.url.startswith("http://127.0.0.1:"), board.url)
        finally:
            board.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
