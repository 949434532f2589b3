// What a delete or a change of key does to related rows. Both run inside the write's transaction.
#pragma once

#include "platform/classes/table.h"

namespace tq {

/// The row with this unique key has been deleted. Throws Fault::InUse if other rows need it.
void followDelete(const Table& table, const Record& key);

/// A row's unique key is about to change. Throws Fault::InUse if rows that need the old key
/// cannot follow it: before the write, for the database makes some children follow at once.
void refuseRename(const Table& table, const Record& from, const Record& to);

/// A row's unique key has changed; whatever named the old one now names the new one.
void followRename(const Table& table, const Record& from, const Record& to);

}  // namespace tq
