-- Competencies, courses and their providers.

INSERT INTO HABT (TIPOCOMP, DESCRIPCION, PONDERADOR) VALUES
  ('DIGITAL', 'Herramientas digitales', 15),
  ('DIRECTIVA', 'Dirección de personas y equipos', 25),
  ('PERSONAL', 'Conducta y relación con otros', 20),
  ('SEGURIDAD', 'Seguridad y salud en el trabajo', 15),
  ('TECNICA', 'Conocimientos del oficio', 25);

INSERT INTO HAB (HABILIDAD, DESCRIPCION, TIPOCOMP) VALUES
  ('ANDA', 'Análisis de datos', 'DIGITAL'),
  ('ATCL', 'Atención al cliente', 'PERSONAL'),
  ('CALI', 'Control de calidad', 'TECNICA'),
  ('COMU', 'Comunicación efectiva', 'PERSONAL'),
  ('EQUI', 'Trabajo en equipo', 'PERSONAL'),
  ('ETIC', 'Ética y transparencia', 'PERSONAL'),
  ('INGL', 'Inglés de negocios', 'TECNICA'),
  ('LIDE', 'Liderazgo', 'DIRECTIVA'),
  ('NEGO', 'Negociación', 'DIRECTIVA'),
  ('OFIM', 'Ofimática', 'DIGITAL'),
  ('PLAN', 'Planeación de proyectos', 'DIRECTIVA'),
  ('PREV', 'Prevención de riesgos', 'SEGURIDAD'),
  ('PRIM', 'Respuesta a emergencias', 'SEGURIDAD');

INSERT INTO CUR (CURSO, DESCRIPCION, EDICION, TPCURSO) VALUES
  ('ALTURAS', 'Trabajo seguro en alturas', '2027-1', 'TALLER'),
  ('AUDITOR', 'Auditor interno de calidad', '2027-1', 'PRESENCIAL'),
  ('AUXILIOS', 'Primeros auxilios', '2027-1', 'TALLER'),
  ('CALCULO1', 'Hojas de cálculo: nivel básico', '2026-2', 'MIXTO'),
  ('CALCULO2', 'Hojas de cálculo: análisis de datos', '2027-1', 'MIXTO'),
  ('CLIENTES', 'Servicio y atención al cliente', '2026-2', 'PRESENCIAL'),
  ('ETICA', 'Ética en los negocios', '2026-2', 'VIRTUAL'),
  ('INGLES1', 'Inglés para el trabajo', '2027-1', 'VIRTUAL'),
  ('LIDERES', 'Escuela de líderes', '2027-1', 'PRESENCIAL'),
  ('PROYECTOS', 'Gestión de proyectos', '2027-1', 'MIXTO');

INSERT INTO CHA (CURSO, HABILIDAD, COBERTURA) VALUES
  ('ALTURAS', 'EQUI', 15),
  ('ALTURAS', 'PREV', 70),
  ('ALTURAS', 'PRIM', 25),
  ('AUDITOR', 'ANDA', 20),
  ('AUDITOR', 'CALI', 80),
  ('AUXILIOS', 'PRIM', 90),
  ('CALCULO1', 'ANDA', 15),
  ('CALCULO1', 'OFIM', 60),
  ('CALCULO2', 'ANDA', 75),
  ('CALCULO2', 'OFIM', 35),
  ('CLIENTES', 'ATCL', 80),
  ('CLIENTES', 'COMU', 40),
  ('ETICA', 'ETIC', 100),
  ('INGLES1', 'INGL', 45),
  ('LIDERES', 'COMU', 30),
  ('LIDERES', 'LIDE', 70),
  ('LIDERES', 'NEGO', 25.5),
  ('PROYECTOS', 'ANDA', 10),
  ('PROYECTOS', 'PLAN', 85);

INSERT INTO CURR (CURSO, RECURSO, DESCRIPCION, CANTIDAD) VALUES
  ('ALTURAS', 'ARNES', 'Arnés de cuerpo completo', 12),
  ('ALTURAS', 'CASCO', 'Casco con barboquejo', 12),
  ('ALTURAS', 'MANUAL', 'Manual del participante', 12),
  ('AUDITOR', 'MANUAL', 'Guía de auditoría', 15),
  ('AUXILIOS', 'BOTIQUIN', 'Botiquín de práctica', 4),
  ('AUXILIOS', 'MANIQUI', 'Maniquí de reanimación', 2),
  ('CALCULO1', 'PORTATIL', 'Computador portátil', 15),
  ('CALCULO2', 'PORTATIL', 'Computador portátil', 15),
  ('CALCULO2', 'PROYECTOR', 'Proyector', 1),
  ('LIDERES', 'REFRIGERIO', 'Refrigerio por sesión', 20);

INSERT INTO ITT (INSTITUCION, NOMBRE, CIUDAD) VALUES
  ('CFA', 'Centro de Formación Andino', '05001'),
  ('ICN', 'Instituto Cumbre Norte', '11001'),
  ('INT', 'Aulas de la empresa', '05360'),
  ('UVC', 'Universidad Valle Claro', '76001'),
  ('VIR', 'Élite Campus Virtual', '11001');

INSERT INTO AUL (INSTITUCION, AULA, NONMAULA) VALUES
  ('CFA', 'A-101', 'Salón principal'),
  ('CFA', 'A-204', 'Sala de cómputo'),
  ('CFA', 'TORRE', 'Torre de prácticas'),
  ('ICN', '301', 'Aula 301'),
  ('INT', 'AUDIT', 'Auditorio'),
  ('INT', 'SALA2', 'Sala de juntas 2'),
  ('UVC', 'B-12', 'Bloque B, aula 12');

INSERT INTO PFE (PROFESOR, APELLIDOS, NOMBRES, E_MAIL, DIRECCION, TELEFONO) VALUES
  ('P001', 'Rincón Aguirre', 'Marta Lucía', 'mrincon@example.org', 'Calle 48 # 54-19', '6045550110'),
  ('P002', 'Ávila Correa', 'Germán', 'gavila@example.org', 'Carrera 58 # 36-49', '6045550149'),
  ('P003', 'Patiño Lozano', 'Claudia', 'cpatino@example.org', 'Calle 72 # 61-22', '6045550109'),
  ('P004', 'Escobar Niño', 'Felipe', 'fescobar@example.org', 'Calle 89 # 56-75', '6045550155'),
  ('P005', 'Uribe Cortés', 'Adriana', 'auribe@example.org', 'Carrera 66 # 18-90', '6045550125');
