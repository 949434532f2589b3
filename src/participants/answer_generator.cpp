// Prepares an evaluation: one unanswered row for each participant and question that lacks it.

#include <unordered_set>

#include "platform/dv55/tables.h"
#include "platform/runtime/display.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/set_work.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

struct Question {
  std::string topic;
  std::string code;
  std::string evaluator;
};
using Questions = std::vector<Question>;

/// Nobody else writes during the transaction, so they are read once for all participants.
Questions questionsOf(const std::string& type) {
  Questions questions;
  CEVP.passThrough(
      "SELECT * FROM CEVP,CEVO  WHERE  CEVP.ORDINAL = CEVO.ORDINAL  AND CEVO.TPEVALUACION = " +
      FNSQLFMT(type));
  while (CEVP.next()) {
    CEVO.CEVOLLAVE.read(CEVP.ORDINAL);
    questions.push_back({CEVP.ORDINAL.text(), CEVP.PREGUNTA.text(), CEVO.TPEVALUADOR.text()});
  }
  return questions;
}

/// The answers that are there already, each by the values that identify it, read in one go: the
/// write lock is held meanwhile, so there is no round trip for each answer.
class Present {
 public:
  Present(Table& answers, const std::string& query, std::vector<const Field*> identity)
      : identity_(std::move(identity)) {
    answers.passThrough(query);
    while (answers.next()) keys_.insert(key());
  }

  bool has() const { return keys_.contains(key()); }

 private:
  /// Of the values that the identifying fields hold now.
  std::string key() const {
    std::string key;
    for (const Field* field : identity_) key.append(textOf(field->value())).push_back('\x1F');
    return key;
  }

  std::vector<const Field*> identity_;
  std::unordered_set<std::string> keys_;
};

// Course answers, of the enrolment in EHC.

void newCourseAnswer(const Question& question) {
  EHCV.clear();
  EHCV.CURSO = EHC.CURSO;
  EHCV.CNSPCR = EHC.CNSPCR;
  EHCV.PROGRAMA = EHC.PROGRAMA;
  EHCV.DOCTO_IDENT = EHC.DOCTO_IDENT;
  EHCV.ORDINAL = question.topic;
  EHCV.PREGUNTA = question.code;
  EHCV.TPEVALUADOR = question.evaluator;
  EHCV.RESPUESTA = "N";
}

void addCourseAnswers(const Questions& questions, bool wholePlan) {
  const std::string ofEnrolment =
      " EHCV.CURSO = EHC.CURSO AND  EHCV.CNSPCR = EHC.CNSPCR AND  EHCV.PROGRAMA = EHC.PROGRAMA"
      " AND  EHCV.DOCTO_IDENT = EHC.DOCTO_IDENT";
  const std::string ofPlan = " EHC.CNSPOHA = " + FNSQLFMT(POHA.CNSPOHA) +
                             " AND  EHC.PROGRAMA = " + FNSQLFMT(POHA.PROGRAMA);
  const Present present(EHCV,
      wholePlan ? "SELECT EHCV.* FROM EHCV, EHC  WHERE " + ofPlan + " AND " + ofEnrolment
                : "SELECT * FROM EHCV  WHERE  EHCV.CURSO = " + FNSQLFMT(EHC.CURSO) +
                      " AND  EHCV.CNSPCR = " + FNSQLFMT(EHC.CNSPCR) +
                      " AND  EHCV.PROGRAMA = " + FNSQLFMT(EHC.PROGRAMA) +
                      " AND  EHCV.DOCTO_IDENT = " + FNSQLFMT(EHC.DOCTO_IDENT),
      {&EHCV.CURSO, &EHCV.CNSPCR, &EHCV.PROGRAMA, &EHCV.DOCTO_IDENT, &EHCV.ORDINAL,
          &EHCV.PREGUNTA});
  const auto addForParticipant = [&] {
    std::vector<Record> missing;
    for (const Question& question : questions) {
      newCourseAnswer(question);
      if (!present.has()) missing.push_back(EHCV.record());
    }
    EHCV.add(missing);
  };
  if (!wholePlan) return addForParticipant();
  EHC.passThrough("SELECT * FROM EHC  WHERE " + ofPlan + "  ORDER BY EHC.DOCTO_IDENT");
  while (EHC.next()) addForParticipant();
}

// Programme answers, of the participant in EOH.

/// Today's day number followed by the time of day, or by the next value that no row has.
class RowNumbers {
 public:
  RowNumbers() {
    // A refused insert would spoil the transaction, so a clash is avoided instead of retried.
    WDUM.passThrough("SELECT CNSEOHV FROM EOHV WHERE CNSEOHV > " +
                     FNSQLFMT(std::to_string(moment_.day)) + " AND CNSEOHV < " +
                     FNSQLFMT(std::to_string(moment_.day + 1)));
    while (WDUM.next()) taken_.insert(WDUM.VALOR.text());
  }

  std::string next() {
    std::string number;
    do {
      number = std::to_string(moment_.day) + std::to_string(moment_.time++);
    } while (taken_.contains(number));
    return number;
  }

 private:
  Moment moment_ = now();
  std::unordered_set<std::string> taken_;
};

/// All but its row number, which only an answer that is added takes.
void newProgrammeAnswer(const Question& question) {
  EOHV.clear();
  EOHV.CNSPOHA = EOH.CNSPOHA;
  EOHV.PROGRAMA = EOH.PROGRAMA;
  EOHV.CODIGO20 = EOH.CODIGO20;
  EOHV.CODIGO4 = EOH.CODIGO4;
  EOHV.DOCTO_IDENT = EOH.DOCTO_IDENT;
  EOHV.ORDINAL = question.topic;
  EOHV.PREGUNTA = question.code;
  EOHV.TPEVALUADOR = question.evaluator;
}

void addProgrammeAnswers(const Questions& questions, bool wholePlan) {
  // The plan of the existing answers is the one in POHA; a new answer takes it from EOH.
  const std::string ofPlan = "EOHV.CNSPOHA  = " + FNSQLFMT(POHA.CNSPOHA) +
                             " AND  EOHV.PROGRAMA = " + FNSQLFMT(POHA.PROGRAMA);
  const Present present(EOHV,
      "SELECT * FROM EOHV  WHERE  " + ofPlan +
          (wholePlan ? "" : " AND  EOHV.DOCTO_IDENT = " + FNSQLFMT(EOH.DOCTO_IDENT)),
      {&EOHV.DOCTO_IDENT, &EOHV.ORDINAL, &EOHV.PREGUNTA});
  RowNumbers numbers;
  const auto addForParticipant = [&] {
    std::vector<Record> missing;
    for (const Question& question : questions) {
      newProgrammeAnswer(question);
      if (present.has()) continue;
      EOHV.CNSEOHV = numbers.next();
      missing.push_back(EOHV.record());
    }
    EOHV.add(missing);
  };
  if (!wholePlan) return addForParticipant();
  EOH.passThrough("SELECT * FROM EOH  WHERE  EOH.CNSPOHA = " + FNSQLFMT(POHA.CNSPOHA) +
                  " AND  EOH.PROGRAMA = " + FNSQLFMT(POHA.PROGRAMA) + " ORDER BY EOH.DOCTO_IDENT");
  while (EOH.next()) addForParticipant();
}

/// Whether the row that the answers hang from is there: the plan, or the one enrolment or
/// participant of a plan. A host may leave it clear, or another workstation delete it after the
/// host has read it.
bool ownerIsThere(bool ofProgrammes, bool wholePlan) {
  const Table& owner = wholePlan      ? static_cast<const Table&>(POHA)
                       : ofProgrammes ? static_cast<const Table&>(EOH)
                                      : EHC;
  return isThere(owner.uniqueKey(), valuesOf(owner.uniqueKey().components()));
}

/// All of them or none. False if no topic of the type has a question.
bool addAnswers(const std::string& type, bool wholePlan) {
  sql::Transaction transaction;
  const Questions questions = questionsOf(type);
  if (questions.empty()) return false;
  const bool ofProgrammes = type == "P";
  if (ownerIsThere(ofProgrammes, wholePlan)) {
    (ofProgrammes ? addProgrammeAnswers : addCourseAnswers)(questions, wholePlan);
  }
  transaction.commit();
  return true;
}

void reportFailure(const sql::Error& error) {
  if (error.statement.empty()) return stop(stopText(error));
  currentDisplay().copyToClipboard(error.statement);
  stop(stopText(error) + " " + error.statement);
}

}  // namespace

void O_CREAEOHVEHCV(std::string_view type, std::string_view scope) {
  try {
    if (addAnswers(upper(clip(type)), sameWord(scope, "G"))) return;
    message("No Existen Topicos de Evaluacion para Programas", "Atencion", Icon::Question);
  } catch (const sql::Error& error) {
    reportFailure(error);
  }
}
