#pragma once

namespace tq::test {

/// A small open programme, "1" of the course "C", with a row in everything that hangs from it.
/// Regenerating anything of it gives other rows than these.
inline constexpr const char* kProgramme = R"(
  INSERT INTO HABT VALUES ('T', 'Tipo', 0);
  INSERT INTO ITT (INSTITUCION) VALUES ('I');
  INSERT INTO AUL (INSTITUCION, AULA) VALUES ('I', 'A');
  INSERT INTO CUR (CURSO, TPCURSO) VALUES ('C', 'X'), ('LIBRE', 'X');
  INSERT INTO CHA (CURSO, HABILIDAD) VALUES ('C', 'H'), ('LIBRE', 'H');
  INSERT INTO CURR (CURSO, RECURSO) VALUES ('C', 'R1'), ('C', 'R2'), ('LIBRE', 'R1');
  INSERT INTO PCR (CURSO, CNSPCR, ESTADO, FECHAINI, FECHAFINAL, HORSDIA)
    VALUES ('C', '1', 'A', '20240401', '20240403', 2);
  INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI)
    VALUES ('C', '1', '00002', '20240401'), ('C', '1', '00003', '20240402');
  INSERT INTO PCRR (CURSO, CNSPCR, RECURSO, INDMANUAL) VALUES ('C', '1', 'VIEJO', ' ');
  INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CNSPOHA, PROGRAMA)
    VALUES ('C', '1', 'D1', 'PLAN', 'P'), ('C', '1', 'D2', 'PLAN', 'P');
  INSERT INTO EHCU VALUES ('C', '1', 'D1', '00002', '20240401', '1');
  INSERT INTO POHA VALUES ('PLAN', 'P');
  INSERT INTO EOH (CNSPOHA, PROGRAMA, DOCTO_IDENT) VALUES ('PLAN', 'P', 'D1'), ('PLAN', 'P', 'D2');
  INSERT INTO CEVO (ORDINAL, TPEVALUACION) VALUES ('TC', 'C'), ('TP', 'P');
  INSERT INTO CEVP (ORDINAL, PREGUNTA) VALUES ('TC', '1'), ('TC', '2'), ('TP', '1'), ('TP', '2');
)";

}  // namespace tq::test
