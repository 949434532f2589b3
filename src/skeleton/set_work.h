// For work on many rows at once: the generators and the deletion of a programme.
#pragma once

#include <functional>
#include <string>

#include "platform/sql/error.h"

namespace tq {

/// The error's text, the table's label between blanks, and the driver's text.
std::string stopText(const sql::Error& error);

/// Runs `work`. If the database fails, shows the stop message and answers false.
bool orStop(const std::function<void()>& work);

/// The same in one transaction: after a failure every row is as it was. `work` must ask nothing.
bool allOrStop(const std::function<void()>& work);

/// Asks, with OK and No, before rows are destroyed. After No it shows `declined` and answers false.
bool confirmed(const std::string& question, const std::string& caption,
               const std::string& declined);

}  // namespace tq
