// The control identifier counter.
#include "platform/ControlIds.h"

namespace wendrup {

int NextControlId() {
  static int last_id = 3000;  // incremented before each use
  return ++last_id;
}

}  // namespace wendrup
