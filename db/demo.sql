-- A small demo order database: libraries of most label types, with and without RFID library
-- numbers; titles, orders and copies (some prepared, most waiting); goods-flow labels; number
-- series; spine colours, font sizes and a few spine jobs; the plotter folder setting.
-- UTF-8 text: load it with a utf8mb4 client (scripts/order-db load); the tables keep latin1.

INSERT INTO kunder (kundenummer, bibnavn, ejerinfo_label, labeltype, rfid_bibnr, bornekode, lixlet) VALUES
  ('1001', 'Nordby Bibliotek', '', '1', '775001', 'j', 'n'),
  ('1002', 'Gåsebæk Bibliotek', '', '1gf', '775002', 'j', 'j'),
  ('1003', 'Hedeby Bibliotekerne', '', '1hels', '775003', 'J', 'n'),
  ('1004', 'Havnestad Bibliotek', '', '1h', '', '', ''),
  ('1005', 'Egeskov Bibliotek', '', '1he', '', 'j', ''),
  ('1006', 'Gudum Skolebibliotek', '', '1gs', '', 'j', 'j'),
  ('1007', 'Fjordby Musikbibliotek', '', '1fm', '', '', ''),
  ('1008', 'Skovvang Bibliotek', '', '1sv', '', '', ''),
  ('1009', 'Dorir Bibliotek', '', '1dorir', '775009', '', ''),
  ('1010', 'Åby Bibliotek', '', '1A', '775010', '', ''),
  ('1011', 'Dalby Bibliotek', '', '1-d', '775011', '', ''),
  ('1012', 'Agerø Bibliotek', '', 'ag', '', 'j', ''),
  ('1013', 'Femmer Bibliotekerne', '', '5', '775013', '', ''),
  ('1014', 'Odsherred Bibliotekerne', '', '5ods', '775014', '', ''),
  ('2001', 'Vuzuzid Bibliotek', '', 'vuzuzid', '', '', ''),
  ('2002', 'Veroriz Skole#Biblioteket', '', 'veroriz', '', 'j', 'j'),
  ('2003', 'Vuzuzid Skolebiblioteker', '', 'Vuzuzid-sk', '', 'j', ''),
  ('2004', 'Vevedav Bibliotekerne', '', 'vevedav', '775204', '', ''),
  ('2005', 'Vevedav Skolebiblioteker', '', 'vevedav-sk', '775205', 'j', ''),
  ('2006', 'Zavuzo Bibliotek', '', 'zavuzo', '775206', '', ''),
  ('2007', 'Fif Skolebibliotek', 'Tilhører Fif Kommune', 'fif-skole', '', 'j', ''),
  ('2008', 'Århus Skolebiblioteker', '', 'århus-sk', '', 'j', 'j'),
  ('2009', 'Glos Bibliotek', '', 'glos', '775209', '', ''),
  ('2010', 'Balk Bibliotek', '', 'balk', '', '', ''),
  ('3001', 'Bogbussen Sønderlund', '', '', '', '', '');

INSERT INTO titler (faust, isbn, dk5, bornekode, forfatter, titel1, `245g`, del_af_serie, bilag, lixlet, dbfuge, alt) VALUES
  ('29012345', '9788702012345', 'sk', '', 'Blixen, Karen', 'Babettes gæstebud', '', '', '', 'Lix 31', '1917',
   'Blixen, Karen: Babettes gæstebud. Gyldendal, 2019. 78 sider'),
  ('29023456', '9788711023456', 'sk', 'b', 'Andersen, H.C.', 'Den grimme ælling', '', 'H.C. Andersens eventyr', '', 'Lix 14', '1905',
   'Andersen, H.C.: Den grimme ælling. Carlsen, 2019. 32 sider'),
  ('29034567', '9788702034567', 'sk', '', 'Høeg, Peter', 'Frøken Smillas fornemmelse for sne', '', '', '', 'Lix 35', '1911',
   'Høeg, Peter: Frøken Smillas fornemmelse for sne. Rosinante, 2019. 410 sider'),
  ('29045678', '9788763845678', '99.4 Nørgaard', '', 'Nørgaard, Lise', 'Kun en pige', '', '', '', '', '1914',
   'Nørgaard, Lise: Kun en pige. Gyldendal, 2019. 286 sider'),
  ('29056789', '9788717056789', '10.4', '', 'Kierkegaard, Søren', 'Enten - eller', '1', 'Søren Kierkegaards skrifter', '', '', '1920',
   'Kierkegaard, Søren: Enten - eller. Første del. Gads Forlag, 2019'),
  ('29067890', '9788702067890', '79.41', 'b', 'Lindgren, Astrid', 'Brødrene Løvehjerte', '', '', 'cd', 'Lix 18', '1908',
   'Lindgren, Astrid: Brødrene Løvehjerte. Gyldendal, 2019. 230 sider + 1 cd'),
  ('29078901', '9788771478901', '50.1', '', 'Ørsted, H.C.', 'Ånden i naturen', '', '', '', '', '1921',
   'Ørsted, H.C.: Ånden i naturen. Forlaget Vandkunsten, 2019. 190 sider'),
  ('29089012', '9788702089012', 'sk', '', 'Ditlevsen, Tove', 'Barndommens gade', '', '', '', 'Lix 27', '1902',
   'Ditlevsen, Tove: Barndommens gade. Gyldendal, 2019. 240 sider'),
  ('29090123', '9788741090123', '46.7 Fyn', '', '', 'Øerne i Det Sydfynske Øhav', '2', 'Danmarks øer', 'kort', '', '1919',
   'Øerne i Det Sydfynske Øhav. Bind 2. Politikens Forlag, 2019');

INSERT INTO biblioteksordre (ordrenr, kundenr) VALUES
  ('500101', '1001'), ('500102', '1002'), ('500103', '1009'), ('500104', '2002'),
  ('500105', '2004'), ('500106', '2008'), ('500107', '1013'), ('500108', '3001'),
  ('500109', '2009');

INSERT INTO biblioteksordrelinie (ordrenr, linie, titel, forfatter, isbn, faust) VALUES
  ('500101', 1, 'Babettes gæstebud', 'Blixen, Karen', '9788702012345', '29012345'),
  ('500101', 2, 'Den grimme ælling', 'Andersen, H.C.', '9788711023456', '29023456'),
  ('500102', 1, 'Brødrene Løvehjerte', 'Lindgren, Astrid', '9788702067890', '29067890'),
  ('500103', 1, 'Ånden i naturen', 'Ørsted, H.C.', '9788771478901', '29078901'),
  ('500103', 2, 'Kun en pige', 'Nørgaard, Lise', '9788763845678', '29045678'),
  ('500104', 1, 'Frøken Smillas fornemmelse for sne', 'Høeg, Peter', '9788702034567', '29034567'),
  ('500105', 1, 'Enten - eller', 'Kierkegaard, Søren', '9788717056789', '29056789'),
  ('500106', 1, 'Barndommens gade', 'Ditlevsen, Tove', '9788702089012', '29089012'),
  ('500107', 1, 'Øerne i Det Sydfynske Øhav', '', '9788741090123', '29090123'),
  ('500108', 1, 'Ukatalogiseret roman', 'Ukendt, Forfatter', '9788799999999', '29999999'),
  ('500109', 1, 'Babettes gæstebud', 'Blixen, Karen', '9788702012345', '29012345');

INSERT INTO eksemplar (id, ordrenr, ordrelinie, materialenr, filial, afdeling, opstilling, delopstilling, k50, faust, dk5,
                       klargjort, vksbarcode, salgsordrenr) VALUES
  (1, '500101', 1, '1002000004', 'Hovedbiblioteket', 'Voksen', 'Skønlitteratur', 'Blixen', 'Bog', '29012345', 'sk',
   '2019-05-21 09:14:03', 'I000100011', 'SO-104233'),
  (2, '500101', 1, '', 'Hovedbiblioteket', 'Voksen', 'Skønlitteratur', 'Blixen', 'Bog', '29012345', 'sk', NULL, '', 'SO-104233'),
  (3, '500101', 2, '', 'Filial Øst', 'Børn', 'Eventyr', 'Andersen', 'Bog', '29023456', 'sk', NULL, '', 'SO-104233'),
  (4, '500101', 2, '', 'Filial Øst', 'Børn', 'Eventyr', 'Andersen', 'Bog', '29023456', 'sk', NULL, '', 'SO-104233'),
  (5, '500101', 2, '', 'Filial Øst', 'Børn', 'Eventyr', 'Andersen', 'Bog', '29023456', 'sk', NULL, '', 'SO-104233'),
  (6, '500102', 1, '', 'Gåsebæk', 'Børn', 'Skønlitteratur', 'Lindgren', 'Lydbog', '29067890', '79.41', NULL, '', 'SO-104240'),
  (7, '500103', 1, '', 'Dorir', 'bog', '50.1', 'Ørsted', '', '29078901', '50.1', NULL, '', 'SO-104241'),
  (8, '500103', 2, '', 'Dorir', 'sko', '99.4', 'Nørgaard', '', '29045678', '99.4 Nørgaard', NULL, '', 'SO-104241'),
  (9, '500104', 1, '', 'Veroriz Skole', 'Udlån', 'Roman', 'Høeg', '', '29034567', 'sk', NULL, '', 'SO-104245'),
  (10, '500105', 1, '', 'Vevedav', 'Voksen', 'Filosofi', '10.4', '', '29056789', '10.4', NULL, '', 'SO-104246'),
  (11, '500106', 1, '', 'Katrinebjerg Skole', 'Udskoling', 'Roman', 'Ditlevsen', '', '29089012', 'sk', NULL, '', 'SO-104247'),
  (12, '500107', 1, '', 'Nykøbing', 'Voksen', 'Rejser', '46.7', 'Fagbog', '29090123', '46.7 Fyn', NULL, '', 'SO-104248'),
  (13, '500108', 1, '', 'Bogbussen', 'Voksen', 'Roman', '', '', '29999999', '', NULL, '', 'SO-104249'),
  (14, '500109', 1, '', 'Glos', 'Voksen', 'Roman', 'Blixen', '', '29012345', 'sk', NULL, '', 'SO-104250');

-- Goods-flow labels: I000100011 is used already; I000100022 covers two of the three copies of its
-- line; the others cover one copy each.
INSERT INTO bibilinier (id, isbn, biblioteksordrenr, biblioteksordrelinie) VALUES
  (1, '9788702012345', 500101, 1),
  (2, '9788711023456', 500101, 2),
  (3, '9788702067890', 500102, 1),
  (4, '9788771478901', 500103, 1),
  (5, '9788717056789', 500105, 1),
  (6, '9788799999999', 500108, 1);

INSERT INTO vareflow (barcode, bibilinieid, antal) VALUES
  ('I000100011', 1, 1),
  ('I000100022', 2, 2),
  ('I000100033', 3, 1),
  ('I000100044', 4, 1),
  ('I000100055', 5, 1),
  ('I000100066', 6, 1);

-- The shared series in use, an older shared series used up, and Zavuzo's own series.
INSERT INTO sekvensnr (id, name, status, naeste, slut) VALUES
  (1, '', 'aktiv', 100100000, 100100000),
  (2, '', 'aktiv', 100200001, 100300000),
  (3, '2006', 'aktiv', 405000000, 405010000),
  (4, '', 'lukket', 900000000, 900100000);

INSERT INTO setup (name, setting) VALUES
  ('PlotSavePath', '/tmp/etiketpost-plot/');

INSERT INTO plotfarver (id, navn, navkode, grundfarve, skriftfarve) VALUES
  (1, 'Hvid', 'HVID', '01', '09'),
  (2, 'Rød', 'RØD', '02', '01'),
  (3, 'Blå', 'BLÅ', '03', '01'),
  (4, 'Grøn', 'GRØN', '04', '01'),
  (5, 'Gul', 'GUL', '05', '09'),
  (6, 'Orange', 'ORANGE', '06', '09'),
  (7, 'Sort', 'SORT', '09', '01');

INSERT INTO plotskrift (tykkelse, skrift) VALUES
  ('3', '8'), ('5', '10'), ('8', '12'), ('10', '14'), ('12', '14'), ('15', '16'), ('20', '18'), ('30', '20');

INSERT INTO plotryg (dato, serie, antal, faust, farvenavn, rygfarve, skriftfarve, hojde, tykkelse, skriftstorelse,
                     signatur, forfatter, rygtekst, labeltekst, sortering) VALUES
  ('2019-05-22 08:31:10', 'SO-104233', 2, '29012345', 'Rød', '02', '01', '210', '10', '14',
   'sk Blixen', 'Blixen, Karen', 'Babettes gæstebud', 'Blixen, Karen\r\nBabettes gæstebud', 'sk'),
  ('2019-05-22 08:32:45', 'SO-104233', 1, '29045678', 'Blå', '03', '01', '240', '20', '18',
   '99.4 Nørgaard', '', 'Lise Nørgaard: Kun en pige', '99.4 Nørgaard\r\nKun en pige', '99.4'),
  ('2019-05-22 08:40:02', 'eSerie', 1, '29067890', 'Grøn', '04', '01', '0', '3', '8',
   '79.41', 'Lindgren, Astrid', 'Brødrene Løvehjerte', 'Lindgren, Astrid\rBrødrene Løvehjerte', '');
