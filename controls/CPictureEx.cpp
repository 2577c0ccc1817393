// The animated picture control.
#include "controls/CPictureEx.h"

#include <system_error>

#include <QBuffer>
#include <QByteArray>
#include <QHideEvent>
#include <QImageReader>
#include <QPainter>

#include "platform/Resources.h"
#include "platform/SystemColors.h"

namespace wendrup {
namespace {

const QColor kEmptyBackground(255, 255, 255);

constexpr std::size_t kBytesPerPixel = 4;  // every picture and surface is 32-bit

bool WithinCap(QSize size) {
  return size.width() <= static_cast<int>(gif::kMaxSide) &&
         size.height() <= static_cast<int>(gif::kMaxSide);
}

// Decoded bytes of a picture of `size` (at most kMaxSide square: no overflow).
std::size_t DecodedBytes(QSize size) {
  return size.isEmpty() ? 0
                        : std::size_t(size.width()) * std::size_t(size.height()) * kBytesPerPixel;
}

// The frame's rectangle on the logical screen.
QRect VisibleRect(const gif::GifScreen& screen, const gif::GraphicBlock& block) {
  return QRect(block.left, block.top, block.width, block.height)
      .intersected(QRect(0, 0, screen.width, screen.height));
}

// Decodes one cut-out frame file. Qt gives the whole logical screen with the
// frame placed at its offset; only the frame's rectangle is kept (outside it
// Qt may have filled in the GIF's background colour).
std::optional<GifFrame> DecodeFrame(gif::Bytes data, const gif::GifScreen& screen,
                                    const gif::GraphicBlock& block) {
  // A plain-text block has no rectangle, and Qt draws no plain text.
  if (block.width == 0 || block.height == 0) return std::nullopt;
  const std::vector<std::uint8_t> file = gif::CutOutFrame(data, screen, block);
  if (file.empty()) return std::nullopt;
  QImage decoded =
      DecodeImage(QByteArrayView(reinterpret_cast<const char*>(file.data()), file.size()), "GIF");
  if (decoded.isNull()) return std::nullopt;
  GifFrame frame;
  const QRect visible = VisibleRect(screen, block);
  if (!visible.isEmpty()) {
    // Cut first, then convert the cut in place: no second full-screen copy.
    frame.picture = decoded.copy(visible);
    decoded = QImage();
    frame.picture = std::move(frame.picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (frame.picture.isNull()) return std::nullopt;
    frame.frame_offset = visible.topLeft();
    frame.frame_size = visible.size();
  }
  frame.delay = block.delay;
  frame.disposal = block.disposal;
  return frame;
}

}  // namespace

CPictureEx::CPictureEx(QWidget* parent)
    : CStatic(parent),
      button_face_(GetSystemColor(SystemColor::ButtonFace)),
      menu_colour_(GetSystemColor(SystemColor::Menu)),
      background_(kEmptyBackground) {
  // Direct from the widget's thread, queued from the workers.
  connect(this, &CPictureEx::SurfaceChanged, this, &CPictureEx::Repaint);
  connect(this, &CPictureEx::PictureSizeChanged, this, &CPictureEx::ApplyPictureSize);
}

CPictureEx::~CPictureEx() { Unload(); }

bool CPictureEx::LoadFromResource(int id, const QString& type) {
  // On a dense screen the picture drawn at twice the size, where there is one.
  if (const int scale = PictureScale(); scale != 1) {
    if (const std::optional<QByteArray> dense = LoadResourceBytes(type, id, scale)) {
      if (Load(*dense, scale)) return true;
    }
  }
  const std::optional<QByteArray> bytes = LoadResourceBytes(type, id);
  if (!bytes) return false;
  return Load(*bytes);
}

bool CPictureEx::Load(QByteArrayView bytes) { return Load(bytes, 1); }

bool CPictureEx::Load(QByteArrayView bytes, int scale) {
  std::lock_guard lock(op_mutex_);
  UnloadLocked();
  if (LoadLocked(bytes, scale)) return true;
  // A failed load leaves the control empty, whatever step it failed at.
  UnloadLocked();
  return false;
}

bool CPictureEx::LoadLocked(QByteArrayView bytes, int scale) {
  const gif::Bytes data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        static_cast<std::size_t>(bytes.size()));
  if (!gif::HasGifHeader(data)) return LoadStill(bytes, std::nullopt, scale);

  const gif::Outcome<gif::GifLayout> layout = gif::WalkGif(data);
  if (!layout.Ok() || layout->frames.empty()) return false;
  is_gif_ = true;
  if (layout->frames.size() == 1) {
    return LoadStill(bytes, QSize(layout->screen.width, layout->screen.height), scale);
  }
  // Frames are placed in pixels of the picture: an animation plays at its own size.
  if (scale != 1) return false;
  return LoadAnimation(data, *layout);
}

// The whole data as one picture; a GIF keeps its logical screen as its size.
// A picture drawn at `scale` times the size shows at its size divided by it.
bool CPictureEx::LoadStill(QByteArrayView bytes, std::optional<QSize> gif_screen, int scale) {
  QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&raw);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  // A GIF goes straight to the GIF reader, without asking every other
  // image plugin (and loading it) whether it reads the data.
  if (gif_screen) {
    reader.setFormat("gif");
    reader.setAutoDetectImageFormat(false);
  }
  // Refuse what does not fit from the header's size, before anything is
  // decoded; the still and its surface are about the same size, so the
  // reader may take half the budget at most for a size it learns late.
  const auto fits = [&](QSize size) {
    return WithinCap(size) &&
           DecodedBytes(size) + DecodedBytes(gif_screen.value_or(size)) <= kMaxDecodedBytes;
  };
  if (reader.size().isValid() && !fits(reader.size())) return false;
  reader.setAllocationLimit(static_cast<int>((kMaxDecodedBytes / 2) >> 20));
  QImage still = reader.read();
  if (still.isNull() || !fits(still.size())) return false;
  // A picture drawn at `scale` times a size is a whole multiple of it; any
  // other is refused, and the plain picture is used instead.
  const QSize drawn = gif_screen.value_or(still.size());
  if (drawn.width() % scale != 0 || drawn.height() % scale != 0) return false;
  still.setDevicePixelRatio(scale);
  still_ = std::move(still);
  return PrepareSurface(drawn / scale, scale);
}

bool CPictureEx::LoadAnimation(gif::Bytes data, const gif::GifLayout& layout) {
  const QSize screen(layout.screen.width, layout.screen.height);
  // While a frame decodes, Qt's full-screen picture of it stands where the
  // surface will stand once all are decoded.
  std::size_t held = DecodedBytes(screen);
  for (const gif::GraphicBlock& block : layout.frames) {
    const std::size_t frame_bytes = DecodedBytes(VisibleRect(layout.screen, block).size());
    if (held + frame_bytes > kMaxDecodedBytes) break;  // this frame and the rest are dropped
    // A frame Qt cannot decode is dropped; the others play.
    if (std::optional<GifFrame> frame = DecodeFrame(data, layout.screen, block)) {
      held += DecodedBytes(frame->picture.size());
      frames_.push_back(std::move(*frame));
    }
  }
  if (frames_.empty()) return false;
  return PrepareSurface(screen, 1);
}

bool CPictureEx::PrepareSurface(QSize size, int scale) {
  if (size.isEmpty()) return false;
  // `size` in logical pixels; the surface holds `scale` device pixels to each.
  QImage surface(size * scale, QImage::Format_ARGB32_Premultiplied);
  if (surface.isNull()) return false;
  surface.setDevicePixelRatio(scale);
  surface.fill(menu_colour_);
  background_ = button_face_;
  {
    std::lock_guard lock(surface_mutex_);
    surface_ = std::move(surface);
    picture_size_ = size;
    ready_ = true;
  }
  emit PictureSizeChanged(QPrivateSignal());
  return true;
}

void CPictureEx::Draw() {
  std::lock_guard lock(op_mutex_);
  if (!IsReady()) return;
  if (is_gif_ && frames_.size() >= 2) {
    if (worker_.joinable()) return;
    try {
      worker_ = std::thread(&CPictureEx::Animate, this);
    } catch (const std::system_error&) {
      // No thread to be had: the picture stays as it is.
    }
    return;
  }
  if (!still_.isNull()) {
    std::lock_guard surface_lock(surface_mutex_);
    QPainter painter(&surface_);
    painter.drawImage(QRect(QPoint(0, 0), picture_size_), still_);
  } else if (frames_.size() == 1) {
    // Only one frame of an animation decoded: show it once.
    ShowFrame(frames_.front());
  } else {
    return;
  }
  RequestRepaint();
}

void CPictureEx::Stop() {
  std::lock_guard lock(op_mutex_);
  StopLocked();
}

void CPictureEx::StopLocked() {
  {
    std::lock_guard lock(exit_mutex_);
    exit_requested_ = true;
  }
  exit_cv_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(exit_mutex_);
  exit_requested_ = false;
}

void CPictureEx::Unload() {
  std::lock_guard lock(op_mutex_);
  UnloadLocked();
}

void CPictureEx::UnloadLocked() {
  StopLocked();
  still_ = QImage();
  frames_.clear();
  is_gif_ = false;
  current_frame_ = 0;
  background_ = kEmptyBackground;
  bool was_ready = false;
  {
    std::lock_guard lock(surface_mutex_);
    was_ready = ready_;
    ready_ = false;
    picture_size_ = QSize();
    surface_ = QImage();
    save_area_ = QImage();
    save_rect_ = QRect();
  }
  if (was_ready) RequestRepaint();
}

bool CPictureEx::IsReady() const {
  std::lock_guard lock(surface_mutex_);
  return ready_;
}

QSize CPictureEx::PictureSize() const {
  std::lock_guard lock(surface_mutex_);
  return picture_size_;
}

std::size_t CPictureEx::FrameCount() const {
  std::lock_guard lock(op_mutex_);
  return frames_.size();
}

unsigned CPictureEx::CurrentFrame() const { return current_frame_; }

bool CPictureEx::IsAnimating() const {
  std::lock_guard lock(op_mutex_);
  return worker_.joinable();
}

std::vector<GifFrame> CPictureEx::Frames() const {
  std::lock_guard lock(op_mutex_);
  return frames_;
}

QImage CPictureEx::SurfaceSnapshot() const {
  std::lock_guard lock(surface_mutex_);
  return ready_ ? surface_.copy() : QImage();
}

void CPictureEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  std::lock_guard lock(surface_mutex_);
  if (!ready_) return;
  painter.drawImage(QRect(QPoint(0, 0), picture_size_), surface_);
}

void CPictureEx::hideEvent(QHideEvent* event) {
  // The window going away (not a minimise by the window system) ends the
  // animation, as destroying it would.
  if (!event->spontaneous()) Stop();
  CStatic::hideEvent(event);
}

void CPictureEx::Animate() {
  const std::size_t count = frames_.size();
  unsigned index = current_frame_;
  if (index >= count) index = 0;
  // Finish the disposal of the frame an earlier run stopped on.
  DisposeFrame(frames_[index]);
  while (!ExitRequested()) {
    const GifFrame& frame = frames_[index];
    ShowFrame(frame);
    RequestRepaint();
    if (WaitForExit(gif::FrameDelayMs(frame.delay))) break;
    DisposeFrame(frame);
    index = static_cast<unsigned>((index + 1) % count);
    if (index == 0) ClearSurface();
    current_frame_ = index;
  }
}

bool CPictureEx::ExitRequested() {
  std::lock_guard lock(exit_mutex_);
  return exit_requested_;
}

bool CPictureEx::WaitForExit(std::uint32_t ms) {
  std::unique_lock lock(exit_mutex_);
  return exit_cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return exit_requested_; });
}

void CPictureEx::ShowFrame(const GifFrame& frame) {
  std::lock_guard lock(surface_mutex_);
  if (frame.disposal == 3) {
    // Only the part on the surface can be restored; this also bounds the copy.
    save_rect_ = frame.Rect().intersected(surface_.rect());
    save_area_ = surface_.copy(save_rect_);
  }
  QPainter painter(&surface_);
  painter.drawImage(frame.Rect(), frame.picture);
}

void CPictureEx::DisposeFrame(const GifFrame& frame) {
  std::lock_guard lock(surface_mutex_);
  if (frame.disposal == 2) {
    QPainter painter(&surface_);
    painter.fillRect(frame.Rect(), background_);
  } else if (frame.disposal == 3 && !save_area_.isNull()) {
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(save_rect_.topLeft(), save_area_);
    save_area_ = QImage();
    save_rect_ = QRect();
  }
}

void CPictureEx::ClearSurface() {
  std::lock_guard lock(surface_mutex_);
  surface_.fill(background_);
}

void CPictureEx::RequestRepaint() {
  // One pending repaint at a time is enough: it paints the latest surface.
  if (!repaint_pending_.exchange(true)) emit SurfaceChanged(QPrivateSignal());
}

void CPictureEx::Repaint() {
  repaint_pending_ = false;
  update();
}

void CPictureEx::ApplyPictureSize() {
  // Read when it runs: a later load may have replaced the picture meanwhile.
  const QSize size = PictureSize();
  if (!size.isEmpty()) resize(size);
}

}  // namespace wendrup
