// Every table, declared once: its buffer, its definition in the database, its statements and its
// audit image all follow from here. Fields stand in record order; the first key identifies a row.
// Changing anything stored means a new kSchemaVersion.
#pragma once

#include "platform/classes/table.h"

// clang-format off
#define CODE(name, width) Text name{this, #name, width}
// NAME differs from CODE only in the field type that it hands over. The identifier doubles as the
// stored name through #name, so renaming a member renames its column.
#define NAME(name, width) Text name{this, #name, width, Field::Type::Name}
#define BYTE(name) Whole name{this, #name, Field::Type::Byte}
#define SHORT(name) Whole name{this, #name, Field::Type::Short}
#define LONG(name) Whole name{this, #name, Field::Type::Long}
#define DATE(name) Whole name{this, #name, Field::Type::Date}
#define REAL(name) Real name{this, #name}
#define GAP(name, bytes) Gap name{this, bytes}
// Members are initialised in the order of their declaration, so a key has to stand below the
// fields that it lists.
#define KEY(name, ...) Key name{this, #name, {__VA_ARGS__}}
#define INDEX(name, ...) OrderIndex name{this, #name, {__VA_ARGS__}}
// Pastes the table's name into the member's, so a struct can hold one PARENT per table; MNDC
// writes out its second relation to MND for that reason. It passes the table without a key, and
// the fields listed follow the parent's first key in number and order: CEVV gives ORDINAL and
// PREGUNTA, the two fields of CEVPLLAVE.
#define PARENT(table, rule, ...) Relation to##table{this, table, Relation::Rule::rule, {__VA_ARGS__}}
// The person whom a row names, in the table that its category chooses.
#define PERSON(table, category, key, ...)                                            \
  Relation to##table{this, table.key, Relation::Rule::Names, {__VA_ARGS__},          \
      [this] { return categoryOf(CATEGORIAAL.text()) == Category::category; }, \
      {.fields = {&CATEGORIAAL}, .refusal = {}, .ofParent = {}}}
// clang-format on

namespace tq {

/// Whether a person is an applicant, an employee or an employee's beneficiary: it chooses the
/// table in which to find them.
enum class Category { Applicant, Employee, Beneficiary };

/// Any text but "Solicitantes" and "Empleados", in whatever case, means a beneficiary.
Category categoryOf(std::string_view text);

// Tables of the wider system: read here, kept elsewhere.

/// The table of tables: many small code tables, each under its own index.
struct MtdTable : Table {
  using Table::Table;
  CODE(INDICE, 20);
  CODE(CODIGO, 20);
  NAME(DESCRIPCION, 100);
  // A code is unique only within its index: 01 under one INDICE and 01 under another are two rows,
  // so a lookup needs both.
  KEY(MTDLLAVE, INDICE, CODIGO);
};
// Each thread has its own buffer for a table, here and below. A row loaded by one thread is not
// visible in another's MTD, so work handed to another thread has to take values along or read the
// row again.
extern thread_local MtdTable MTD;

struct VsvTable : Table {
  using Table::Table;
  CODE(VARIABLE, 40);
  CODE(VALOR, 255);
  NAME(DESCRIPCION, 100);
  KEY(VSVLLAVE, VARIABLE);
};
extern thread_local VsvTable VSV;

struct DepTable : Table {
  using Table::Table;
  CODE(DEPARTAMENTO, 2);
  NAME(NOMBRE, 60);
  KEY(DEPLLAVE, DEPARTAMENTO);
};
extern thread_local DepTable DEP;

struct CiuTable : Table {
  using Table::Table;
  CODE(CIUDAD, 5);
  NAME(NOMBRE, 60);
  CODE(DEPARTAMENTO, 2);
  KEY(CIULLAVE, CIUDAD);
  KEY(CIULLAVE1, NOMBRE);
};
extern thread_local CiuTable CIU;

/// Organisational dimensions. Their values are in DTX when held per company, else in DTS.
struct DtrTable : Table {
  using Table::Table;
  CODE(DESCRIPTOR, 20);
  NAME(PALABRA, 40);
  BYTE(PORCOMPANIA);
  KEY(DTRLLAVE, DESCRIPTOR);
  KEY(DTRLLAVE1, PALABRA);
};
extern thread_local DtrTable DTR;

struct DtsTable : Table {
  using Table::Table;
  CODE(DESCRIPTOR, 20);
  CODE(VALOR, 20);
  NAME(NOMBRE, 60);
  KEY(DTSLLAVE, DESCRIPTOR, VALOR);
};
extern thread_local DtsTable DTS;

struct DtxTable : Table {
  using Table::Table;
  CODE(DESCRIPTOR, 20);
  CODE(VALOR, 20);
  CODE(COMPANIA, 20);
  NAME(NOMBRE, 60);
  // COMPANIA stands before VALOR here, though after it in the record, so that the values of one
  // dimension in one company lie together in the key's order.
  KEY(DTXLLAVE, DESCRIPTOR, COMPANIA, VALOR);
};
extern thread_local DtxTable DTX;

struct EmpTable : Table {
  using Table::Table;
  CODE(EMPLEADO, 20);
  NAME(APELLIDO, 160);
  NAME(NOMBRE, 160);
  CODE(SEXO, 1);
  DATE(FECHA);
  // SOL holds DATOPER01 to DATOPER13 too, but in another order, and some shared names have other
  // widths there: DATOSOL1 has 20 here and 2 there, TELEFONO 60 and 35. Copy between the two by
  // name, and expect that long values may not fit.
  CODE(DATOPER01, 20);
  CODE(DATOPER04, 20);
  CODE(CODPER1, 4);
  CODE(CODPER2, 4);
  CODE(DATOPER05, 20);
  CODE(DATOPER06, 20);
  CODE(DOCTO_IDENT, 20);
  CODE(DATOPER02, 20);
  CODE(DATOPER03, 20);
  CODE(RETIRO, 1);
  DATE(F_NACE);
  SHORT(DATOSOL2);
  CODE(DATOSOL1, 20);
  CODE(DIRECCION, 60);
  CODE(TELEFONO, 60);
  CODE(DATOSOL3, 15);
  CODE(DATOSOL4, 60);
  CODE(DATOPER07, 20);
  CODE(DATOPER08, 20);
  CODE(DATOPER09, 20);
  CODE(DATOPER10, 20);
  CODE(DATOPER11, 20);
  CODE(DATOPER12, 20);
  CODE(DATOPER13, 20);
  CODE(DATOEMP, 60);
  KEY(EMPLLAVE, EMPLEADO);
  KEY(EMPLLAVE1, APELLIDO, NOMBRE);
  // Relations in CURN, EHC, EHA and ESR reach an employee through this key, by document and not by
  // EMPLEADO. Dropping it or changing its field breaks all four.
  KEY(EMPLLAVE7, DOCTO_IDENT);
};
extern thread_local EmpTable EMP;

struct SolTable : Table {
  using Table::Table;
  NAME(APELLIDO, 160);
  NAME(NOMBRE, 160);
  CODE(SEXO, 1);
  DATE(FECHA);
  DATE(F_NACE);
  CODE(DOCTO_IDENT, 20);
  CODE(DATOSOL1, 2);
  SHORT(DATOSOL2);
  CODE(DIRECCION, 60);
  CODE(TELEFONO, 35);
  CODE(DATOSOL3, 15);
  CODE(DATOSOL4, 20);
  CODE(DATOPER04, 20);
  CODE(EMPLEADO, 20);
  CODE(DATOPER02, 20);
  CODE(DATOPER03, 20);
  CODE(DATOPER09, 20);
  CODE(DATOPER01, 20);
  CODE(DATOPER08, 20);
  CODE(DATOPER10, 20);
  CODE(DATOPER07, 20);
  CODE(DATOPER05, 20);
  CODE(DATOPER06, 20);
  // Holds 21 bytes open so that DATOPER11 to DATOPER13 keep their place in the record; without it
  // these three would move up.
  GAP(afterDatum6, 21);
  CODE(DATOPER11, 20);
  CODE(DATOPER12, 20);
  CODE(DATOPER13, 20);
  KEY(SOLLLAVE, DOCTO_IDENT);
};
extern thread_local SolTable SOL;

struct AxtTable : Table {
  using Table::Table;
  CODE(AUXILIO, 10);
  NAME(DESCRIPCION, 30);
  SHORT(COND_PER);
  CODE(CONCEPTO, 4);
  CODE(IND_VALOR, 1);
  REAL(VALOR);
  KEY(AXTLLAVE, AUXILIO);
};
extern thread_local AxtTable AXT;

/// The payroll concepts that a user group is not offered.
struct FsvTable : Table {
  using Table::Table;
  CODE(GRUPO, 4);
  CODE(CONCEPTO, 20);
  KEY(FSVLLAVE, GRUPO, CONCEPTO);
};
extern thread_local FsvTable FSV;

struct CprTable : Table {
  using Table::Table;
  CODE(TIPO_NOM, 4);
  CODE(CLASE_NOM, 4);
  CODE(ANO, 4);
  CODE(MES, 2);
  CODE(PERIODO, 2);
  DATE(FECHAPAGO);
  // Year, month and period are texts, so they compare as text: month 09 comes before 10, but an
  // unpadded 9 would come after it.
  KEY(CPRLLAVE, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO);
};
extern thread_local CprTable CPR;

struct ChqTable : Table {
  using Table::Table;
  LONG(CNSCHQ);
  CODE(TIPO_NOM, 4);
  CODE(CLASE_NOM, 4);
  CODE(ANO, 4);
  CODE(MES, 2);
  CODE(PERIODO, 2);
  CODE(EMPLEADO, 20);
  REAL(VALOR);
  CODE(BANCO, 4);
  CODE(SUCURSAL, 20);
  CODE(CTA_BCO, 20);
  CODE(N_CHEQUE, 8);
  CODE(CCOSTO, 20);
  KEY(CHQLLAVE, CNSCHQ);
  // The same five fields as the identity of CPR, in the same order, so one CPR row leads to its
  // rows here. EMPLEADO is not among them: narrowing to one employee takes a further condition.
  KEY(CHQLLAVE1, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO);
  KEY(CHQLLAVE2, N_CHEQUE);
};
extern thread_local ChqTable CHQ;

struct OidTable : Table {
  using Table::Table;
  CODE(OFICIO, 20);
  CODE(IND_DESCR, 4);
  KEY(OIDLLAVE, OFICIO, IND_DESCR);
};
extern thread_local OidTable OID;

struct PohaTable : Table {
  using Table::Table;
  CODE(CNSPOHA, 30);
  CODE(PROGRAMA, 20);
  KEY(POHALLAVE, CNSPOHA);
};
extern thread_local PohaTable POHA;

struct EohTable : Table {
  using Table::Table;
  CODE(CNSPOHA, 30);
  CODE(PROGRAMA, 20);
  CODE(CODIGO4, 4);
  CODE(DOCTO_IDENT, 20);
  GAP(afterDocument, 21);
  CODE(CODIGO20, 20);
  // EHCLLAVE2 lists these three fields in the same order, so a row here can be matched to
  // enrolments that carry the same CNSPOHA and PROGRAMA.
  KEY(EOHLLAVE, CNSPOHA, PROGRAMA, DOCTO_IDENT);
};
extern thread_local EohTable EOH;

/// Holds no rows: its buffer receives the result of a pass-through query such as a count.
struct WdumTable : Table {
  using Table::Table;
  CODE(VALOR, 255);
  KEY(WDUMLLAVE, VALOR);
};
extern thread_local WdumTable WDUM;

// Providers and reference tables.

struct RfmTable : Table {
  using Table::Table;
  CODE(PARENTESCO, 2);
  NAME(DESCRIPCION, 20);
  KEY(RFMLLAVE, PARENTESCO);
  KEY(RFMLLAVE1, DESCRIPCION);
};
extern thread_local RfmTable RFM;

/// Beneficiaries belong to the wider system, so nothing here may rewrite their kinship.
struct DeeTable : Table {
  using Table::Table;
  CODE(EMPLEADO, 20);
  NAME(APELLIDO, 160);
  NAME(NOMBRE, 160);
  CODE(SEXO, 1);
  CODE(DOCTO_IDENT, 20);
  DATE(F_NACE);
  CODE(PARENTESCO, 2);
  CODE(GRP_FML, 2);
  // EMPLEADO and GRP_FML are part of the identity, so one document can stand under two employees
  // as two rows; DEELLAVE2, by document alone, then finds both.
  KEY(DEELLAVE, EMPLEADO, GRP_FML, DOCTO_IDENT);
  KEY(DEELLAVE2, DOCTO_IDENT);
  PARENT(RFM, Pins, PARENTESCO);
};
extern thread_local DeeTable DEE;

struct EprTable : Table {
  using Table::Table;
  CODE(COMPANIA, 20);
  NAME(RAZON, 60);
  CODE(MUNICIPIO, 5);
  CODE(DPTO, 3);
  KEY(EPRLLAVE, COMPANIA);
  KEY(EPRLLAVE1, RAZON);
};
extern thread_local EprTable EPR;

struct EprxTable : Table {
  using Table::Table;
  CODE(EMPRESA, 20);
  CODE(NIT, 12);
  NAME(RAZON, 60);
  CODE(TELEFONO, 35);
  CODE(DPTO, 3);
  CODE(MUNICIPIO, 5);
  CODE(OTROTELEFONO, 35);
  CODE(EXTENSION, 20);
  KEY(EPRXLLAVE, EMPRESA);
  KEY(EPRXLLAVE1, RAZON);
};
extern thread_local EprxTable EPRX;

struct PfeTable : Table {
  using Table::Table;
  CODE(PROFESOR, 20);
  NAME(APELLIDOS, 160);
  NAME(NOMBRES, 160);
  CODE(E_MAIL, 40);
  CODE(DIRECCION, 60);
  CODE(TELEFONO, 35);
  KEY(PFELLAVE, PROFESOR);
  KEY(PFELLAVE1, APELLIDOS, NOMBRES);
};
extern thread_local PfeTable PFE;

struct IttTable : Table {
  using Table::Table;
  CODE(INSTITUCION, 20);
  NAME(NOMBRE, 254);
  CODE(CIUDAD, 5);
  KEY(ITTLLAVE, INSTITUCION);
  KEY(ITTLLAVE1, NOMBRE);
};
extern thread_local IttTable ITT;

struct AulTable : Table {
  using Table::Table;
  CODE(INSTITUCION, 20);
  CODE(AULA, 8);
  NAME(NONMAULA, 20);
  // Identifies the row because it is declared first, whatever the 1 in its name suggests. The
  // institution is part of it: room 101 of two institutions makes two rows.
  KEY(AULLLAVE1, INSTITUCION, AULA);
  PARENT(ITT, Owned, INSTITUCION);
};
extern thread_local AulTable AUL;

struct TetTable : Table {
  using Table::Table;
  CODE(ESTUDIO, 12);
  NAME(DESCRIPCION, 100);
  NAME(TITULO, 100);
  KEY(TETLLAVE, ESTUDIO);
  KEY(TETLLAVE1, DESCRIPCION);
};
extern thread_local TetTable TET;

struct MndTable : Table {
  using Table::Table;
  CODE(MONEDA, 3);
  NAME(DESCRIPCION, 20);
  KEY(MNDLLAVE, MONEDA);
  KEY(MNDLLAVE1, DESCRIPCION);
};
extern thread_local MndTable MND;
/// A second buffer on the same rows.
extern thread_local MndTable A_MND;

struct MndcTable : Table {
  using Table::Table;
  DATE(FECHA);
  CODE(ORIGEN, 3);
  REAL(TASA);
  CODE(DESTINO, 3);
  // The date stands before the destination, so the rates of one currency read day by day;
  // MNDCLLAVE1 is its first two fields and finds the rates of one day for whatever destination.
  KEY(MNDCLLAVE, ORIGEN, FECHA, DESTINO);
  KEY(MNDCLLAVE1, ORIGEN, FECHA);
  PARENT(MND, Owned, ORIGEN);
  // Written out because PARENT would name a second member toMND. Both relations look in the one
  // buffer MND; they differ in rule, since a rate is Owned by its origin and only Uses its
  // destination.
  Relation toDestination{this, MND, Relation::Rule::Uses, {DESTINO}};
};
extern thread_local MndcTable MNDC;

// The course catalogue.

struct HabtTable : Table {
  using Table::Table;
  CODE(TIPOCOMP, 20);
  NAME(DESCRIPCION, 100);
  REAL(PONDERADOR);
  KEY(HABTLLAVE, TIPOCOMP);
};
extern thread_local HabtTable HABT;

struct HabTable : Table {
  using Table::Table;
  CODE(HABILIDAD, 4);
  NAME(DESCRIPCION, 100);
  CODE(TIPOCOMP, 20);
  KEY(HABLLAVE, HABILIDAD);
  KEY(HABLLAVE2, DESCRIPCION);
  INDEX(HABTIPO, TIPOCOMP);  // The header sort "Tipo".
  PARENT(HABT, Uses, TIPOCOMP);
};
extern thread_local HabTable HAB;

struct CurTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  NAME(DESCRIPCION, 100);
  CODE(EDICION, 20);
  CODE(TPCURSO, 20);
  KEY(CURLLAVE, CURSO);
  KEY(CURLLAVE1, DESCRIPCION);
  // The header sorts of the course lists.
  INDEX(CUREDICION, EDICION);
  INDEX(CURTIPO, TPCURSO);
};
extern thread_local CurTable CUR;

struct ChaTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(HABILIDAD, 4);
  REAL(COBERTURA);
  KEY(CHALLAVE, CURSO, HABILIDAD);
  // The same two fields the other way round: CHALLAVE lists the skills of a course, this one the
  // courses that cover a skill.
  KEY(CHALLAVE1, HABILIDAD, CURSO);
  PARENT(CUR, Attached, CURSO);
  PARENT(HAB, Uses, HABILIDAD);
};
extern thread_local ChaTable CHA;

struct CurrTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(RECURSO, 20);
  NAME(DESCRIPCION, 100);
  LONG(CANTIDAD);
  KEY(CURRLLAVE, CURSO, RECURSO);
  PARENT(CUR, Owned, CURSO);
};
extern thread_local CurrTable CURR;

// Programmes and budgets.

struct PgcTable : Table {
  using Table::Table;
  CODE(PRESUPUESTO, 12);
  NAME(DESCRIPCION, 40);
  DATE(FECHAINI);
  DATE(FECHAFINAL);
  // VLR_PRSP, VLR_REAL, HRS_PRSP and HRS_REAL stand in PGC, PGH and PCR alike. No declaration ties
  // the three levels together, so a change in one does not by itself reach the others.
  REAL(VLR_PRSP);
  REAL(VLR_REAL);
  REAL(HRS_PRSP);
  REAL(HRS_REAL);
  CODE(APLICAR, 20);
  KEY(PGCLLAVE, PRESUPUESTO);
  KEY(PGCLLAVE2, DESCRIPCION);
  KEY(PGCLLAVE3, FECHAINI);
};
extern thread_local PgcTable PGC;

struct PghTable : Table {
  using Table::Table;
  CODE(PRESUPUESTO, 12);
  CODE(APLICADO, 20);
  REAL(VLR_PRSP);
  REAL(VLR_REAL);
  REAL(HRS_PRSP);
  REAL(HRS_REAL);
  KEY(PGHLLAVE, PRESUPUESTO, APLICADO);
  PARENT(PGC, Owned, PRESUPUESTO);
};
extern thread_local PghTable PGH;

struct PcrTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  DATE(FECHAINI);
  CODE(INSTITUCION, 20);
  CODE(AULA, 8);
  CODE(PROFESOR, 20);
  DATE(FECHAFINAL);
  REAL(VLRMATRICULA);
  REAL(VLR_PRSP);
  REAL(VLR_REAL);
  REAL(HRS_PRSP);
  REAL(HRS_REAL);
  CODE(PRESUPUESTO, 12);
  SHORT(REQ_HAB);
  CODE(ESTADO, 1);
  CODE(CATEGORIAAL, 20);
  CODE(CIUDAD, 5);
  DATE(FLIMITEINSCRIP);
  LONG(MAXPARTCPTES);
  SHORT(HORSDIA);
  NAME(OBSERVACION, 1000);
  CODE(PROGRAMA, 20);
  CODE(TPPROGRAMA, 1);
  CODE(DIRIGIDAA, 20);
  CODE(METODOSGTO, 20);
  CODE(CNSPOHA, 30);
  KEY(PCRLLAVE, CURSO, CNSPCR);
  KEY(PCRLLAVE1, CNSPCR);
  // The state is indexed in upper case and without trailing blanks, so a and A share one entry. A
  // database can use such an index only for a query that writes the same expression. The names sit
  // inside a string, where the compiler does not check them: rename ESTADO, CURSO or CNSPCR and
  // this text has to be changed by hand.
  FilterIndex byStateAndCourse{this, "PCRESTADO", "(upper(rtrim(ESTADO))), CURSO, CNSPCR"};
  // The same filter with the number first, for lists in the order of PCRLLAVE1; the index above
  // gives the order of PCRLLAVE.
  FilterIndex byStateAndNumber{this, "PCRESTADO1", "(upper(rtrim(ESTADO))), CNSPCR, CURSO"};
  PARENT(CUR, Uses, CURSO);
  PARENT(PGC, Uses, PRESUPUESTO);
  PARENT(ITT, Uses, INSTITUCION);
  PARENT(PFE, Uses, PROFESOR);
};
extern thread_local PcrTable PCR;

struct HcuTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  CODE(CNSHCU, 20);
  DATE(FECHAINI);
  LONG(HORAINI);
  LONG(HORAFIN);
  KEY(HCULLAVE, CURSO, CNSPCR, CNSHCU);
  /// A class falls within the days of its programme, whichever of the two is saved.
  Relation toPCR{this, PCR.PCRLLAVE, Relation::Rule::Owned, {CURSO, CNSPCR}, {},
      {.fields = {&FECHAINI},
          .refusal = [this] { return dayOutsideProgramme(); },
          .ofParent = {&PCR.FECHAINI, &PCR.FECHAFINAL}}};

  // Supplies the refusal of toPCR, which names three dates: FECHAINI of the class, and both dates
  // of the programme. With a class on 8 March, cutting a programme of 1 to 10 March down to end on
  // the 5th breaks the rule just as much as moving the class to the 12th.
  std::string dayOutsideProgramme() const;
};
extern thread_local HcuTable HCU;

struct PcrrTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  CODE(RECURSO, 20);
  NAME(DESCRIPCION, 100);
  LONG(CANTIDAD);
  CODE(INDMANUAL, 1);
  KEY(PCRRLLAVE, CURSO, CNSPCR, RECURSO);
  PARENT(PCR, Owned, CURSO, CNSPCR);
};
extern thread_local PcrrTable PCRR;

// Evaluation and selection catalogues.

struct IddTable : Table {
  using Table::Table;
  LONG(CNSIDD);
  CODE(IND_DESCR, 4);
  NAME(DESCRIPCION, 255);
  CODE(TIPO, 1);
  CODE(TIPOIND, 2);
  // Code and kind together identify a row, so one IND_DESCR may occur once under each TIPO; CNSIDD
  // is only a second way in.
  KEY(IDDLLAVE, IND_DESCR, TIPO);
  KEY(IDDLLAVE1, CNSIDD);
  INDEX(IDDTIPO, TIPO, IND_DESCR);  // Each list of indices keeps to one kind.

  // Overwrites whatever CNSIDD held before the insert, so a caller cannot choose the number of a
  // new row.
  void prepareInsert() override { CNSIDD = nextNumber(CNSIDD); }
  // Returns nothing, so a refusal has to leave as an exception. No table here declares a relation
  // to IDD, although OID has an IND_DESCR too, so the rules of relations do not cover these rows.
  void refuseWhileNamed(const Record& key) const override;
};
extern thread_local IddTable IDD;

struct CevoTable : Table {
  using Table::Table;
  CODE(ORDINAL, 20);
  NAME(DESCRIPCION, 60);
  CODE(CDGCIA, 20);
  CODE(TPEVALUADOR, 1);
  CODE(TPEVALUACION, 1);
  REAL(PONDERADOR);
  KEY(CEVOLLAVE, ORDINAL);
  KEY(CEVOLLAVE1, DESCRIPCION);
  // The selection lists keep to one kind of topic, in either order.
  INDEX(CEVOTIPO, TPEVALUACION, ORDINAL);
  INDEX(CEVOTIPO1, TPEVALUACION, DESCRIPCION);
};
extern thread_local CevoTable CEVO;

struct CevpTable : Table {
  using Table::Table;
  CODE(ORDINAL, 20);
  CODE(PREGUNTA, 20);
  NAME(DESCRIPCION, 1020);
  KEY(CEVPLLAVE, ORDINAL, PREGUNTA);
  PARENT(CEVO, Owned, ORDINAL);
};
extern thread_local CevpTable CEVP;

struct CevvTable : Table {
  using Table::Table;
  CODE(ORDINAL, 20);
  CODE(PREGUNTA, 20);
  CODE(COD_VALOR, 2);
  NAME(DESCRIPCION, 100);
  REAL(CEVVVALOR);
  // The chain CEVO, CEVP, CEVV adds one field to the key at each step: ORDINAL, then PREGUNTA,
  // then COD_VALOR. Each lower level is Owned by the one above, and its leading fields are the
  // parent's identity.
  KEY(CEVVLLAVE, ORDINAL, PREGUNTA, COD_VALOR);
  PARENT(CEVP, Owned, ORDINAL, PREGUNTA);
};
extern thread_local CevvTable CEVV;

struct HevqTable : Table {
  using Table::Table;
  CODE(CODPREGUNTA, 20);
  NAME(DESCRIPCION, 60);
  // A long text here; in CEVP, CEVV, EHCV and EOHV the same name is a code of 20 characters that
  // is part of the key.
  NAME(PREGUNTA, 2400);
  REAL(FACTOR);
  CODE(ESTADO, 1);
  DATE(FECHACREA);
  CODE(USUARIOCREA, 30);
  CODE(HABILIDAD, 4);
  KEY(HEVQLLAVE, CODPREGUNTA);
  KEY(HEVQLLAVE1, DESCRIPCION);
  PARENT(HAB, Uses, HABILIDAD);
};
extern thread_local HevqTable HEVQ;

// Participants, attendance and requests.

struct CurnTable : Table {
  using Table::Table;
  CODE(CNSCURN, 20);
  CODE(CURSO, 20);
  CODE(DOCTO_IDENT, 20);
  DATE(FECHASOL);
  CODE(HABILIDAD, 4);
  // Switches the PERSON relations below. Since categoryOf gives one value, one of the three
  // applies to a row: Empleados looks in EMP, Solicitantes in SOL and anything else, a misspelling
  // included, in DEE.
  CODE(CATEGORIAAL, 20);
  NAME(OBSERVACION, 1000);
  CODE(GRP_FML, 2);
  CODE(EMPLEADO, 20);
  CODE(CNSPCR, 20);
  SHORT(REQ_HAB);
  KEY(CURNLLAVE, CNSCURN);
  // CNSCURN closes the key so that repeated requests of one person for one course stay distinct;
  // CURNLLAVE2 starts from the course instead.
  KEY(CURNLLAVE1, DOCTO_IDENT, CURSO, CNSCURN);
  KEY(CURNLLAVE2, CURSO, DOCTO_IDENT);
  PARENT(CUR, Uses, CURSO);
  PARENT(HAB, Uses, HABILIDAD);
  PERSON(EMP, Employee, EMPLLAVE7, DOCTO_IDENT);
  PERSON(SOL, Applicant, SOLLLAVE, DOCTO_IDENT);
  // A beneficiary takes three fields where the other two categories take the document alone, since
  // DEELLAVE needs all three to identify a row. EMPLEADO and GRP_FML therefore have to be filled
  // for this category.
  PERSON(DEE, Beneficiary, DEELLAVE, EMPLEADO, GRP_FML, DOCTO_IDENT);
};
extern thread_local CurnTable CURN;

struct EhcTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  CODE(DOCTO_IDENT, 20);
  CODE(HABILIDAD, 4);
  REAL(CALIFICACION);
  DATE(FECHAREAL);
  REAL(DURACION);
  CODE(ESTADO, 1);
  CODE(INSTITUCION, 20);
  CODE(AULA, 8);
  REAL(VLR_TOTAL);
  REAL(VLR_AUX);
  CODE(TP_VLRAUX, 10);
  CODE(AUXILIO, 2);
  CODE(CATEGORIAAL, 20);
  CODE(GRP_FML, 2);
  CODE(EMPLEADO, 20);
  CODE(TIPOMATRICULA, 20);
  CODE(CNSCURN, 20);
  GAP(afterRequest, 21);
  CODE(DATO_PER01, 4);
  CODE(DATO_PER02, 4);
  CODE(DATO_PER03, 20);
  CODE(DATO_PER04, 20);
  CODE(DATO_PER05, 20);
  CODE(DATO_PER06, 20);
  CODE(DATO_PER07, 20);
  CODE(DATO_PER08, 20);
  CODE(DATO_PER09, 20);
  CODE(DATO_PER10, 20);
  CODE(DATO_PER11, 20);
  CODE(DATO_PER12, 20);
  CODE(DATO_PER13, 20);
  CODE(DATO_PER14, 20);
  CODE(DATO_PER15, 20);
  NAME(APELLIDO, 160);
  NAME(NOMBRE, 160);
  GAP(afterName, 21);
  CODE(PROFESOR, 20);
  CODE(EDICION, 20);
  CODE(DATO_PER16, 20);
  CODE(PROGRAMA, 20);
  CODE(TPPROGRAMA, 1);
  CODE(CNSPOHA, 30);
  // One enrolment for each person in a programme. EHCU and EHCV begin their keys with the same
  // three fields, which is how attendance and answers find it.
  KEY(EHCLLAVE, CURSO, CNSPCR, DOCTO_IDENT);
  KEY(EHCLLAVE1, DOCTO_IDENT, CURSO);
  KEY(EHCLLAVE2, CNSPOHA, PROGRAMA, DOCTO_IDENT);
  PARENT(CUR, Uses, CURSO);
  /// An enrolment without a programme names none: its "M" number stands in its place.
  Relation toPCR{this, PCR.PCRLLAVE, Relation::Rule::Uses, {CURSO, CNSPCR},
      [this] { return !withoutProgramme(); }};
  PARENT(HAB, Uses, HABILIDAD);
  PARENT(ITT, Uses, INSTITUCION);
  PARENT(PFE, Uses, PROFESOR);
  /// The request that the enrolment answers. It may go, and the enrolment stays.
  Relation toCURN{this, CURN.CURNLLAVE, Relation::Rule::Names, {CNSCURN}};
  PERSON(EMP, Employee, EMPLLAVE7, DOCTO_IDENT);
  PERSON(SOL, Applicant, SOLLLAVE, DOCTO_IDENT);
  PERSON(DEE, Beneficiary, DEELLAVE, EMPLEADO, GRP_FML, DOCTO_IDENT);

  // Decides whether toPCR applies at all: when it is true, CNSPCR holds an "M" number that no row
  // of PCR has to match.
  bool withoutProgramme() const;

  /// Attendance and answers belong to one person in one programme. An enrolment without a
  /// programme gets a new "M" number at every save, and keeps them.
  bool staysItself(const Record& fromKey, const Record& toKey) const override;
};
extern thread_local EhcTable EHC;

struct EhcuTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  CODE(DOCTO_IDENT, 20);
  CODE(CNSHCU, 20);
  DATE(FECHAINI);
  CODE(ASISTIO, 1);
  KEY(EHCULLAVE, CURSO, CNSPCR, DOCTO_IDENT, CNSHCU);
  /// Marks kept when their participant or their class went still go with the programme.
  PARENT(PCR, Attached, CURSO, CNSPCR);
  PARENT(EHC, Outlives, CURSO, CNSPCR, DOCTO_IDENT);
  /// A row is on its class's day. Its generator, and the class's own moves, keep it there.
  Relation toHCU{this, HCU.HCULLAVE, Relation::Rule::Names, {CURSO, CNSPCR, CNSHCU}, {},
      {.fields = {&FECHAINI}, .refusal = [this] { return dayUnlikeItsClass(); }, .ofParent = {}}};

  // Supplies the refusal of toHCU. Only FECHAINI of the row is listed and ofParent is empty, so
  // saving the class does not ask it: move a class from 3 to 4 May and its rows have to be moved
  // along.
  std::string dayUnlikeItsClass() const;
};
extern thread_local EhcuTable EHCU;

struct EhcvTable : Table {
  using Table::Table;
  CODE(CURSO, 20);
  CODE(CNSPCR, 20);
  CODE(DOCTO_IDENT, 20);
  CODE(ORDINAL, 20);
  CODE(PREGUNTA, 20);
  CODE(TPEVALUADOR, 1);
  NAME(RESPUESTA, 254);
  CODE(PROGRAMA, 20);
  // PROGRAMA comes last, so the same question can be answered once for each PROGRAMA within one
  // enrolment.
  KEY(EHCVLLAVE, CURSO, CNSPCR, DOCTO_IDENT, ORDINAL, PREGUNTA, PROGRAMA);
  PARENT(EHC, Outlives, CURSO, CNSPCR, DOCTO_IDENT);
  PARENT(CEVP, Uses, ORDINAL, PREGUNTA);
  PARENT(CEVO, Uses, ORDINAL);
};
extern thread_local EhcvTable EHCV;

struct EohvTable : Table {
  using Table::Table;
  CODE(CNSPOHA, 30);
  CODE(CNSEOHV, 30);
  CODE(PROGRAMA, 20);
  CODE(CODIGO20, 20);
  CODE(CODIGO4, 4);
  CODE(DOCTO_IDENT, 20);
  CODE(ORDINAL, 20);
  CODE(PREGUNTA, 20);
  CODE(TPEVALUADOR, 1);
  KEY(EOHVLLAVE, CNSPOHA, PROGRAMA, DOCTO_IDENT, ORDINAL, PREGUNTA);
  // Written out because KEY has no place for the unique flag. A CNSEOHV may occur only once, in
  // addition to the five-field identity above.
  Key EOHVLLAVE1{this, "EOHVLLAVE1", {CNSEOHV}, /*unique=*/true};
  PARENT(CEVP, Uses, ORDINAL, PREGUNTA);
  PARENT(CEVO, Uses, ORDINAL);
};
extern thread_local EohvTable EOHV;

struct EhaTable : Table {
  using Table::Table;
  CODE(DOCTO_IDENT, 20);
  CODE(HABILIDAD, 4);
  REAL(REQUERIDA);
  REAL(CUBIERTA);
  CODE(EMPLEADO, 20);
  KEY(EHALLAVE, DOCTO_IDENT, HABILIDAD);
  PARENT(HAB, Uses, HABILIDAD);
  Relation toEMP{this, EMP.EMPLLAVE7, Relation::Rule::Names, {DOCTO_IDENT}};
};
extern thread_local EhaTable EHA;

struct EsrTable : Table {
  using Table::Table;
  CODE(DOCTO_IDENT, 20);
  CODE(ESTUDIO, 12);
  CODE(INSTITUCION, 20);
  LONG(INICIO);
  LONG(FINAL);
  CODE(TJE_PROF, 16);
  DATE(FCH_TJE);
  SHORT(IND_PROF);
  CODE(DOCTO_SC, 255);
  NAME(MERITOS, 254);
  NAME(FINANCIACION, 254);
  CODE(CERTIFICADOS, 1);
  REAL(PUNTAJE);
  CODE(EVALUACMTO, 1);
  NAME(TITULO_OBTENIDO, 100);
  // A person has one row for each ESTUDIO, so the same ESTUDIO at two institutions cannot give two
  // rows.
  KEY(ESRLLAVE, DOCTO_IDENT, ESTUDIO);
  PARENT(TET, Uses, ESTUDIO);
  PARENT(ITT, Uses, INSTITUCION);
  Relation toEMP{this, EMP.EMPLLAVE7, Relation::Rule::Names, {DOCTO_IDENT}};
};
extern thread_local EsrTable ESR;

struct EsrcTable : Table {
  using Table::Table;
  CODE(DOCTO_IDENT, 20);
  CODE(ESTUDIO, 12);
  CODE(CODIGO, 20);
  NAME(DESCRIPCION, 254);
  CODE(NIVEL, 2);
  NAME(OBSERVACION, 254);
  KEY(ESRCLLAVE, DOCTO_IDENT, ESTUDIO, CODIGO);
  PARENT(ESR, Owned, DOCTO_IDENT, ESTUDIO);
};
extern thread_local EsrcTable ESRC;

// The tables of the security library.

struct KvxusrTable : Table {
  using Table::Table;
  CODE(USUARIO, 63);
  CODE(GRUPO, 4);
  CODE(COMPANIA, 20);
  KEY(KVXUSRLLAVE, USUARIO);
};
extern thread_local KvxusrTable KVXUSR;

/// What a group may do in a window. The procedure "*" stands for every window without a row.
struct KvxproTable : Table {
  using Table::Table;
  CODE(APLICACION, 12);
  CODE(PROCESO, 25);
  CODE(GRUPO, 4);
  BYTE(ACCESO);
  BYTE(A_ADI);
  BYTE(A_MOD);
  BYTE(A_BOR);
  BYTE(A_VERONLY);
  // For a group in a window, the row with the window's own PROCESO counts; where there is none,
  // the row with "*" for the same application and group speaks for it.
  KEY(KVXPROLLAVE, APLICACION, PROCESO, GRUPO);
};
extern thread_local KvxproTable KVXPRO;

struct KvxctlTable : Table {
  using Table::Table;
  CODE(APLICACION, 12);
  CODE(PROCESO, 25);
  CODE(NOMBRECONTROL, 41);
  CODE(GRUPO, 4);
  CODE(SCCNOEJEC, 1);
  CODE(SCCVER, 1);
  KEY(KVXCTLLLAVE, APLICACION, PROCESO, NOMBRECONTROL, GRUPO);
};
extern thread_local KvxctlTable KVXCTL;

/// A table's audit tag, and whether its fields have rights, have them by group, or are all barred.
struct KvxarcTable : Table {
  using Table::Table;
  CODE(ARCHIVO, 41);
  CODE(ETIQUETA, 18);
  BYTE(SFLSEGC);
  BYTE(SFLSEGU);
  BYTE(SFLSEGT);
  KEY(KVXARCLLAVE, ARCHIVO);
};
extern thread_local KvxarcTable KVXARC;

struct KvxcmpTable : Table {
  using Table::Table;
  CODE(ARCHIVO, 41);
  CODE(NOMBRECAMPO, 41);
  CODE(GRUPO, 4);
  CODE(SFCPROMPT, 20);
  BYTE(SFCNC);
  BYTE(SFCNR);
  BYTE(SFCSR);
  BYTE(SFCNV);
  BYTE(SFCNM);
  KEY(KVXCMPLLAVE, ARCHIVO, NOMBRECAMPO, GRUPO);
};
extern thread_local KvxcmpTable KVXCMP;

struct KvxlogTable : Table {
  using Table::Table;
  // Spelled out because no macro offers Serial. Unlike IDD.CNSIDD, no prepareInsert fills it.
  Whole CNSLOG{this, "CNSLOG", Field::Type::Serial};
  CODE(ETIQUETA, 18);
  CODE(ARCHIVO, 41);
  Field IMAGEN{this, "IMAGEN", Field::Type::Blob};
  BYTE(ACCION);
  CODE(USUARIO, 63);
  DATE(FECHA);
  LONG(HORA);
  KEY(KVXLOGLLAVE, CNSLOG);
};
extern thread_local KvxlogTable KVXLOG;

/// The calling thread's tables, parents before their children.
std::vector<Table*> allTables();

}  // namespace tq

#undef CODE
#undef NAME
#undef BYTE
#undef SHORT
#undef LONG
#undef DATE
#undef REAL
#undef GAP
#undef KEY
#undef INDEX
#undef PARENT
#undef PERSON
