/*
 * Builds the exception that database operations throw: a fault chooses the Spanish sentence for
 * what(), while the detail is kept separately for callers. An error told by a driver is marked,
 * since its detail is not in the program's own words.
 */
#include "platform/sql/error.h"

#include "platform/runtime/date.h"

namespace tq::sql {
namespace {

// The detail enters the sentence only for MissingReference, MissingKeyPart, Disagrees, NeverStored
// and InUse; for InUse, "X" gives "El registro está en uso en: X.". With other faults it can be
// read from Error::detail alone, so a text given with Unreachable does not show in what().
std::string explain(Fault fault, const std::string& detail) {
  switch (fault) {
    case Fault::DuplicateKey:
      return "Ya existe un registro con esa clave.";
    case Fault::MissingParent:
      return "El registro del que este depende ya no existe.";
    case Fault::MissingReference:
      return "El registro del que este depende ya no existe: " + detail + ".";
    case Fault::MissingKeyPart:
      return "Falta un dato obligatorio: el registro de " + detail + " del que este depende.";
    case Fault::Disagrees:
      return detail + ".";
    case Fault::NeverStored:
      return "Este registro no existe: " + detail + ".";
    case Fault::InUse:
      return "El registro está en uso en: " + detail + ".";
    case Fault::ChangedElsewhere:
      return "Otra estación de trabajo cambió este registro. Ábralo de nuevo para ver los cambios.";
    case Fault::RemovedElsewhere:
      return "Otra estación de trabajo borró este registro o cambió su clave.";
    case Fault::Locked:
      return "La base de datos está ocupada por otro usuario. Inténtelo de nuevo.";
    case Fault::ReadOnly:
      return "La base de datos es de solo lectura.";
    case Fault::Denied:
      return "La base de datos no le da permiso para esta operación.";
    case Fault::Full:
      return "No queda espacio en el disco de la base de datos.";
    case Fault::Corrupt:
      return "La base de datos está dañada o el archivo no es una base de datos.";
    case Fault::Unreachable:
      return "No se puede acceder a la base de datos.";
    case Fault::UnknownSchema:
      return "La base de datos no tiene el esquema de esta versión del programa.";
    case Fault::OutcomeUnknown:
      return "Se perdió la conexión con la base de datos mientras se guardaba, y no se sabe si "
             "el cambio quedó guardado. Compruébelo antes de repetirlo.";
    case Fault::DateOutOfRange:
      return unusableDateText();
    // Leaves the switch for the general sentence below, which also serves a value that matches no
    // case.
    case Fault::Refused:
      break;
  }
  return "La base de datos rechazó la operación.";
}

}  // namespace

// The base class is initialised before the members, so explain() reads the details before they are
// moved away.
Error::Error(Fault reason, std::string details)
    : std::runtime_error(explain(reason, details)), fault(reason), detail(std::move(details)) {}

Error Error::ofDriver(Fault reason, std::string text) {
  Error error(reason, std::move(text));
  error.fromDriver = true;
  return error;
}

}  // namespace tq::sql
