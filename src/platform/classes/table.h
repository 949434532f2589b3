// Table and relation managers. Whatever reaches the database throws sql::Error when it fails.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/classes/field.h"

namespace tq {

namespace sql {
class Statement;
}
class ErrorClass;

/// The values of a table's fields, in their order.
using Record = std::vector<Value>;
using Fields = std::vector<Field*>;
using FieldList = std::initializer_list<std::reference_wrapper<Field>>;

Fields fieldsOf(FieldList list);
Record valuesOf(const Fields& fields);
/// Whether every part of a key is blank: such a key never refers to anything.
bool namesNothing(const Record& key);
/// Whether any part of a key is blank. A blank code never refers to anything, so the row that such
/// a key identifies is the parent of none, and a blank code of a caller's names no rows.
bool hasBlankPart(const Record& key);

/// A way to find and order a table's rows. A table's first key is the one that identifies them.
class Key {
 public:
  Key(Table* table, std::string name, FieldList components, bool unique = false);
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  Table& table() const { return *table_; }
  const std::string& name() const { return name_; }
  const Fields& components() const { return components_; }
  bool isUnique() const { return unique_; }
  /// The components, then those of the unique key: no two rows tie in this order.
  Fields order() const;

  /// Fetches the row whose components are in the buffer. A miss leaves the buffer as it is.
  bool fetch() const;

  /// Fetches the row with these components. A miss leaves the buffer clear.
  template <class... Components>
  bool read(const Components&... components) const {
    return readValues({valueOf(components)...});
  }
  bool readValues(const Record& components) const;

 private:
  Table* table_;
  std::string name_;
  Fields components_;
  bool unique_;
  mutable std::string select_;
};

/// Says that some fields of a table hold a key of a row of `parent`: its unique key, unless the
/// relation names another. A save checks, in its own transaction, that the row it names is there
/// and that it agrees to what the relation's terms ask (requireParents, in relations.h).
struct Relation {
  enum class Rule {
    Owned,     ///< Goes with its parent and follows its key. The database enforces it.
    Attached,  ///< Goes with its parent and follows its key.
    Uses,      ///< Keeps its parent from being deleted, and follows its key.
    Outlives,  ///< Stays when its parent is deleted. Follows its key only where the parent stays
               ///< itself: its own parent was renamed, or its table says so (Table::staysItself).
    Pins,      ///< Keeps its parent from being deleted or given another key.
    Names,     ///< Neither keeps its parent nor follows it: only the row's own saves look for it.
  };

  /// What the parent's row asks of the child's. `refusal`, if any, runs with both rows in their
  /// buffers and says why they disagree, or nothing. A save that sets one of `fields` judges the
  /// relation as if it had set the relation's own: they choose or agree with the parent. A save of
  /// the parent that sets one of `ofParent` must find that every child still agrees.
  struct Terms {
    Fields fields;
    std::function<std::string()> refusal;
    Fields ofParent;
  };

  Relation(Table* childTable, Table& parentTable, Rule relationRule, FieldList childFields);
  Relation(Table* childTable, const Key& parentKey, Rule relationRule, FieldList childFields,
      std::function<bool()> holds = {}, Terms agreement = {});
  Relation(const Relation&) = delete;
  Relation& operator=(const Relation&) = delete;

  /// Whether the child's row in its buffer names a row of this parent at all: a row that can name
  /// one of several tables names the one that its own fields choose.
  bool applies() const { return !appliesWhen || appliesWhen(); }

  Table& child;
  Table& parent;
  const Key& key;
  Rule rule;
  Fields fields;
  std::function<bool()> appliesWhen;
  Terms terms;
};

/// Bytes of the record image that belong to fields of the wider system.
struct Gap {
  Gap(Table* table, std::size_t size);
};

/// An index for a list's filter, given as SQL expressions.
struct FilterIndex {
  FilterIndex(Table* table, std::string indexName, std::string indexTerms);
  std::string name;
  std::string terms;
};

/// An index for an order that no key gives: a header sort, or a key's order within a range or a
/// filter that the key does not begin with. It holds the fields' sort expressions, then the rest
/// of the unique key, so that every step of such a list is a seek.
struct OrderIndex {
  OrderIndex(Table* table, std::string indexName, FieldList indexFields);
  std::string name;
  Fields fields;
};

/// A table's current-record buffer and its manager. Each thread has its own.
class Table {
 public:
  struct Identity {
    std::string label;
    std::string title;          ///< What the user calls its rows.
    std::size_t imageSize = 0;  ///< When the record goes on after the declared fields.
    std::string viewOf = {};    ///< For a second view: the table that it reads.
  };

  explicit Table(Identity identity) : identity_(std::move(identity)) {}
  virtual ~Table() = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& label() const { return identity_.label; }
  const std::string& title() const { return identity_.title; }
  bool isSecondView() const { return !identity_.viewOf.empty(); }
  const std::string& sqlName() const { return isSecondView() ? identity_.viewOf : label(); }
  const Fields& fields() const { return fields_; }
  const std::vector<const Key*>& keys() const { return keys_; }
  const Key& uniqueKey() const { return *keys_.front(); }
  const std::vector<const Relation*>& parents() const { return parents_; }
  const std::vector<const Relation*>& children() const { return children_; }
  const std::vector<const FilterIndex*>& filterIndexes() const { return filterIndexes_; }
  const std::vector<const OrderIndex*>& orderIndexes() const { return orderIndexes_; }

  /// The error manager that reports this table's failed writes; null for the window's own.
  ErrorClass* errorHandler() const { return errorHandler_; }
  void setErrorHandler(ErrorClass* errors) { errorHandler_ = errors; }

  // The buffer.

  void clear();
  Record record() const { return valuesOf(fields_); }
  void restore(const Record& record);
  /// The values that some of the table's fields have in a record.
  Record project(const Record& record, const Fields& some) const;
  /// The buffer as the audit log stores it.
  std::string image() const;

  // Managed writes: each is one transaction, with all that the relations make follow.

  void insert();
  /// Writes the fields that differ from `asRead`, if the row still is as it was read.
  void update(const Record& asRead);
  /// Deletes the row, if it still is as it was read.
  void remove(const Record& asRead);
  /// Throws Fault::RemovedElsewhere or Fault::ChangedElsewhere unless the row is still as it was
  /// read. The buffer stays as it is.
  void requireAsRead(const Record& asRead) const;

  // Plain writes: the one row, and no checks but the database's.

  void add();
  /// Adds many rows in few statements.
  void add(const std::vector<Record>& records);
  /// Deletes the row whose unique key is in the buffer.
  void erase();

  // The pass-through property.

  /// Sends an SQL text. The rows of a query are then read with next().
  void passThrough(const std::string& statement);
  /// Sends a query and reads its first row only; false if it has none.
  bool passThroughFirst(const std::string& query);
  /// Puts the next row into the buffer, column by column; false when there are no more.
  bool next();

  /// Whether a row whose unique key went from `fromKey` to `toKey` is still the same row, so that
  /// even the rows that outlive it follow. Neither key is blank.
  virtual bool staysItself(const Record& /*fromKey*/, const Record& /*toKey*/) const {
    return false;
  }

  /// "SELECT" and every column, for the table under the alias "A".
  std::string select() const;
  Record recordOf(const sql::Row& row) const;

 protected:
  /// Runs inside the transaction of insert(), before the row is written.
  virtual void prepareInsert() {}
  /// Runs inside the transaction of remove(), and of an update() that changes the unique key,
  /// before the write. Throws Fault::InUse while rows that no relation can declare name `key`.
  virtual void refuseWhileNamed(const Record& /*key*/) const {}
  /// One more than the highest value of a column.
  std::int32_t nextNumber(const Field& field) const;

 private:
  friend class Field;
  friend class Key;
  friend struct Relation;
  friend struct Gap;
  friend struct FilterIndex;
  friend struct OrderIndex;

  void declare(Field& field);
  void load(const sql::Row& row);
  sql::Statement& whereKey(sql::Statement& statement, const Record& record) const;
  void erase(const Record& record) const;

  Identity identity_;
  Fields fields_;
  std::vector<std::size_t> gapAfter_;  ///< Per field.
  std::vector<const Key*> keys_;
  std::vector<const Relation*> parents_;
  std::vector<const Relation*> children_;
  std::vector<const FilterIndex*> filterIndexes_;
  std::vector<const OrderIndex*> orderIndexes_;
  std::deque<Record> unread_;
  ErrorClass* errorHandler_ = nullptr;
};

/// Reads the row that a code names, to show its description. The code is the last of the key's
/// parts, as in a lookup: those before it only say where to look. A blank code names no row.
bool readDescribed(const Key& key, const Record& components);

/// Whether the row with these values of a key is there now; never while a part of them is blank.
/// The buffer stays as it is. A write that hangs rows from that row asks in its own transaction,
/// so that nothing is made for a row that another workstation has deleted.
bool isThere(const Key& key, const Record& components);

/// Puts a table's buffer back as it was when this goes out of scope.
class KeptRecord {
 public:
  explicit KeptRecord(Table& table) : table_(table), record_(table.record()) {}
  ~KeptRecord() { table_.restore(record_); }
  KeptRecord(const KeptRecord&) = delete;
  KeptRecord& operator=(const KeptRecord&) = delete;

 private:
  Table& table_;
  Record record_;
};

}  // namespace tq
