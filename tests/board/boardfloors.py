"""Production floors for the board's page, as SQL over an order database made from db/schema.sql. Times
are relative to the server's clock, so a floor is as believable at any hour."""

# Goods-flow labels and titles repeat over a floor's copies.
TITLES = ["Havets sang", "Æbletræet", "Gaden", "Søstrene Grimm: samlede eventyr i ny oversættelse",
          "Kort over Jylland", "Ørnens flugt"]

CLEAR = """DELETE FROM eksemplar; DELETE FROM biblioteksordre; DELETE FROM biblioteksordrelinie;
DELETE FROM sekvensnr; DELETE FROM plotryg; DELETE FROM setup;
INSERT INTO biblioteksordre (ordrenr, kundenr) SELECT 900000 + seq, IF(seq % 3 = 0, 'K2', 'K1') FROM seq_1_to_60;
"""


def _lines():
    return "".join(f"INSERT INTO biblioteksordrelinie (ordrenr, linie, titel) SELECT 900000 + seq, 1, "
                   f"'{TITLES[i]}' FROM seq_1_to_60 WHERE seq % {len(TITLES)} = {i};\n"
                   for i in range(len(TITLES)))


def _prepared_today(copies, hours):
    """`copies` stamped today, spread over the `hours` up to the server's hour (at least 08:00 on)."""
    return (f"INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, vksbarcode, klargjort) "
            f"SELECT 900001 + seq % 60, 1, LPAD(3000000000 + seq, 10, '0'), CONCAT('P', LPAD(seq DIV 4, 9, '0')), "
            f"TIMESTAMP(CURDATE(), '08:00:00') + INTERVAL (seq * {hours * 3600} DIV {copies}) SECOND "
            f"FROM seq_1_to_{copies};\n"
            # A week ago, a little more.
            f"INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, vksbarcode, klargjort) "
            f"SELECT 900001 + seq % 60, 1, LPAD(3100000000 + seq, 10, '0'), '', "
            f"TIMESTAMP(CURDATE() - INTERVAL 7 DAY, '08:00:00') + INTERVAL (seq * {hours * 3600} DIV {copies + 9}) SECOND "
            f"FROM seq_1_to_{copies + 9};\n")


def _waiting(copies, labels, counted_hours_ago, counted_today=False):
    """`copies` numbered but not counted over `labels` goods-flow labels; every label had a copy counted
    `counted_hours_ago` hours ago (a label of its own per copy), except every fifth, never counted. With
    `counted_today`, no earlier than today's midnight, so that today's total holds in the small hours too."""
    counted_at = f"NOW() - INTERVAL {counted_hours_ago} HOUR"
    if counted_today:
        counted_at = f"GREATEST({counted_at}, CURDATE())"
    return (f"INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, vksbarcode) "
            f"SELECT 900001 + seq % 60, 1, LPAD(4000000000 + seq, 10, '0'), CONCAT('I', LPAD(seq % {labels}, 9, '0')) "
            f"FROM seq_1_to_{copies};\n"
            f"INSERT INTO eksemplar (ordrenr, ordrelinie, materialenr, vksbarcode, klargjort) "
            f"SELECT 900001, 1, LPAD(4100000000 + seq, 10, '0'), CONCAT('I', LPAD(seq, 9, '0')), "
            f"{counted_at} + INTERVAL seq MINUTE "
            f"FROM seq_0_to_{labels - 1} WHERE seq % 5 <> 0;\n")


def _series(low):
    rows = ["(1, '', 'aktiv', 100000000, 100900000)", "(2, 'K2', 'aktiv', 200000000, 200000015)"]
    if low:
        rows.append("(3, 'K3', 'aktiv', 300000009, 300000009)")
    return "INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES " + ", ".join(rows) + ";\n"


def _spine(jobs):
    return (f"INSERT INTO plotryg (dato, serie, faust) SELECT NOW() - INTERVAL seq HOUR, 'S1', LPAD(seq, 8, '0') "
            f"FROM seq_1_to_{jobs};\n")


def believable():
    """68 copies stamped today over 7 hours (two of them on labels that wait), 10 waiting on 3 labels, a
    series nearly used up, spine jobs."""
    return CLEAR + _lines() + _prepared_today(66, 7) + _waiting(10, 3, 2, counted_today=True) + _series(low=False) + _spine(4)


def crowded():
    """300 waiting copies over 40 labels, many series, many spine jobs."""
    return CLEAR + _lines() + _prepared_today(412, 9) + _waiting(300, 40, 3) + _series(low=False) + _spine(80)


def every_problem():
    """The crowded floor with a used-up series and copies that waited for hours."""
    return CLEAR + _lines() + _prepared_today(412, 9) + _waiting(300, 40, 5) + _series(low=True) + _spine(80)
