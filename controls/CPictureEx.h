// CPictureEx: a static control that shows one picture. A GIF of two or more
// frames plays as an animation on a worker thread of the control's own; any
// other picture Qt's image reader understands (a one-frame GIF, BMP, JPEG,
// PNG ...) is shown still. Frames are composed on an off-screen surface that
// the paint handler copies to the window.
//
// Threads: Load, LoadFromResource, Unload, Draw and Stop are thread-safe and
// may be called from any thread (the banner worker calls them from its own).
// One lock serialises them; whatever touches the widget itself (the resize to
// the picture size, repaints) goes through a signal connected to the widget
// itself, so it runs at once on the widget's thread and is queued to it from
// any other. The surface has a lock of its own: the animation worker
// renders and the paint handler copies under it, and a new picture replaces
// the surface under it in one step, so a paint never sees a half-replaced
// picture. Stop joins the worker (it ends within one frame rendering), so no
// surface or frame is freed while the worker uses it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "controls/GifWalk.h"
#include "platform/CStatic.h"

namespace wendrup {

// One frame of an animated GIF.
struct GifFrame {
  // The frame's pixels, decoded by Qt and cut to its rectangle; null when
  // the rectangle lies wholly off the screen (the frame still takes its turn).
  QImage picture;
  // The image descriptor's rectangle, cut to the logical screen: nothing
  // outside the screen is ever shown, so nothing outside it is kept.
  QSize frame_size;
  QPoint frame_offset;
  std::uint32_t delay = gif::kNoDelay;  // hundredths of a second; kNoDelay without a control block
  unsigned disposal = 0;                // 0-7 from the graphic control extension
  QRect Rect() const { return QRect(frame_offset, frame_size); }
};

class CPictureEx : public CStatic {
  Q_OBJECT

 public:
  // The most decoded pixel memory one picture holds: the surface plus the
  // still picture or the frames, at 4 bytes a pixel. A still picture that
  // does not fit with its surface is refused (Load fails). Frames of an
  // animation are decoded in order while they fit; the first that does not
  // ends the decoding, and the animation plays the frames decoded before it
  // (as when the data itself ends early). The budget is checked before each
  // frame is decoded, so Qt's full-screen decode of it fits as well. The
  // window itself takes about 43 MiB, so with this its whole process stays
  // well under 100 MiB at its peak whatever a banner claims.
  static constexpr std::size_t kMaxDecodedBytes = std::size_t{32} << 20;

  explicit CPictureEx(QWidget* parent = nullptr);
  ~CPictureEx() override;

  // Loads resource `id` of `type` (the main window: 184, "GIF"); false when
  // it is missing or does not load. On a dense screen a still picture comes
  // from its resource drawn at twice the size, where there is one of an
  // even width and height; the control's size is the same either way.
  bool LoadFromResource(int id, const QString& type);
  // Loads a picture from `bytes` (always unloading first); the bytes are not
  // referenced once it returns. On success the control takes the picture's
  // size, keeping its position.
  bool Load(QByteArrayView bytes);
  // Shows what is loaded: renders a still picture, or starts the animation at
  // the current frame. Does nothing when nothing is loaded or it already runs.
  void Draw();
  // Stops the animation worker and waits for it; the current frame is kept,
  // so a later Draw resumes there.
  void Stop();
  // Stop, then back to the empty state.
  void Unload();

  // State, for the owner and for tests.
  bool IsReady() const;
  QSize PictureSize() const;
  std::size_t FrameCount() const;  // frames of the animation; 0 for a still picture
  unsigned CurrentFrame() const;   // the frame the worker shows next
  bool IsAnimating() const;
  std::vector<GifFrame> Frames() const;
  QImage SurfaceSnapshot() const;  // a copy of the surface, null when not ready

 Q_SIGNALS:
  // Internal: carry widget work to the widget's thread.
  void SurfaceChanged(QPrivateSignal);
  void PictureSizeChanged(QPrivateSignal);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // A picture drawn at `scale` times its size shows at its size divided by
  // `scale`; an animation loads only at scale 1.
  bool Load(QByteArrayView bytes, int scale);
  bool LoadLocked(QByteArrayView bytes, int scale);
  bool LoadStill(QByteArrayView bytes, std::optional<QSize> gif_screen, int scale);
  bool LoadAnimation(gif::Bytes data, const gif::GifLayout& layout);
  bool PrepareSurface(QSize size, int scale);
  void StopLocked();
  void UnloadLocked();

  // The animation worker and its steps; the surface steps lock the surface.
  void Animate();
  bool WaitForExit(std::uint32_t ms);
  bool ExitRequested();
  void ShowFrame(const GifFrame& frame);
  void DisposeFrame(const GifFrame& frame);
  void ClearSurface();

  // Widget work, run on the widget's thread.
  void RequestRepaint();
  void Repaint();
  void ApplyPictureSize();

  // Taken in the constructor on the widget's thread: the palette is not
  // something to read from worker threads.
  const QColor button_face_;
  const QColor menu_colour_;

  // Serialises the public operations. While a worker runs, the members below
  // up to worker_ do not change (every change stops the worker first).
  mutable std::mutex op_mutex_;
  bool is_gif_ = false;
  QImage still_;
  std::vector<GifFrame> frames_;
  QColor background_;
  std::thread worker_;

  std::atomic<unsigned> current_frame_{0};

  // The stop signal: a flag the worker tests before and after each delay,
  // and a condition variable that wakes it out of the delay.
  std::mutex exit_mutex_;
  std::condition_variable exit_cv_;
  bool exit_requested_ = false;

  // Guards the surface and what paint needs to copy it.
  mutable std::mutex surface_mutex_;
  bool ready_ = false;
  QSize picture_size_;
  QImage surface_;
  QImage save_area_;  // pixels under a frame with disposal 3
  QRect save_rect_;

  std::atomic<bool> repaint_pending_{false};
};

}  // namespace wendrup
