-- Training requests.

INSERT INTO CURN (CNSCURN, CURSO, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, GRP_FML, FECHASOL, REQ_HAB, HABILIDAD, OBSERVACION) VALUES
  ('2026101203312045', 'PROYECTOS', '1019659816', 'Empleados', 'E0101', '', '20261012', 1, 'PLAN', 'Dirigirá el traslado de la bodega'),
  ('2026102105120877', 'ALTURAS', '1046786695', 'Empleados', 'E0106', '', '20261021', 1, 'PREV', 'Su certificado vence en abril'),
  ('2026102803954410', 'ALTURAS', '1057708047', 'Empleados', 'E0114', '', '20261028', 1, 'PRIM', 'Entra a la brigada'),
  ('2026110405873302', 'INGLES1', '1024898318', 'Empleados', 'E0103', '', '20261104', 0, '', 'Atiende a clientes del exterior'),
  ('2026111003407719', 'ALTURAS', '1102011319', 'Solicitantes', '', '', '20261110', 0, '', 'Aspira a mantenimiento'),
  ('2026111705466128', 'CALCULO2', '1055839355', 'Empleados', 'E0102', '', '20261117', 1, 'ANDA', 'Aprobó el nivel básico'),
  ('2026112403129954', 'INGLES1', '1121300456', 'Beneficiarios', 'E0102', '01', '20261124', 0, '', 'Solo en las tardes'),
  ('2026120105702236', 'LIDERES', '1070900633', 'Empleados', 'E0105', '', '20261201', 1, 'LIDE', 'Nueva coordinadora de turno'),
  ('2026120903688071', 'AUXILIOS', '43555871', 'Beneficiarios', 'E0104', '01', '20261209', 0, '', ''),
  ('2026121504215593', 'AUDITOR', '1081273970', 'Empleados', 'E0111', '', '20261215', 1, 'CALI', 'Apoyará la auditoría de marzo');
