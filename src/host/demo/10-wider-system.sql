-- What the rest of the personnel system would hold. Every person and company is invented.

INSERT INTO DEP (DEPARTAMENTO, NOMBRE) VALUES
  ('05', 'Antioquia'),
  ('08', 'Atlántico'),
  ('11', 'Bogotá D. C.'),
  ('17', 'Caldas'),
  ('52', 'Nariño'),
  ('68', 'Santander'),
  ('76', 'Valle del Cauca');

INSERT INTO CIU (CIUDAD, NOMBRE, DEPARTAMENTO) VALUES
  ('05001', 'Medellín', '05'),
  ('05266', 'Envigado', '05'),
  ('05360', 'Itagüí', '05'),
  ('08001', 'Barranquilla', '08'),
  ('11001', 'Bogotá', '11'),
  ('17001', 'Manizales', '17'),
  ('52001', 'Pasto', '52'),
  ('68001', 'Bucaramanga', '68'),
  ('76001', 'Cali', '76'),
  ('76520', 'Palmira', '76');

INSERT INTO MTD (INDICE, CODIGO, DESCRIPCION) VALUES
  ('CUR:TPCurso', 'MIXTO', 'Presencial y virtual'),
  ('CUR:TPCurso', 'PRESENCIAL', 'En el aula'),
  ('CUR:TPCurso', 'TALLER', 'Taller práctico'),
  ('CUR:TPCurso', 'VIRTUAL', 'A distancia'),
  ('PCR:DIRIGIDAA', 'ADMINISTRATIVOS', 'Personal administrativo'),
  ('PCR:DIRIGIDAA', 'JEFES', 'Jefes y coordinadores'),
  ('PCR:DIRIGIDAA', 'OPERARIOS', 'Personal de planta'),
  ('PCR:DIRIGIDAA', 'TODOS', 'Todo el personal'),
  ('PCR:METODOSGTO', 'ENCUESTA', 'Encuesta a los participantes'),
  ('PCR:METODOSGTO', 'EXAMEN', 'Examen al terminar'),
  ('PCR:METODOSGTO', 'OBSERVACION', 'Observación en el puesto'),
  ('TET:tipodeEstudio', 'BAC', 'Bachillerato'),
  ('TET:tipodeEstudio', 'POS', 'Posgrado'),
  ('TET:tipodeEstudio', 'PRO', 'Carrera profesional'),
  ('TET:tipodeEstudio', 'TEC', 'Formación técnica');

INSERT INTO VSV (VARIABLE, VALOR, DESCRIPCION) VALUES
  ('Tqco4:EHCCtlMax', 'S', 'Controlar el Numero Maximo de Participantes');

INSERT INTO DTR (DESCRIPTOR, PALABRA, PORCOMPANIA) VALUES
  ('AREA', 'Area', 0),
  ('CCOSTO', 'Ccosto', 1),
  ('DEPTO', 'Depto', 0);

INSERT INTO DTS (DESCRIPTOR, VALOR, NOMBRE) VALUES
  ('AREA', 'ADM', 'Administrativa'),
  ('AREA', 'COM', 'Comercial'),
  ('AREA', 'PRO', 'Producción'),
  ('DEPTO', 'CAL', 'Calidad'),
  ('DEPTO', 'CON', 'Contabilidad'),
  ('DEPTO', 'LOG', 'Logística'),
  ('DEPTO', 'MAN', 'Mantenimiento'),
  ('DEPTO', 'VEN', 'Ventas');

INSERT INTO DTX (DESCRIPTOR, VALOR, COMPANIA, NOMBRE) VALUES
  ('CCOSTO', '1100', '01', 'Planta Itagüí'),
  ('CCOSTO', '1200', '01', 'Bodega central'),
  ('CCOSTO', '2100', '01', 'Oficina principal'),
  ('CCOSTO', '1100', '02', 'Planta Palmira');

INSERT INTO AXT (AUXILIO, DESCRIPCION, COND_PER, CONCEPTO, IND_VALOR, VALOR) VALUES
  ('AL', 'Alimentación', 1, '0412', 'S', 90000),
  ('BE', 'Beca de la empresa', 0, '', 'N', 0),
  ('ED', 'Auxilio educativo', 2, '0405', 'S', 350000),
  ('TR', 'Transporte', 1, '0410', 'S', 120000);

INSERT INTO RFM (PARENTESCO, DESCRIPCION) VALUES
  ('CO', 'Cónyuge'),
  ('HE', 'Hermano o hermana'),
  ('HI', 'Hijo o hija'),
  ('MA', 'Madre'),
  ('PA', 'Padre');

INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, SEXO, FECHA, F_NACE, DIRECCION, TELEFONO, RETIRO) VALUES
  ('E0101', '1019659816', 'Álvarez Restrepo', 'María Camila', 'F', '20200717', '19790308', 'Carrera 45 # 21-80', '6045550138', ''),
  ('E0102', '1055839355', 'Bermúdez Ortiz', 'Jorge Iván', 'M', '20100519', '19940528', 'Calle 62 # 64-86', '6045550136', ''),
  ('E0103', '1024898318', 'Cárdenas Peña', 'Luz Ángela', 'F', '20160806', '19790509', 'Calle 20 # 15-69', '6045550180', ''),
  ('E0104', '1048681838', 'Castaño Ríos', 'Andrés Felipe', 'M', '20140918', '19920823', 'Carrera 28 # 35-18', '6045550152', ''),
  ('E0105', '1070900633', 'Díaz Montoya', 'Paula Andrea', 'F', '20240421', '19920809', 'Calle 55 # 65-85', '6045550141', ''),
  ('E0106', '1046786695', 'Echeverri Soto', 'Juan Esteban', 'M', '20200907', '19820227', 'Calle 39 # 45-84', '6045550178', ''),
  ('E0107', '1090739467', 'Gómez Úsuga', 'Natalia', 'F', '20230404', '19820310', 'Carrera 13 # 15-55', '6045550189', ''),
  ('E0108', '1086838754', 'Herrera Muñoz', 'Óscar Darío', 'M', '20110524', '19930601', 'Carrera 46 # 51-29', '6045550199', ''),
  ('E0109', '1070158037', 'Jaramillo Vélez', 'Carolina', 'F', '20200728', '19991022', 'Calle 47 # 34-66', '6045550137', ''),
  ('E0110', '1025927505', 'Londoño Arias', 'Héctor Fabio', 'M', '20120513', '19910311', 'Calle 56 # 15-68', '6045550121', ''),
  ('E0111', '1081273970', 'Mejía Quintero', 'Diana Marcela', 'F', '20150610', '19900215', 'Calle 64 # 36-24', '6045550107', ''),
  ('E0112', '1065351253', 'Núñez Cabrera', 'Sebastián', 'M', '20100124', '19771022', 'Calle 87 # 15-79', '6045550162', ''),
  ('E0113', '1030846710', 'Ñáñez Burbano', 'Rocío', 'F', '20190411', '19730227', 'Carrera 62 # 35-71', '6045550125', ''),
  ('E0114', '1057708047', 'Ospina Zapata', 'Mauricio', 'M', '20130814', '19870108', 'Carrera 66 # 41-92', '6045550154', ''),
  ('E0115', '1089031971', 'Pérez Salazar', 'Gloria Inés', 'F', '20230416', '19780102', 'Carrera 42 # 41-77', '6045550126', ''),
  ('E0116', '1054135715', 'Ramírez Duque', 'Julián', 'M', '20220414', '19990505', 'Carrera 16 # 50-82', '6045550114', ''),
  ('E0117', '1029093050', 'Suárez Ibáñez', 'Verónica', 'F', '20190721', '19921224', 'Calle 73 # 59-21', '6045550155', ''),
  ('E0118', '1037800026', 'Zuluaga Marín', 'Ricardo', 'M', '20131006', '19820522', 'Carrera 92 # 50-63', '6045550167', 'R');

INSERT INTO SOL (DOCTO_IDENT, APELLIDO, NOMBRE, SEXO, FECHA, F_NACE, DIRECCION, TELEFONO) VALUES
  ('1102003400', 'Acosta Luna', 'Valentina', 'F', '20261126', '20020511', 'Carrera 73 # 19-45', '6045550180'),
  ('1102011319', 'Torres Bedoya', 'Samuel', 'M', '20260113', '20010325', 'Carrera 95 # 17-31', '6045550188'),
  ('1102019238', 'Ibarra Gil', 'Manuela', 'F', '20261016', '20030713', 'Calle 10 # 37-30', '6045550101'),
  ('1102027157', 'Moreno Tobón', 'David', 'M', '20260213', '20040708', 'Calle 35 # 30-95', '6045550177'),
  ('1102035076', 'Érazo Paz', 'Lucía', 'F', '20260925', '20040817', 'Carrera 13 # 20-14', '6045550189'),
  ('1102042995', 'Vargas Henao', 'Tomás', 'M', '20260818', '19961025', 'Calle 15 # 56-20', '6045550198');

INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT, APELLIDO, NOMBRE, SEXO, F_NACE, PARENTESCO) VALUES
  ('E0101', '01', '1120450011', 'Cano Álvarez', 'Isabela', 'F', '20110514', 'HI'),
  ('E0101', '01', '1120450987', 'Cano Álvarez', 'Martín', 'M', '20140902', 'HI'),
  ('E0101', '02', '71555204', 'Cano Villa', 'Esteban', 'M', '19830127', 'CO'),
  ('E0102', '01', '1121300456', 'Bermúdez Rojas', 'Sara', 'F', '20091130', 'HI'),
  ('E0104', '01', '43555871', 'Ríos de Castaño', 'Amparo', 'F', '19580319', 'MA'),
  ('E0107', '01', '1122870034', 'Osorio Gómez', 'Emilio', 'M', '20120708', 'HI');
