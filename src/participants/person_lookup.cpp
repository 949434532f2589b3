#include "participants/person_lookup.h"

#include "platform/dv55/tables.h"
#include "platform/runtime/message.h"
#include "platform/tqco2/tqco2.h"
#include "tqco4/participants.h"

namespace tq {
namespace {

void identify(const PersonFields& person, std::string_view document, std::string_view employee,
    std::string_view familyGroup = {}) {
  person.document = document;
  person.employee = employee;
  person.familyGroup = familyGroup;
}

}  // namespace

PersonSource personsLike(const PersonFields& person) {
  const Category category = categoryOf(person.category);
  if (category == Category::Applicant) {
    return {SOL.SOLLLAVE, TQCO4::SLCSOL, {person.document.value()},
        [person] { identify(person, SOL.DOCTO_IDENT, SOL.EMPLEADO); }};
  }
  if (category == Category::Employee) {
    return {EMP.EMPLLAVE7, CO2::SLCEMP, {person.document.value()},
        [person] { identify(person, EMP.DOCTO_IDENT, EMP.EMPLEADO); }};
  }
  return {DEE.DEELLAVE, TQCO4::SLCDEE,
      valuesOf(fieldsOf({person.employee, person.familyGroup, person.document})),
      [person] { identify(person, DEE.DOCTO_IDENT, DEE.EMPLEADO, DEE.GRP_FML); }};
}

PersonLookup::PersonLookup(
    FormWindow& form, const PersonFields& person, const std::string& buttonName, Sources sources)
    : form_(form),
      person_(person),
      entry_(form[person.document]),
      sources_(std::move(sources)),
      followed_(form, person.document) {
  entry_.check([this] { return check(); });
  form[buttonName].serves(entry_).onPress([this] {
    if (choose()) entry_.settle();
  });
  form.onOpen([this] { accepted_ = identity(); });
  form.beforeSave([this] { return settled() || form_.enter(entry_, person_.document.value()); });
}

PersonLookup::Identity PersonLookup::identity() const {
  // A failed save puts the record back as it was typed, and the person found for it with it.
  return {&sources_(person_).key, categoryOf(person_.category), person_.document.text(),
      person_.employee.text(), person_.familyGroup.text()};
}

PersonSource PersonLookup::primedSource() const {
  PersonSource source = sources_(person_);
  source.key.table().clear();
  for (std::size_t index = 0; index < source.wanted.size(); ++index) {
    source.key.components()[index]->set(source.wanted[index]);
  }
  return source;
}

bool PersonLookup::check() {
  followed_.giveBackIfAsRead();
  const bool blank = person_.document.blank();
  if (blank && !entry_.isRequired()) return take([this] { identify(person_, {}, {}); }, false);
  // A blank document names nobody, not even someone on file without one: a required one is chosen.
  const PersonSource source = primedSource();
  if (!blank && source.key.fetch()) return take(source.take, false);
  if (entry_.isAvailable()) return choose();
  // The list would let the user replace a document that the rights protect.
  message("El documento no corresponde a lo elegido, y usted no puede cambiarlo.", "Atencion",
      Icon::Exclamation);
  return false;
}

bool PersonLookup::choose() {
  const PersonSource source = primedSource();
  return form_.select(source.list) && take(source.take, true);
}

bool PersonLookup::take(const std::function<void()>& person, bool chosen) {
  followed_.follow(
      [&] {
        person();
        accepted_ = identity();
        if (then_) then_();
      },
      chosen);
  accepted_ = identity();  // What was given back may be the person as read.
  return true;
}

}  // namespace tq
