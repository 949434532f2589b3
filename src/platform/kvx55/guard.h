#pragma once

#include <list>

#include "platform/classes/browse.h"
#include "platform/kvx55/security.h"

namespace tq {

/// What a user may do in one window, as its own gate found it.
struct Rights {
  bool add = false;
  bool modify = false;
  bool remove = false;
  bool viewOnly = false;

  /// False when the rights sum is 0: the user got in, and every window called from here only views.
  bool any() const { return add || modify || remove || viewOnly; }
  bool allows(Request request) const {
    return request == Request::Insert ? add : request == Request::Change ? modify : remove;
  }
  /// What a request to another window becomes.
  Request passedOn(Request request) const { return any() ? request : Request::View; }
};

/// Whether a form would let the user in and stay open: its gate admits them, and its table's forms
/// are not closed. For a window's own action that does the form's work without opening it. It
/// leaves the form's right flags, which the asking window has already taken.
bool formAdmits(const std::string& procedure, const Table& table);

/// A window's dealings with the security library: gate, control rights, field rights, list
/// rights, hot keys.
class Guard {
 public:
  explicit Guard(Window& window) : window_(window) {}

  const Rights& rights() const { return rights_; }
  void setControlOrder(std::vector<std::string> names) { controlOrder_ = std::move(names); }

  bool admit();
  void applyControlRights();
  /// Switches off the insert, change and delete of the window's lists that the rights withhold.
  /// Run it after the control rights.
  void applyListRights(std::list<Browse>& lists) const;
  /// False if the table's forms are closed to everyone.
  bool applyFieldRights(const Table& table);
  bool takeHotKey(int code) const;

 private:
  Controls managedControls() const;
  void applyFieldRight(const Control& field, const std::string& answer) const;
  void defineSecurity() const;

  Window& window_;
  Rights rights_;
  std::vector<std::string> controlOrder_;
  KVXQUEUECTL controls_;
  KVXQUEUECMP fields_;
};

}  // namespace tq
