// The signals that can end the settle tool mid-write. A file-size limit is an
// ordinary write error; SIGINT, SIGTERM and SIGHUP first remove the staged
// file being written, then end the tool as they would have.
#pragma once

namespace wendrup {

// At start: SIGXFSZ ignored, the three ending signals handled.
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

// Holds the ending signals back from its making to Release (or its end), so
// that a staged file is made and tracked in one step; one that came
// meanwhile is handled then.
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
