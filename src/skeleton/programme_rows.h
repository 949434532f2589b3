// The statements that reach a programme's rows in a table that hangs off it.
#pragma once

#include "platform/dv55/tables.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/set_work.h"

namespace tq {

/// The condition met by the table's rows for this course and the programme number in PCR.
inline std::string ofProgramme(const Table& table, std::string_view course = PCR.CURSO) {
  return " " + table.label() + ".CURSO = " + FNSQLFMT(course) + " AND  " + table.label() +
         ".CNSPCR = " + FNSQLFMT(PCR.CNSPCR);
}

/// The generators take the programme's course from CUR and its days from PCR: they work only where
/// the two name one programme, lest one programme get the days and rows of another.
inline bool courseIsTheProgrammes() { return CUR.CURSO.text() == PCR.CURSO.text(); }

inline bool programmeIsDated() { return !PCR.FECHAINI.blank() && !PCR.FECHAFINAL.blank(); }

/// The first and the last day both count. 0 or less if the last is blank or comes first.
inline int daysOfProgramme() { return PCR.FECHAFINAL - PCR.FECHAINI + 1; }

}  // namespace tq
