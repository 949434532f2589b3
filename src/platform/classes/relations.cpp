/*
 * Keeps parent and child rows in agreement when one of them is written, renamed or deleted. The
 * require functions judge the records now in the tables' buffers, the refuse and follow functions
 * work from the keys they are given, and a refusal is thrown as sql::Error. Nothing here opens a
 * transaction, so the caller's must enclose the write and what follows it if a failure is to undo
 * both. Links are matched by position: a relation's fields stand in the order of the parent's key.
 */
#include "platform/classes/relations.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

using Rule = Relation::Rule;

// Pairs fields and values by index, so both must have the same order and length. Without fields it
// appends nothing, and an UPDATE or DELETE would then have no WHERE and reach the whole table.
sql::Statement& appendPairs(sql::Statement& statement, const char* lead, const char* separator,
    const Fields& fields, const Record& values) {
  for (std::size_t index = 0; index < fields.size(); ++index) {
    statement << (index == 0 ? lead : separator) << fields[index]->column() << " = ";
    statement.bind(values[index]);
  }
  return statement;
}

sql::Statement& where(sql::Statement& statement, const Fields& fields, const Record& values) {
  return appendPairs(statement, " WHERE ", " AND ", fields, values);
}

bool hasChildren(const Relation& relation, const Record& key) {
  sql::Statement query("SELECT 1 FROM " + relation.child.sqlName());
  bool found = false;
  (where(query, relation.fields, key) << " LIMIT 1").run([&](const sql::Row&) { found = true; });
  return found;
}

template <class Objects>
void refuseWhileInUse(const Table& table, const Record& key, const Objects& objects) {
  // Gathers every child table that objects before throwing, so that the user sees them all in one
  // message.
  std::vector<std::string> users;
  for (const Relation* relation : table.children()) {
    if (objects(relation->rule) && hasChildren(*relation, key))
      users.push_back(relation->child.title());
  }
  if (!users.empty()) throw sql::Error(sql::Fault::InUse, join(users, ", "));
}

/// The child's fields that stand for `renamed`; none unless all of those are in the parent's key.
Fields counterparts(const Relation& relation, const Fields& renamed) {
  const Fields& key = relation.parent.uniqueKey().components();
  Fields fields;
  for (const Field* field : renamed) {
    const auto place = std::find(key.begin(), key.end(), field);
    if (place == key.end()) return {};
    // For a parent key (A, B) and child fields (X, Y), renaming B gives Y.
    fields.push_back(relation.fields[place - key.begin()]);
  }
  return fields;
}

// A null asRead means an insert, where all fields count as set. Otherwise the buffer's present
// values are compared with those read.
bool setBy(const Table& table, const Fields& fields, const Record* asRead) {
  if (asRead == nullptr) return true;
  const Record before = table.project(*asRead, fields);
  return before != valuesOf(fields);
}

/// A row that follows its parent's new key stays itself, whatever its own table says.
void renameChildren(const Table& table, const Fields& renamed, const Record& from, const Record& to,
    bool staysItself) {
  for (const Relation* relation : table.children()) {
    const Fields fields = counterparts(*relation, renamed);
    // A pinned parent is renamed only when it has no children, so there is nothing to follow.
    if (fields.empty() || relation->rule == Rule::Pins || relation->rule == Rule::Names ||
        (relation->rule == Rule::Outlives && !staysItself)) {
      continue;
    }
    // Owned rows get no UPDATE here, but the walk still goes on to their children.
    if (relation->rule != Rule::Owned) {
      sql::Statement change("UPDATE " + relation->child.sqlName());
      where(appendPairs(change, " SET ", ", ", fields, to), fields, from).run();
    }
    // The child's fields become the renamed ones, so the walk goes deeper only while they are in
    // the next table's key. Say 7 becomes 9: each level looks for 7 in its own columns, so it
    // doesn't matter that the level above already holds 9. The fields keep the length of from and
    // to throughout.
    renameChildren(relation->child, fields, from, to, true);
  }
}

}  // namespace

std::string named(const Table& table, const Record& key) {
  std::vector<std::string> parts;
  for (const Value& part : key) parts.push_back(clip(textOf(part)));
  return table.title() + " «" + join(parts, ", ") + "»";
}

void requireParent(const Relation& relation) {
  if (!relation.applies()) return;
  const Record key = valuesOf(relation.fields);
  // The code is the last part: those before it only say where to look.
  if (relation.fields.back()->blank()) {
    // A row that belongs to another by its key cannot belong to none; one that only uses a code
    // may leave it blank.
    const Fields& own = relation.child.uniqueKey().components();
    // One field of the link in the child's key is enough, even if it is not the blank one.
    const bool hangs =
        relation.rule != Rule::Uses && relation.rule != Rule::Pins &&
        std::any_of(relation.fields.begin(), relation.fields.end(),
            [&](Field* field) { return std::find(own.begin(), own.end(), field) != own.end(); });
    if (hangs) throw sql::Error(sql::Fault::MissingKeyPart, relation.parent.title());
    return;
  }
  // Reading the parent fills its buffer, and the caller may be using the row there. The terms are
  // judged before this goes out of scope, while the parent's row is still loaded.
  const KeptRecord kept(relation.parent);
  if (!relation.key.readValues(key)) {
    throw sql::Error(sql::Fault::MissingReference, named(relation.parent, key));
  }
  if (!relation.terms.refusal) return;
  const std::string refusal = relation.terms.refusal();
  if (!refusal.empty()) {
    throw sql::Error(sql::Fault::Disagrees, refusal + ": " + named(relation.parent, key));
  }
}

// On a change, only links whose own fields or terms' fields differ from asRead are checked, so a
// row whose parent is already gone can still be saved after an edit elsewhere.
void requireParents(const Table& table, const Record* asRead) {
  for (const Relation* relation : table.parents()) {
    if (setBy(table, relation->fields, asRead) || setBy(table, relation->terms.fields, asRead)) {
      requireParent(*relation);
    }
  }
}

void requireChildren(const Table& table, const Record& asRead) {
  for (const Relation* relation : table.children()) {
    const Relation::Terms& terms = relation->terms;
    if (!terms.refusal || terms.ofParent.empty() || !setBy(table, terms.ofParent, &asRead)) {
      continue;
    }
    Table& child = relation->child;
    const Fields& childKey = child.uniqueKey().components();
    const KeptRecord kept(child);
    std::optional<std::string> refusal;
    // Children are sought under the parent's present key, so after a rename they must have been
    // moved to it before this runs.
    sql::Statement rows(child.select());
    where(rows, relation->fields, valuesOf(relation->key.components()));
    rows.run([&](const sql::Row& row) {
      if (refusal) return;
      // refusal() takes no arguments: it finds the child's row in the buffer. Only the first
      // refusal is kept, and it is thrown once the query has ended.
      child.restore(child.recordOf(row));
      const std::string why = terms.refusal();
      if (!why.empty()) refusal = why + ": " + named(child, valuesOf(childKey));
    });
    if (refusal) throw sql::Error(sql::Fault::Disagrees, *refusal);
  }
}

void followDelete(const Table& table, const Record& key) {
  // A blank key would match the children whose link is blank, which belong to no parent.
  if (namesNothing(key)) return;
  // Comes before any DELETE, so a refused deletion has removed nothing.
  refuseWhileInUse(table, key, [](Rule rule) { return rule == Rule::Uses || rule == Rule::Pins; });
  for (const Relation* relation : table.children()) {
    if (relation->rule != Rule::Attached) continue;
    sql::Statement removal("DELETE FROM " + relation->child.sqlName());
    where(removal, relation->fields, key).run();
  }
}

void refuseRename(const Table& table, const Record& from, const Record& to) {
  if (from == to || namesNothing(from)) return;
  // Following a key that has been blanked would cut the children loose for good.
  const bool blanked = namesNothing(to);
  // From 7 to 9 only Pins objects; from 7 to blank, every rule but Names does.
  refuseWhileInUse(table, from,
      [&](Rule rule) { return rule == Rule::Pins || (blanked && rule != Rule::Names); });
}

// Relies on refuseRename having passed for the same keys: that is what leaves no pinned children,
// nor any to follow to a blank key. staysItself decides only whether Outlives children of this
// table follow.
void followRename(const Table& table, const Record& from, const Record& to) {
  if (from == to || namesNothing(from)) return;
  renameChildren(table, table.uniqueKey().components(), from, to,
      !namesNothing(to) && table.staysItself(from, to));
}

}  // namespace tq
