-- The order database as the station reads and writes it. Single-byte Western text (latin1).
-- Other programs own further columns of these tables; the station needs only these.

CREATE TABLE IF NOT EXISTS kunder (
  kundenummer    VARCHAR(15) NOT NULL PRIMARY KEY,
  bibnavn        VARCHAR(50) NOT NULL DEFAULT '',
  ejerinfo_label VARCHAR(50) NOT NULL DEFAULT '',
  labeltype      VARCHAR(10) NOT NULL DEFAULT '',
  rfid_bibnr     VARCHAR(10) NOT NULL DEFAULT '',
  bornekode      VARCHAR(1)  NOT NULL DEFAULT '',
  lixlet         VARCHAR(1)  NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS biblioteksordre (
  ordrenr VARCHAR(20) NOT NULL PRIMARY KEY,
  kundenr VARCHAR(15) NOT NULL DEFAULT '',
  KEY ix_biblioteksordre_kundenr (kundenr)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS biblioteksordrelinie (
  ordrenr   VARCHAR(20)  NOT NULL,
  linie     INT          NOT NULL,
  titel     VARCHAR(255) NOT NULL DEFAULT '',
  forfatter VARCHAR(255) NOT NULL DEFAULT '',
  isbn      VARCHAR(20)  NOT NULL DEFAULT '',
  faust     VARCHAR(8)   NOT NULL DEFAULT '',
  PRIMARY KEY (ordrenr, linie)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS eksemplar (
  id             INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
  ordrenr        VARCHAR(20)  NOT NULL DEFAULT '',
  ordrelinie     INT          NOT NULL DEFAULT 0,
  copynr         VARCHAR(20)  NOT NULL DEFAULT '',
  materialenr    VARCHAR(20)  NOT NULL DEFAULT '',
  filial         VARCHAR(50)  NOT NULL DEFAULT '',
  afdeling       VARCHAR(50)  NOT NULL DEFAULT '',
  opstilling     VARCHAR(50)  NOT NULL DEFAULT '',
  delopstilling  VARCHAR(50)  NOT NULL DEFAULT '',
  k50            VARCHAR(50)  NOT NULL DEFAULT '',
  faust          VARCHAR(20)  NOT NULL DEFAULT '',
  dk5            VARCHAR(30)  NOT NULL DEFAULT '',
  `XML`          TEXT         NULL,
  klargjort      DATETIME     NULL,
  vksbarcode     VARCHAR(20)  NOT NULL DEFAULT '',
  salgsordrenr   VARCHAR(20)  NOT NULL DEFAULT '',
  brugtkundenr   VARCHAR(15)  NOT NULL DEFAULT '',
  brugtkundenavn VARCHAR(50)  NOT NULL DEFAULT '',
  brugtlabeltype VARCHAR(10)  NOT NULL DEFAULT '',
  KEY ix_eksemplar_materialenr (materialenr),
  KEY ix_eksemplar_ordre (ordrenr, ordrelinie),
  KEY ix_eksemplar_salgsordrenr (salgsordrenr),
  KEY ix_eksemplar_vksbarcode (vksbarcode),
  KEY ix_eksemplar_klargjort (klargjort)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- The copies that carry a number but are not counted yet (the floor board's "waiting for a label"), side by
-- side in the order of their numbers, apart from the work notes' copies (which carry the ERP's copy
-- number and are never counted). Made apart from the table, so that loading this file again adds it to
-- an order database made before it.
CREATE INDEX IF NOT EXISTS ix_eksemplar_uden_stempel ON eksemplar (klargjort, copynr, materialenr);

-- Earlier versions kept hourly counts of klargjort in a table of their own, with triggers on eksemplar.
-- The statistics now count eksemplar itself; loading this file again removes them.
DROP TRIGGER IF EXISTS eksemplar_klargjort_ny;
DROP TRIGGER IF EXISTS eksemplar_klargjort_ret;
DROP TRIGGER IF EXISTS eksemplar_klargjort_slet;
DROP TABLE IF EXISTS klargjort_timer;

CREATE TABLE IF NOT EXISTS titler (
  faust        VARCHAR(8)   NOT NULL PRIMARY KEY,
  isbn         VARCHAR(20)  NOT NULL DEFAULT '',
  dk5          VARCHAR(30)  NOT NULL DEFAULT '',
  bornekode    VARCHAR(10)  NOT NULL DEFAULT '',
  forfatter    VARCHAR(255) NOT NULL DEFAULT '',
  titel1       VARCHAR(255) NOT NULL DEFAULT '',
  `245g`       VARCHAR(100) NOT NULL DEFAULT '',
  del_af_serie VARCHAR(255) NOT NULL DEFAULT '',
  bilag        VARCHAR(255) NOT NULL DEFAULT '',
  lixlet       VARCHAR(100) NOT NULL DEFAULT '',
  dbfuge       VARCHAR(4)   NOT NULL DEFAULT '',
  alt          TEXT         NULL,
  KEY ix_titler_isbn (isbn)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS sekvensnr (
  id     INT         NOT NULL AUTO_INCREMENT PRIMARY KEY,
  name   VARCHAR(15) NOT NULL DEFAULT '',
  status VARCHAR(10) NOT NULL DEFAULT '',
  naeste BIGINT      NOT NULL,
  slut   BIGINT      NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS setup (
  name    VARCHAR(100) NOT NULL PRIMARY KEY,
  setting VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS bibilinier (
  id                   INT         NOT NULL AUTO_INCREMENT PRIMARY KEY,
  isbn                 VARCHAR(20) NOT NULL DEFAULT '',
  biblioteksordrenr    INT         NOT NULL,
  biblioteksordrelinie INT         NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS vareflow (
  id          INT         NOT NULL AUTO_INCREMENT PRIMARY KEY,
  barcode     VARCHAR(10) NOT NULL,
  bibilinieid INT         NOT NULL,
  antal       INT         NOT NULL DEFAULT 1,
  KEY ix_vareflow_barcode (barcode)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS plotfarver (
  id          INT         NOT NULL PRIMARY KEY,
  navn        VARCHAR(30) NOT NULL DEFAULT '',
  navkode     VARCHAR(20) NOT NULL DEFAULT '',
  grundfarve  VARCHAR(20) NOT NULL DEFAULT '',
  skriftfarve VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS plotskrift (
  tykkelse VARCHAR(10) NOT NULL PRIMARY KEY,
  skrift   VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

CREATE TABLE IF NOT EXISTS plotryg (
  id             INT          NOT NULL AUTO_INCREMENT PRIMARY KEY,
  dato           DATETIME     NULL,
  serie          VARCHAR(30)  NOT NULL DEFAULT '',
  antal          INT          NOT NULL DEFAULT 1,
  faust          VARCHAR(20)  NOT NULL DEFAULT '',
  farvenavn      VARCHAR(30)  NOT NULL DEFAULT '',
  rygfarve       VARCHAR(20)  NOT NULL DEFAULT '',
  skriftfarve    VARCHAR(20)  NOT NULL DEFAULT '',
  hojde          VARCHAR(10)  NOT NULL DEFAULT '',
  tykkelse       VARCHAR(10)  NOT NULL DEFAULT '',
  skriftstorelse VARCHAR(10)  NOT NULL DEFAULT '',
  signatur       VARCHAR(255) NOT NULL DEFAULT '',
  forfatter      VARCHAR(255) NOT NULL DEFAULT '',
  rygtekst       VARCHAR(255) NOT NULL DEFAULT '',
  labeltekst     TEXT         NULL,
  sortering      VARCHAR(30)  NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- The floor board counts the spine jobs waiting; this small index spares it reading every job's texts.
CREATE INDEX IF NOT EXISTS ix_plotryg_dato ON plotryg (dato);
