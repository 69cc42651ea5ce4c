"""The board's page in headless Chromium, driven through chromedriver, against a MariaDB server and a
CUPS of this test's own. It reads the figures the browser shows while the station's engine scans
(goods_flow_station): a refused label's copy waits for its label until it is scanned again; a paused queue is
marked; a stopped database is reported and the page recovers; a title that is markup shows as text."""

import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

import boardrig

QUEUE = "Godex-G500"
GOODS_FLOW_CODE = "I000000011"  # two copies of order line 700001/1
MARKUP_TITLE = "<script>window.tavleRamt = true</script><b>Fed</b>"


def chromium(folder):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--window-size=1400,1300", f"--user-data-dir={folder}/chromium-profile"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class BoardInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = boardrig.BUILD / "test-services" / f"board-browser-{os.getpid()}"
        cls.folder.mkdir(parents=True, exist_ok=True)
        cls.db_dir = cls.folder / "mariadb"
        cls.socket = str(cls.db_dir / "mysqld.sock")
        cls.print_system = str(cls.folder / "cups" / "cups.sock")
        cls.script("order-db", "start", cls.db_dir, "socket")
        cls.script("print-system", "start", cls.folder / "cups")
        cls.database = boardrig.make_database(cls.socket, ["main-window-copies.sql", "board-browser.sql"])
        cls.board = boardrig.Board({
            "OrderDatabase": {"Socket": cls.socket, "Database": cls.database, "ConnectTimeout": 1,
                              "ReadTimeout": 1},
            "Board": {"Port": 0, "RefreshSeconds": 1},
            "PrintServers": {"Servers": cls.print_system},
        }, folder=str(cls.folder)).wait_until_serving()
        cls.browser = chromium(cls.folder)
        cls.browser.get(cls.board.url)
        # No stored printer choice: the station prints on the default queue.
        cls.station_settings = tempfile.mkdtemp(prefix="station-settings-")

    @classmethod
    def tearDownClass(cls):
        for stop in (lambda: cls.browser.quit(), cls.board.stop,
                     lambda: cls.script("order-db", "stop", cls.db_dir),
                     lambda: cls.script("print-system", "stop", cls.folder / "cups")):
            try:
                stop()
            except Exception:  # already gone after a failed start
                pass
        shutil.rmtree(cls.db_dir, ignore_errors=True)

    @staticmethod
    def script(name, *arguments):
        subprocess.run(["bash", str(boardrig.SCRIPTS / name), *map(str, arguments)], check=True,
                       capture_output=True)

    def cups(self, command, *arguments):
        subprocess.run([command, *arguments], check=True, env=dict(os.environ, CUPS_SERVER=self.print_system))

    def scan(self, code):
        env = dict(os.environ, CUPS_SERVER=self.print_system, XDG_CONFIG_HOME=self.station_settings,
                   QT_QPA_PLATFORM="offscreen")
        return subprocess.run([str(boardrig.BIN / "goods_flow_station"), self.socket, self.database, code],
                              env=env, check=True, capture_output=True, text=True, timeout=120).stdout

    def text(self, element_id):
        return self.browser.find_element(By.ID, element_id).text

    def table(self, body_id):
        """The texts of a table's cells, row by row, read in one go: the page replaces its rows while it runs."""
        return self.browser.execute_script(
            "return [...document.getElementById(arguments[0]).rows].map(r => [...r.cells].map(c => c.innerText));",
            body_id)

    def waiting_numbers(self):
        return [row[0] for row in self.table("venterliste")]

    def queue_row(self, queue):
        return next((row for row in self.table("printerliste") if len(row) > 1 and row[1] == queue), None)

    def test_1_a_refused_label_waits_until_its_goods_flow_label_is_scanned_again(self):
        boardrig.wait_for(lambda: self.waiting_numbers() == ["1234567892"], what="the copy that waits already")
        self.assertEqual(self.text("venterantal"), "1")
        self.assertEqual(self.text("idag"), "0")

        self.cups("cupsreject", "-r", "Etiketrullen er tom", QUEUE)
        try:
            printed = self.scan(GOODS_FLOW_CODE)
        finally:
            self.cups("cupsaccept", QUEUE)
        self.assertIn("tog ikke imod etiketten", printed)
        # The scan stops at the refused label: its copy, and the copy numbered with it ahead of its label,
        # keep their numbers, uncounted.
        boardrig.wait_for(lambda: self.waiting_numbers() == ["1000000007", "1000000015", "1234567892"],
                          what="the scan's copies under waiting", found=lambda: (self.waiting_numbers(), printed))
        self.assertEqual(self.text("venterantal"), "3")
        self.assertEqual(self.table("venterliste")[0][:3], ["1000000007", GOODS_FLOW_CODE, "700001"])

        self.scan(GOODS_FLOW_CODE)
        boardrig.wait_for(lambda: self.waiting_numbers() == ["1234567892"], what="the rescan to clear them")
        boardrig.wait_for(lambda: self.text("idag") == "2", what="today's count")
        self.assertEqual(self.text("denneuge"), "2")

    def test_2_a_paused_queue_is_marked_paused(self):
        boardrig.wait_for(lambda: (self.queue_row(QUEUE) or [""] * 3)[2] == "Klar", what="the queue ready")
        self.cups("cupsdisable", "-r", "Service", QUEUE)
        try:
            boardrig.wait_for(lambda: "Stoppet" in self.queue_row(QUEUE)[2], what="the queue shown stopped")
            cells = self.queue_row(QUEUE)
            self.assertIn("Sat på pause", cells[2])
            self.assertIn("Service", cells[3])
            marked = self.browser.execute_script(
                "return [...document.querySelectorAll('#printerliste tr.markeret')].map(r => r.cells[1].innerText);")
            self.assertIn(QUEUE, marked)
        finally:
            self.cups("cupsenable", QUEUE)
        boardrig.wait_for(lambda: self.queue_row(QUEUE)[2] == "Klar", what="the queue ready again")

    def test_3_a_stopped_database_is_reported_and_the_page_recovers(self):
        banner = self.browser.find_element(By.ID, "databasefejl")
        boardrig.wait_for(lambda: not banner.is_displayed(), what="no banner while the database answers")
        self.script("order-db", "stop", self.db_dir)
        try:
            boardrig.wait_for(lambda: banner.is_displayed(), what="the banner")
            self.assertTrue(banner.text.startswith("Ordredatabasen svarer ikke"), banner.text)
            self.assertNotEqual(self.text("venterantal"), "", "the last figures stay, marked as old")
            self.assertIn("foraeldet", self.browser.find_element(By.ID, "venter").get_attribute("class"))
        finally:
            self.script("order-db", "start", self.db_dir, "socket")
        boardrig.wait_for(lambda: not banner.is_displayed(), seconds=30, what="the page to recover")
        self.assertEqual(self.text("rygventer"), "1")

    def test_4_a_title_that_is_markup_shows_as_text(self):
        boardrig.wait_for(lambda: self.waiting_numbers(), what="the waiting list")
        self.assertIn(MARKUP_TITLE, [row[3] for row in self.table("venterliste")])
        self.assertIsNone(self.browser.execute_script("return window.tavleRamt;"))
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "#venterliste b"), [])
        self.browser.save_screenshot(str(self.folder / "board.png"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
