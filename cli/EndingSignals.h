// The signals that can end the settle tool mid-write. A file-size limit is an
// ordinary write error; every other signal whose default is to end the
// process first removes the staged file being written, then ends the tool as
// it would have.
#pragma once

namespace wendrup {

// At start: SIGXFSZ ignored, the ending signals handled (those the tool
// was started with ignored, or handled by a runtime of its own, left so).
void HandleEndingSignals();

// The staged file the handlers remove; null for none. The name must stay
// valid until it is replaced or cleared.
void TrackStagedFile(const char* name);

// Tracks `name` while it lives.
class StagedFileTracked {
 public:
  explicit StagedFileTracked(const char* name) { TrackStagedFile(name); }
  ~StagedFileTracked() { TrackStagedFile(nullptr); }
  StagedFileTracked(const StagedFileTracked&) = delete;
  StagedFileTracked& operator=(const StagedFileTracked&) = delete;
};

// Defers an ending signal from its making to Release (or its end), so that a
// staged file is made and tracked in one step; one that came meanwhile ends
// the tool then. The signal is not blocked, only deferred: a system call
// that waits meanwhile (opening a FIFO nobody reads) is interrupted by it,
// so the tool can always be ended.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld() { Release(); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  void Release();

 private:
  bool held_ = true;
};

}  // namespace wendrup
