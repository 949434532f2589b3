// The people who take courses: employees, applicants and employees' beneficiaries.
#pragma once

#include <string>

#include "platform/dv55/tables.h"

namespace tq {

/// The four fields by which an enrolment or a request names its person.
struct PersonFields {
  Text& category;
  Text& document;
  Text& employee;
  Text& familyGroup;
};

template <class Row>
PersonFields personOf(Row& table) {
  return {table.CATEGORIAAL, table.DOCTO_IDENT, table.EMPLEADO, table.GRP_FML};
}

/// Reads the person into SOL, EMP or DEE, which a miss leaves clear.
bool readPerson(const PersonFields& person);

/// Reads the person and gives surnames and given names; blank if there is no such person.
std::string personName(const PersonFields& person);

/// Two parts of a name with one blank between them.
std::string joinedName(std::string_view first, std::string_view second);

}  // namespace tq
