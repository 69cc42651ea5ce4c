-- ERP demo database: the Dynamics NAV company tables that the station reads, with the columns it
-- reads and a small data set. SQLite; scripts/erp-demo loads it and the station reaches it through
-- the SQLite ODBC driver with schema "main" and company prefix "QX PROD$".
--
-- Items 70001-70006 carry preparation setups (setup source type 0) in all their variants: colour,
-- thickness, height, spine texts, label lines and sorting code; 70005 has none. Customers carry their
-- own setups (setup source type 1), among them the branch text "ETIKETFILIAL1".
--
-- Items, customers, colour codes and thicknesses match the order database's demo data (db/demo.sql):
-- the same faust numbers, customer numbers, "navkode" colours and "plotskrift" thicknesses.
--
-- Work notes:
--   104512   two order lines of customer 1001, three copies, one of them without a bar code
--   AS20417  four sales lines of three customers, the second without a label type (3001); one is a
--            standing order ("ABONNEMENT") whose copy is not to be prepared
--   104513   one order line of an item without preparation setup
--   10460    standing orders only: a quantity, but no copies to prepare
BEGIN;

CREATE TABLE "QX PROD$Item" (
  "No_"         VARCHAR(20)  NOT NULL PRIMARY KEY,
  "Description" VARCHAR(100) NOT NULL DEFAULT '',
  "FAUST"       VARCHAR(20)  NOT NULL DEFAULT '',
  "ISBN"        VARCHAR(20)  NOT NULL DEFAULT ''
);
CREATE INDEX "QX PROD$Item$FAUST" ON "QX PROD$Item" ("FAUST");
CREATE INDEX "QX PROD$Item$ISBN" ON "QX PROD$Item" ("ISBN");

-- "Setup Source Type": 0 item, 1 customer. "Value Type": 0 the value is a code, 1 a text.
CREATE TABLE "QX PROD$QX Preparation Setup" (
  "Setup Source Type" INTEGER      NOT NULL,
  "Setup Source No"   VARCHAR(20)  NOT NULL,
  "Line No_"          INTEGER      NOT NULL,
  "Prep_ Code"        VARCHAR(20)  NOT NULL DEFAULT '',
  "Value Type"        INTEGER      NOT NULL DEFAULT 0,
  "Value Code"        VARCHAR(20)  NOT NULL DEFAULT '',
  "Value Text"        VARCHAR(250) NOT NULL DEFAULT '',
  PRIMARY KEY ("Setup Source Type", "Setup Source No", "Line No_")
);
CREATE INDEX "QX PROD$QX Preparation Setup$Source" ON "QX PROD$QX Preparation Setup" ("Setup Source No");

CREATE TABLE "QX PROD$QX Prep_ Print Value" (
  "Prep_ Code"      VARCHAR(20)    NOT NULL,
  "Print Code"      VARCHAR(20)    NOT NULL,
  "Description"     VARCHAR(50)    NOT NULL DEFAULT '',
  "Color"           VARCHAR(20)    NOT NULL DEFAULT '',
  "Text Color"      VARCHAR(20)    NOT NULL DEFAULT '',
  "Book Back Width" DECIMAL(38,20) NOT NULL DEFAULT 0,
  "Book Back Font"  INTEGER        NOT NULL DEFAULT 0,
  PRIMARY KEY ("Prep_ Code", "Print Code")
);

-- "Document Type": 1 order. "Type": 2 item.
CREATE TABLE "QX PROD$Sales Line" (
  "Document Type"        INTEGER        NOT NULL,
  "Document No_"         VARCHAR(20)    NOT NULL,
  "Line No_"             INTEGER        NOT NULL,
  "Sell-to Customer No_" VARCHAR(20)    NOT NULL DEFAULT '',
  "Type"                 INTEGER        NOT NULL DEFAULT 2,
  "No_"                  VARCHAR(20)    NOT NULL DEFAULT '',
  "Description"          VARCHAR(100)   NOT NULL DEFAULT '',
  "Quantity"             DECIMAL(38,20) NOT NULL DEFAULT 0,
  "FAUST"                VARCHAR(20)    NOT NULL DEFAULT '',
  "Work Note No_"        VARCHAR(20)    NOT NULL DEFAULT '',
  "Order Type"           VARCHAR(20)    NOT NULL DEFAULT '',
  PRIMARY KEY ("Document Type", "Document No_", "Line No_")
);
CREATE INDEX "QX PROD$Sales Line$Work Note" ON "QX PROD$Sales Line" ("Work Note No_");

CREATE TABLE "QX PROD$QX Copy Detail Line" (
  "Document Type"      INTEGER     NOT NULL,
  "Document No_"       VARCHAR(20) NOT NULL,
  "Document Line No_"  INTEGER     NOT NULL,
  "Line No_"           INTEGER     NOT NULL,
  "Material No_"       VARCHAR(20) NOT NULL DEFAULT '',
  "Bar Code"           VARCHAR(20) NOT NULL DEFAULT '',
  "Collection Code 10" VARCHAR(20) NOT NULL DEFAULT '',
  "Collection Code 20" VARCHAR(20) NOT NULL DEFAULT '',
  "Collection Code 30" VARCHAR(20) NOT NULL DEFAULT '',
  "Collection Code 40" VARCHAR(20) NOT NULL DEFAULT '',
  PRIMARY KEY ("Document Type", "Document No_", "Document Line No_", "Line No_")
);
-- The copies of a sales line, found without their document type.
CREATE INDEX "QX PROD$QX Copy Detail Line$Sales Line" ON "QX PROD$QX Copy Detail Line" ("Document No_", "Document Line No_");

INSERT INTO "QX PROD$Item" ("No_", "Description", "FAUST", "ISBN") VALUES
  ('70001', 'Kun en pige', '29045678', '9788763845678'),
  ('70002', 'Den grimme ælling', '29023456', '9788711023456'),
  ('70003', 'Brødrene Løvehjerte', '29067890', '9788702067890'),
  ('70004', 'Frøken Smillas fornemmelse for sne', '29034567', '9788702034567'),
  ('70005', 'Babettes gæstebud', '29012345', '9788702012345'),
  ('70006', 'Ånden i naturen', '29078901', '9788771478901');

INSERT INTO "QX PROD$QX Preparation Setup"
  ("Setup Source Type", "Setup Source No", "Line No_", "Prep_ Code", "Value Type", "Value Code", "Value Text") VALUES
  -- Every code, with a full label text.
  (0, '70001', 10000, 'PFARVE',      0, 'BLÅ',  ''),
  (0, '70001', 20000, 'TYKKELSE',    0, 'T20',  ''),
  (0, '70001', 30000, 'HØJDE',       1, '',     '240'),
  (0, '70001', 40000, 'RYGTEXT3',    1, '',     'Lise Nørgaard: Kun en pige'),
  (0, '70001', 50000, 'RYGTEXT1',    1, '',     '99.4 Nørgaard'),
  (0, '70001', 60000, 'LABEL_OPHAV', 1, '',     'Lise Nørgaard'),
  (0, '70001', 70000, 'LABEL_TITLE', 1, '',     'Kun en pige'),
  (0, '70001', 80000, 'LABEL_OPST',  1, '',     'Voksen'),
  (0, '70001', 90000, 'DK5_OPS',     0, '99.4', ''),
  -- A title line alone.
  (0, '70002', 10000, 'PFARVE',      0, 'RØD',  ''),
  (0, '70002', 20000, 'TYKKELSE',    0, 'T12',  ''),
  (0, '70002', 30000, 'HØJDE',       1, '',     '210'),
  (0, '70002', 40000, 'RYGTEXT3',    1, '',     'Den grimme ælling'),
  (0, '70002', 50000, 'RYGTEXT1',    1, '',     'sk'),
  (0, '70002', 60000, 'LABEL_TITLE', 1, '',     'Den grimme ælling'),
  -- A colour without print value, a shelving line alone.
  (0, '70003', 10000, 'PFARVE',      0, 'GUL',  ''),
  (0, '70003', 20000, 'TYKKELSE',    0, 'T30',  ''),
  (0, '70003', 30000, 'HØJDE',       1, '',     '280'),
  (0, '70003', 40000, 'LABEL_OPST',  1, '',     'Børn'),
  (0, '70003', 50000, 'DK5_OPS',     0, '79.41', ''),
  -- A thickness without print value, and a code the station does not use.
  (0, '70004', 10000, 'PFARVE',      0, 'GRØN', ''),
  (0, '70004', 20000, 'TYKKELSE',    0, 'T99',  ''),
  (0, '70004', 30000, 'HØJDE',       1, '',     '230'),
  (0, '70004', 40000, 'INDBINDING',  0, 'PLAST', 'Plastindbinding'),
  (0, '70004', 50000, 'RYGTEXT3',    1, '',     'Peter Høeg: Frøken Smillas fornemmelse for sne'),
  (0, '70004', 60000, 'RYGTEXT1',    1, '',     'sk Høeg'),
  (0, '70004', 70000, 'LABEL_OPHAV', 1, '',     'Peter Høeg'),
  (0, '70004', 80000, 'LABEL_TITLE', 1, '',     'Frøken Smillas fornemmelse for sne'),
  (0, '70004', 90000, 'LABEL_OPST',  1, '',     'Voksen'),
  -- Colour, height and shelf mark only.
  (0, '70006', 10000, 'PFARVE',      0, 'BLÅ',  ''),
  (0, '70006', 20000, 'HØJDE',       1, '',     '250'),
  (0, '70006', 30000, 'RYGTEXT1',    1, '',     '50.1'),
  (0, '70006', 40000, 'DK5_OPS',     0, '50.1', ''),
  -- Customers.
  (1, '1001', 10000, 'ETIKETFILIAL1', 1, '',    'Nordby Hovedbibliotek'),
  (1, '1001', 20000, 'RFID',          0, 'JA',  ''),
  (1, '1002', 10000, 'ETIKETFILIAL1', 1, '',    'Gåsebæk Nord'),
  (1, '1002', 20000, 'ETIKETFILIAL1', 1, '',    'Gåsebæk Syd'),
  (1, '3001', 10000, 'RFID',          0, 'NEJ', ''),
  (1, '2008', 10000, 'ETIKETFILIAL1', 1, '',    'Højbjerg Skole');

INSERT INTO "QX PROD$QX Prep_ Print Value"
  ("Prep_ Code", "Print Code", "Description", "Color", "Text Color", "Book Back Width", "Book Back Font") VALUES
  ('PFARVE',   'BLÅ',  'Blå ryg, sort skrift',  '03', '01', 0, 0),
  ('PFARVE',   'RØD',  'Rød ryg, sort skrift',  '02', '01', 0, 0),
  ('PFARVE',   'GRØN', 'Grøn ryg, sort skrift', '04', '01', 0, 0),
  ('PFARVE',   'SORT', 'Sort ryg, hvid skrift', '09', '01', 0, 0),
  ('TYKKELSE', 'T12',  'Ryg 12 mm',             '',   '',   12, 14),
  ('TYKKELSE', 'T20',  'Ryg 20 mm',             '',   '',   20, 18),
  ('TYKKELSE', 'T30',  'Ryg 30 mm',             '',   '',   30, 20);

INSERT INTO "QX PROD$Sales Line"
  ("Document Type", "Document No_", "Line No_", "Sell-to Customer No_", "No_", "Description", "Quantity",
   "FAUST", "Work Note No_", "Order Type") VALUES
  (1, 'SO-104240', 10000, '1001', '70001', 'Kun en pige',                        2, '29045678', '104512',  'ORDRE'),
  (1, 'SO-104240', 20000, '1001', '70002', 'Den grimme ælling',                  1, '29023456', '104512',  'ORDRE'),
  (1, 'SO-104241', 10000, '1002', '70003', 'Brødrene Løvehjerte',                1, '29067890', 'AS20417', 'ORDRE'),
  (1, 'SO-104242', 10000, '3001', '70004', 'Frøken Smillas fornemmelse for sne', 1, '29034567', 'AS20417', 'ORDRE'),
  (1, 'SO-104243', 10000, '2008', '70006', 'Ånden i naturen',                    1, '29078901', 'AS20417', 'ORDRE'),
  (1, 'SO-104243', 20000, '2008', '70005', 'Babettes gæstebud',                  2, '29012345', 'AS20417', 'ABONNEMENT'),
  (1, 'SO-104250', 10000, '1001', '70005', 'Babettes gæstebud',                  1, '29012345', '104513',  'ORDRE'),
  (1, 'SO-104255', 10000, '3001', '70005', 'Babettes gæstebud',                  1, '29012345', '10460',   'ABONNEMENT'),
  (1, 'SO-104255', 20000, '3001', '70006', 'Ånden i naturen',                    2, '29078901', '10460',   'ABONNEMENT');

INSERT INTO "QX PROD$QX Copy Detail Line"
  ("Document Type", "Document No_", "Document Line No_", "Line No_", "Material No_", "Bar Code",
   "Collection Code 10", "Collection Code 20", "Collection Code 30", "Collection Code 40") VALUES
  (1, 'SO-104240', 10000, 10000, 'EX-0045101', '3965120016', 'HOVED', 'VOKSEN', 'SKØN',        'SLÆGT'),
  (1, 'SO-104240', 10000, 20000, 'EX-0045102', '',           'HOVED', 'VOKSEN', 'SKØN',        'SLÆGT'),
  (1, 'SO-104240', 20000, 10000, 'EX-0045103', '3965120024', 'HOVED', 'BØRN',   'BILLEDBØGER', ''),
  (1, 'SO-104241', 10000, 10000, 'EX-0045104', '3965120032', 'NORD',  'BØRN',   'SKØN',        ''),
  (1, 'SO-104242', 10000, 10000, 'EX-0045105', '3965120040', 'BUS',   'VOKSEN', 'SKØN',        ''),
  (1, 'SO-104243', 10000, 10000, 'EX-0045106', '',           'HØJB',  'SKOLE',  'FAG',         'NATUR'),
  (1, 'SO-104243', 20000, 10000, 'EX-0045107', '3965120059', 'HØJB',  'SKOLE',  'SKØN',        ''),
  (1, 'SO-104250', 10000, 10000, 'EX-0045108', '3965120067', 'HOVED', 'VOKSEN', 'SKØN',        ''),
  (1, 'SO-104255', 10000, 10000, 'EX-0045109', '3965120075', 'BUS',   'VOKSEN', 'SKØN',        '');

COMMIT;
