// The accessibility bus client.
#include "tests/a11y/AtSpiTree.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>

namespace wendrup::testing {
namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// Asks the session bus for the address of the separate accessibility bus. A reply without
// arguments gives an empty string.
QString BusAddress() {
  QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
  const QDBusMessage reply = launcher.call(QStringLiteral("GetAddress"));
  return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

// Waits up to 5 seconds for the reply without running the event loop. A failure or timeout comes
// back as an error message, so callers look at the reply before using it.
QDBusMessage Call(QDBusConnection& bus, const AtSpiRef& ref, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path, interface, method);
  message.setArguments(arguments);
  return bus.call(message, QDBus::Block, 5000);
}

}  // namespace

// Qt keeps connections by name, so a second tree in the same process gets the connection already
// open under this name.
AtSpiTree::AtSpiTree()
    : bus_(QDBusConnection::connectToBus(BusAddress(), QStringLiteral("wendrup-a11y-test"))) {}

// An error reply gives an empty list, so a node that vanished since it was listed looks like a
// leaf.
std::vector<AtSpiRef> AtSpiTree::Children(const AtSpiRef& ref) {
  std::vector<AtSpiRef> children;
  const QDBusMessage reply = Call(bus_, ref, kAccessible, QStringLiteral("GetChildren"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
  // The const matters: on a const QDBusArgument, beginArray and beginStructure are the overloads
  // that read.
  const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
  list.beginArray();
  while (!list.atEnd()) {
    AtSpiRef child;
    QDBusObjectPath path;
    list.beginStructure();
    // Extraction follows the wire order, service name first and then object path.
    list >> child.service >> path;
    list.endStructure();
    child.path = path.path();
    children.push_back(child);
  }
  list.endArray();
  return children;
}

// Takes separate calls for role, name and states, so a node that changes in between can come back
// mixed. A part whose reply has no arguments keeps its default.
AtSpiNode AtSpiTree::Read(const AtSpiRef& ref, int depth) {
  AtSpiNode node{ref, 0, {}, 0, depth};
  QDBusMessage reply = Call(bus_, ref, kAccessible, QStringLiteral("GetRole"));
  if (!reply.arguments().isEmpty()) node.role = reply.arguments().constFirst().toUInt();
  reply = Call(bus_, ref, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
               {kAccessible, QStringLiteral("Name")});
  if (!reply.arguments().isEmpty())
    node.name = reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
  reply = Call(bus_, ref, kAccessible, QStringLiteral("GetState"));
  if (!reply.arguments().isEmpty()) {
    const QDBusArgument words = reply.arguments().constFirst().value<QDBusArgument>();
    words.beginArray();
    // The states come as 32-bit words, lowest first: kStateReadOnly (43) is bit 11 of the second
    // word, 11 + 32.
    for (int shift = 0; !words.atEnd(); shift += 32) {
      uint32_t word = 0;
      words >> word;
      // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
      node.states |= static_cast<uint64_t>(word) << shift;
    }
    words.endArray();
  }
  return node;
}

// Polls the registry's children. The clock is checked only after a full pass, so even a timeout of
// 0 looks once, and slow replies can overrun the limit.
std::optional<AtSpiRef> AtSpiTree::FindApplication(const QString& name, int timeout_ms) {
  const AtSpiRef root{QStringLiteral("org.a11y.atspi.Registry"),
                      QStringLiteral("/org/a11y/atspi/accessible/root")};
  QElapsedTimer clock;
  clock.start();
  do {
    for (const AtSpiRef& application : Children(root))
      if (Read(application, 0).name == name) return application;
    QThread::msleep(100);
  } while (clock.elapsed() < timeout_ms);
  return std::nullopt;
}

void AtSpiTree::WalkBelow(const AtSpiRef& ref, int depth, std::vector<AtSpiNode>& out) {
  for (const AtSpiRef& child : Children(ref)) {
    const AtSpiNode node = Read(child, depth);
    // Skips the whole subtree: nothing below a node that isn't showing is visited, whatever its
    // own states.
    if (!node.Has(kStateShowing)) continue;
    out.push_back(node);
    WalkBelow(child, depth + 1, out);
  }
}

// The root itself is left out; its direct children have depth 0.
std::vector<AtSpiNode> AtSpiTree::Walk(const AtSpiRef& root) {
  std::vector<AtSpiNode> out;
  WalkBelow(root, 0, out);
  return out;
}

bool AtSpiTree::DoAction(const AtSpiRef& node, int index) {
  const QDBusMessage reply = Call(bus_, node, QStringLiteral("org.a11y.atspi.Action"),
                                  QStringLiteral("DoAction"), {index});
  // The emptiness check must precede constFirst, which needs a non-empty list.
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().constFirst().toBool();
}

// True tells only that a normal reply came; kStateFocused in a fresh read shows where the focus
// is.
bool AtSpiTree::GrabFocus(const AtSpiRef& node) {
  const QDBusMessage reply =
      Call(bus_, node, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
  return reply.type() == QDBusMessage::ReplyMessage;
}

// An empty result can mean no description or a reply without arguments.
QString AtSpiTree::Description(const AtSpiRef& node) {
  const QDBusMessage reply =
      Call(bus_, node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
           {kAccessible, QStringLiteral("Description")});
  if (reply.arguments().isEmpty()) return {};
  return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

bool AtSpiTree::SetText(const AtSpiRef& node, const QString& text) {
  const QDBusMessage reply = Call(bus_, node, QStringLiteral("org.a11y.atspi.EditableText"),
                                  QStringLiteral("SetTextContents"), {text});
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().constFirst().toBool();
}

}  // namespace wendrup::testing
