-- Evaluation topics with their questions and values, general questions and descriptive indices.

INSERT INTO CEVO (ORDINAL, DESCRIPCION, CDGCIA, TPEVALUADOR, TPEVALUACION, PONDERADOR) VALUES
  ('APLICACION', 'Aplicación de lo aprendido en el puesto', '01', 'J', 'C', 40),
  ('APRENDIZAJE', 'Conocimientos adquiridos', '01', 'G', 'C', 35),
  ('CONTENIDO', 'Contenido y material del curso', '01', 'E', 'C', 25),
  ('DOCENTE', 'Desempeño del profesor', '01', 'E', 'P', 45),
  ('IMPACTO', 'Resultados para el área', '01', 'J', 'P', 30),
  ('LOGISTICA', 'Organización, horario e instalaciones', '01', 'E', 'P', 25);

INSERT INTO CEVP (ORDINAL, PREGUNTA, DESCRIPCION) VALUES
  ('APLICACION', '01', '¿El empleado usa en su trabajo diario lo que aprendió en el curso?'),
  ('APLICACION', '02', '¿Resuelve sin ayuda las tareas para las que se capacitó?'),
  ('APLICACION', '03', '¿Comparte lo aprendido con sus compañeros de equipo?'),
  ('APRENDIZAJE', '01', '¿Alcanzó los objetivos de la prueba final?'),
  ('APRENDIZAJE', '02', '¿Entregó completos los ejercicios prácticos?'),
  ('CONTENIDO', '01', '¿Los temas tratados le sirven para su cargo?'),
  ('CONTENIDO', '02', '¿El material de estudio fue claro y suficiente?'),
  ('DOCENTE', '01', '¿El profesor explicó los temas con claridad?'),
  ('DOCENTE', '02', '¿Atendió las dudas de los participantes?'),
  ('DOCENTE', '03', '¿Empezó y terminó las clases a tiempo?'),
  ('IMPACTO', '01', '¿Mejoraron los indicadores del área después del programa?'),
  ('LOGISTICA', '01', '¿El aula y los equipos fueron adecuados?'),
  ('LOGISTICA', '02', '¿El horario le permitió asistir sin descuidar su trabajo?');

-- Every question is answered on the same scale.
INSERT INTO CEVV (ORDINAL, PREGUNTA, COD_VALOR, DESCRIPCION, CEVVVALOR)
  SELECT ORDINAL, PREGUNTA, CODIGO, TEXTO, VALOR
  FROM CEVP, (SELECT 'A' AS CODIGO, 'TOTALMENTE' AS TEXTO, 5 AS VALOR
              UNION ALL SELECT 'B', 'EN GRAN PARTE', 3.75
              UNION ALL SELECT 'C', 'EN PARTE', 2.5
              UNION ALL SELECT 'D', 'MUY POCO', 1.25
              UNION ALL SELECT 'E', 'NADA', 0) ESCALA;

INSERT INTO HEVQ (CODPREGUNTA, HABILIDAD, PREGUNTA, FACTOR, ESTADO, FECHACREA, USUARIOCREA) VALUES
  ('G001', 'LIDE', 'Describa una ocasión en la que guio a su equipo durante un cambio difícil. ¿Qué hizo y cuál fue el resultado?', 20, 'A', '20260202', 'mrincon'),
  ('G002', 'COMU', '¿Cómo comprueba que una instrucción fue comprendida?', 15, 'A', '20260202', 'mrincon'),
  ('G003', 'ATCL', 'Un cliente reclama por un pedido atrasado. ¿Qué pasos sigue para atenderlo?', 15, 'A', '20260216', 'mrincon'),
  ('G004', 'PREV', 'Enumere los elementos de protección que exige su puesto.', 25, 'A', '20260309', 'gavila'),
  ('G005', 'ANDA', '¿Qué datos revisa antes de tomar una decisión?', 10, 'A', '20260309', 'gavila'),
  ('G006', 'EQUI', '¿Cómo actúa cuando no está de acuerdo con su equipo?', 12.5, 'I', '20260420', 'gavila'),
  ('G007', '', '¿Qué capacitación le gustaría recibir el próximo año?', 2.5, 'A', '20260504', 'mrincon');
UPDATE HEVQ SET DESCRIPCION = rtrim(substr(PREGUNTA, 1, 60));

INSERT INTO IDD (CNSIDD, TIPO, IND_DESCR, DESCRIPCION, TIPOIND) VALUES
  (1, 'E', 'BILI', 'DOMINA UN SEGUNDO IDIOMA', 'In'),
  (2, 'E', 'BRIG', 'INTEGRA LA BRIGADA DE EMERGENCIAS', 'Or'),
  (3, 'E', 'FORM', 'FORMADOR INTERNO', 'Es'),
  (4, 'E', 'SUCE', 'CANDIDATO A UN PLAN DE SUCESIÓN', 'Or'),
  (5, 'E', 'TELE', 'TRABAJA A DISTANCIA', 'No'),
  (6, 'P', 'ALTU', 'EXIGE CERTIFICADO DE TRABAJO EN ALTURAS', 'Es'),
  (7, 'P', 'COND', 'EXIGE LICENCIA DE CONDUCCIÓN', 'Es'),
  (8, 'P', 'MAND', 'TIENE PERSONAL A CARGO', 'Or'),
  (9, 'P', 'TURN', 'TRABAJA POR TURNOS ROTATIVOS', 'Ot'),
  (10, 'S', 'S001', '¿Por qué le interesa trabajar en esta empresa?', 'No'),
  (11, 'S', 'S002', '¿Tiene disponibilidad para trabajar por turnos?', 'No'),
  (12, 'S', 'S003', '¿Qué máquinas o herramientas ha manejado en empleos anteriores?', 'No'),
  (13, 'S', 'S004', '¿Cuántas personas ha tenido a su cargo, y durante cuánto tiempo?', 'No'),
  (14, 'S', 'S005', '¿Qué programas de oficina usa con soltura?', 'No'),
  (15, 'R', 'ENTR', 'Resultado de la entrevista con el jefe inmediato', 'In'),
  (16, 'R', 'EXPE', 'Años de experiencia en cargos semejantes', 'Es'),
  (17, 'R', 'PRUE', 'Puntaje de la prueba técnica', 'Es'),
  (18, 'R', 'VALO', 'Afinidad con los valores de la empresa', 'Or');

INSERT INTO OID (OFICIO, IND_DESCR) VALUES
  ('AUXILIAR', 'S003'),
  ('AUXILIAR', 'S005'),
  ('OPERARIO', 'S002'),
  ('OPERARIO', 'S003'),
  ('SUPERVISOR', 'S002'),
  ('SUPERVISOR', 'S004');
