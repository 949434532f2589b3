// What a delete or a change of key does to related rows, and what a new or changed row must find
// in the rows that it names. All run inside the write's transaction.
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

/// What a key names, for a message: "cursos «C1»" or "programaciones de cursos «C1, 7»".
std::string named(const Table& table, const Record& key);

/// The row in `relation.child`'s buffer names, through `relation`, a row that is there and agrees
/// to the relation's terms. Throws Fault::MissingReference or Fault::Disagrees otherwise. A blank
/// code (the last of the fields) names nothing; but a row that hangs from its parent by its own
/// key needs one (Fault::MissingKeyPart). Each look is one read by a key.
void requireParent(const Relation& relation);

/// The same for every relation of the row in `table`'s buffer that the save sets: on an insert
/// all; on a change those whose fields differ from `asRead`. What a change left as it was read
/// is not its to judge.
void requireParents(const Table& table, const Record* asRead = nullptr);

/// The reverse: the row in `table`'s buffer, changed from `asRead`, still agrees with every row
/// that hangs from it by a relation whose terms ask it of the fields that the change sets. Throws
/// Fault::Disagrees, naming the first child by its key, otherwise. Run it once every row that the
/// save replaces has been replaced.
void requireChildren(const Table& table, const Record& asRead);

}  // namespace tq
