// Starting other programs the way the desktop does: the user's default
// application for a file or an address, and the host's calculator.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace wendrup {

// What OpenWithDefaultApplication opens for `target`: an absolute path
// ('/' first) as its file:// address, anything else as an address as it
// is; empty for an empty target.
QUrl UrlOfTarget(const QString& target);

// Opens `target` - an absolute file path, or an address with its scheme
// (http:, https:, mailto:) - in the user's default application, passing it
// as one argument, never through a shell. Returns false when nothing could
// be started; callers ignore that by design.
bool OpenWithDefaultApplication(const QString& target);

// Opens the file at the absolute `path` as OpenWithDefaultApplication does,
// through xdg-open where it is installed, and calls `failed` on this thread
// (while `context` lives) when xdg-open reports that nothing could open it.
// Returns false when nothing could even be started.
bool OpenFileWatched(const QString& path, QObject* context, std::function<void()> failed);

// What a control uses to open its links; tests put a recorder in its place.
using Opener = std::function<bool(const QString& target)>;

// The host's calculator: the first of the usual Linux calculators on PATH.
// Returns false when none could be started.
bool StartCalculator();

}  // namespace wendrup
