#include "skeleton/persons.h"

#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"

namespace tq {

Category categoryOf(std::string_view text) {
  if (sameWord(text, "Solicitantes")) return Category::Applicant;
  return sameWord(text, "Empleados") ? Category::Employee : Category::Beneficiary;
}

bool readPerson(const PersonFields& person) {
  const Category category = categoryOf(person.category);
  if (category == Category::Applicant) return SOL.SOLLLAVE.read(person.document);
  if (category == Category::Employee) return EMP.EMPLLAVE7.read(person.document);
  return DEE.DEELLAVE.read(person.employee, person.familyGroup, person.document);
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
