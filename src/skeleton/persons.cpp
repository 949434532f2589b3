/*
 * Finds the person whom an enrolment or a request names and builds the name to show. The category
 * decides which of three tables is read, and that table's buffer carries the row from readPerson
 * to personName, so a call replaces what the buffer held.
 */
#include "skeleton/persons.h"

#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"

namespace tq {

bool readPerson(const PersonFields& person) {
  // Some people are on file without a document; a row that has none does not name them.
  const auto read = [&](const Key& key, const auto&... codes) {
    if (!person.document.blank()) return key.read(codes...);
    key.table().clear();
    return false;
  };
  const Category category = categoryOf(person.category);
  if (category == Category::Applicant) return read(SOL.SOLLLAVE, person.document);
  if (category == Category::Employee) return read(EMP.EMPLLAVE7, person.document);
  // Any category other than these two is looked up as a beneficiary, by employee and family group
  // too.
  return read(DEE.DEELLAVE, person.employee, person.familyGroup, person.document);
}

std::string personName(const PersonFields& person) {
  readPerson(person);
  const Category category = categoryOf(person.category);
  if (category == Category::Applicant) return joinedName(SOL.APELLIDO, SOL.NOMBRE);
  if (category == Category::Employee) return joinedName(EMP.APELLIDO, EMP.NOMBRE);
  return joinedName(DEE.APELLIDO, DEE.NOMBRE);
}

std::string joinedName(std::string_view first, std::string_view second) {
  return clip(first) + " " + clip(second);
}

}  // namespace tq
