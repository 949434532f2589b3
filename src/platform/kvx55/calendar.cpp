/*
 * Shows a window with a calendar whose control publishes the marked day and takes edits back into
 * the same local variable. The button "Hoy" changes that variable without closing the window. The
 * result is read only once run() has returned.
 */
#include "platform/kvx55/calendar.h"

#include "platform/classes/window.h"
#include "platform/kvx55/help.h"

namespace tq {

Day O_CALENDAR(Day date) {
  Window window({.id = "KVX55:Calendario", .caption = "Calendario"});
  Whole marked("LOC:FECHA", Field::Type::Date);
  // Zero stands for no date, so the calendar then opens on today; cancelling still gives back 0,
  // not today.
  marked = date != 0 ? date : today();

  const Control month(Kind::Calendar, "?Calendar");
  month.node().publish = [&](ControlState& state) { state.value = sqlDate(marked); };
  month.node().takeInput = [&](const Input& input) {
    if (input.type != Input::Type::Edit) return false;
    // The screen lets through only a day that the calendar can show.
    marked = fromSqlDate(input.text);
    return true;
  };

  const Control accept = button("?OK", "&Aceptar", "Aceptar.ICO");
  accept.onPress([&] { window.close(Response::Completed); });
  window.layout({month.status("Flechas: día. Re Pág y Av Pág: mes.")});
  window.helpButton.onPress([&window] { showHelp(window.identity()); });
  window.footer({button("?Today", "&Hoy").onPress([&] { marked = today(); }), accept,
                    window.closeButton.named("?Cancel").text("&Cancelar").icon("cancelar.ico"),
                    window.helpButton},
      accept);
  return window.run() == Response::Completed ? static_cast<Day>(marked) : date;
}

}  // namespace tq
