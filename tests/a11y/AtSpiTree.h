// A client of the accessibility bus (AT-SPI over D-Bus), as a screen reader
// is one: finds a program among the registered applications and reads its
// tree - roles, names, states - and runs the actions of its nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QString>

namespace wendrup::testing {

// Roles and states of the AT-SPI interface, as the bus carries them.
enum AtSpiRole : uint32_t {
  kRoleCheckBox = 7,
  kRoleLabel = 29,
  kRolePushButton = 43,
  kRoleScrollBar = 48,
  kRoleText = 61,
  kRoleToggleButton = 62,
  kRoleEntry = 79,
  kRoleLink = 88,
  kRoleStatic = 116,
};
enum AtSpiState : uint32_t {
  kStateChecked = 4,
  kStateEditable = 7,
  kStateEnabled = 8,
  kStateFocusable = 11,
  kStateFocused = 12,
  kStatePressed = 20,
  kStateShowing = 25,
  kStateVisible = 30,
  kStateCheckable = 41,
  kStateReadOnly = 43,
};

// One object on the bus: the connection name that serves it and its path.
struct AtSpiRef {
  QString service;
  QString path;
};

struct AtSpiNode {
  AtSpiRef ref;
  uint32_t role = 0;
  QString name;
  uint64_t states = 0;
  int depth = 0;
  bool Has(AtSpiState state) const { return (states >> state) & 1; }
};

class AtSpiTree {
 public:
  // Connects to the accessibility bus of the session bus in the environment.
  AtSpiTree();
  bool Connected() const { return bus_.isConnected(); }

  // The application whose name is `name`, once it has registered.
  std::optional<AtSpiRef> FindApplication(const QString& name, int timeout_ms);
  // Every node below `root` that shows, depth first, in the children's order.
  std::vector<AtSpiNode> Walk(const AtSpiRef& root);
  // Runs action `index` of `node` (0: its press or toggle).
  bool DoAction(const AtSpiRef& node, int index = 0);
  // Puts the keyboard focus on `node`.
  bool GrabFocus(const AtSpiRef& node);
  // The description of `node`, which a screen reader says after its name.
  QString Description(const AtSpiRef& node);
  // Replaces the text of an editable `node`, as a screen reader's typing does.
  bool SetText(const AtSpiRef& node, const QString& text);

  AtSpiNode Read(const AtSpiRef& ref, int depth);

 private:
  std::vector<AtSpiRef> Children(const AtSpiRef& ref);
  void WalkBelow(const AtSpiRef& ref, int depth, std::vector<AtSpiNode>& out);

  QDBusConnection bus_;
};

}  // namespace wendrup::testing
