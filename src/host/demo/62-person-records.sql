-- Studies, and what is on record of some employees and applicants.

INSERT INTO TET (ESTUDIO, DESCRIPCION, TITULO) VALUES
  ('ADMON', 'Administración de empresas', 'Administrador de empresas'),
  ('BACHILLER', 'Bachillerato académico', 'Bachiller académico'),
  ('CONTADURIA', 'Contaduría pública', 'Contador público'),
  ('DISENO', 'Diseño industrial', 'Diseñador industrial'),
  ('ESP-SST', 'Especialización en seguridad', 'Especialista en seguridad laboral'),
  ('ING-IND', 'Ingeniería industrial', 'Ingeniero industrial'),
  ('ING-MEC', 'Ingeniería mecánica', 'Ingeniero mecánico'),
  ('ING-SIS', 'Ingeniería de sistemas', 'Ingeniero de sistemas'),
  ('PSICOLOGIA', 'Psicología', 'Psicólogo'),
  ('TEC-ELEC', 'Técnica en electricidad', 'Técnico electricista'),
  ('TEC-LOG', 'Tecnología en logística', 'Tecnólogo en logística');

INSERT INTO ESR (DOCTO_IDENT, ESTUDIO, INSTITUCION, INICIO, FINAL, TITULO_OBTENIDO, TJE_PROF, FCH_TJE, IND_PROF, DOCTO_SC, PUNTAJE, CERTIFICADOS, EVALUACMTO, MERITOS, FINANCIACION) VALUES
  ('1019659816', 'ADMON', 'UVC', 1997, 2002, 'Administradora de empresas', '48213-T', '20020816', 1, '/srv/personal/E0101/diploma.jpg', 4.4, 'S', 'S', 'Tesis meritoria', 'Crédito educativo'),
  ('1019659816', 'BACHILLER', 'ICN', 1991, 1996, 'Bachiller académico', '', NULL, 0, '', 4.1, 'S', 'N', '', 'Propia'),
  ('1019659816', 'ESP-SST', 'CFA', 2021, 2022, 'Especialista en seguridad laboral', '', NULL, 0, '', 4.7, 'N', 'S', 'Mejor promedio', 'Beca de la empresa'),
  ('1055839355', 'TEC-ELEC', 'CFA', 2011, 2013, 'Técnico electricista', 'TE-90412', '20140210', 1, '', 4, 'S', 'S', '', 'Propia'),
  ('1024898318', 'CONTADURIA', 'UVC', 1998, 2003, 'Contadora pública', '102577-T', '20031120', 1, '', 4.3, 'S', 'N', '', 'Propia');

INSERT INTO ESRC (DOCTO_IDENT, ESTUDIO, CODIGO, DESCRIPCION, NIVEL, OBSERVACION) VALUES
  ('1019659816', 'ADMON', 'COSTOS', 'Costos y presupuestos', 'Al', 'Prepara el presupuesto de su área'),
  ('1019659816', 'ADMON', 'LABORAL', 'Legislación laboral', 'Me', 'Conviene una actualización'),
  ('1019659816', 'ADMON', 'MERCADEO', 'Investigación de mercados', 'Ba', 'No lo ha ejercido'),
  ('1019659816', 'ESP-SST', 'RIESGOS', 'Matriz de riesgos', 'Al', ''),
  ('1055839355', 'TEC-ELEC', 'TABLEROS', 'Montaje de tableros', 'In', '');

INSERT INTO EHA (DOCTO_IDENT, HABILIDAD, REQUERIDA, CUBIERTA, EMPLEADO) VALUES
  ('1019659816', 'ANDA', 60, 45, 'E0101'),
  ('1019659816', 'ATCL', 80, 80, 'E0101'),
  ('1019659816', 'COMU', 75, 62.5, 'E0101'),
  ('1019659816', 'LIDE', 90, 40, 'E0101'),
  ('1019659816', 'OFIM', 70, 70, 'E0101'),
  ('1019659816', 'PREV', 100, 85, 'E0101'),
  ('1055839355', 'EQUI', 60, 55, 'E0102'),
  ('1055839355', 'PREV', 90, 30, 'E0102');

INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, APELLIDO, NOMBRE, EDICION, HABILIDAD, FECHAREAL, DURACION, INSTITUCION, PROFESOR, TIPOMATRICULA, ESTADO, VLR_TOTAL, TP_VLRAUX, VLR_AUX, AUXILIO, CALIFICACION) VALUES
  ('ETICA', 'M2026061503784512', '1019659816', 'Empleados', 'E0101', 'Álvarez Restrepo', 'María Camila', '2026-2', 'ETIC', '20260608', 3, 'VIR', 'P001', 'General', 'C', 240000, 'Porcentaje', 50, 'ED', 96),
  ('INGLES1', 'M2026102205412077', '1019659816', 'Empleados', 'E0101', 'Álvarez Restrepo', 'María Camila', '2027-1', 'INGL', '20260803', 60, 'VIR', 'P005', 'General', 'C', 950000, 'Valor', 350000, 'ED', 88),
  ('CALCULO1', 'M2026112703310254', '1102003400', 'Solicitantes', '', 'Acosta Luna', 'Valentina', '2026-2', 'OFIM', '20260316', 5, 'ICN', 'P004', 'General', 'C', 210000, 'No', 0, '', 92),
  ('INGLES1', 'M2026112703342890', '1102003400', 'Solicitantes', '', 'Acosta Luna', 'Valentina', '2027-1', 'INGL', '20260504', 45, 'VIR', 'P005', 'General', 'C', 780000, 'No', 0, '', 84);
