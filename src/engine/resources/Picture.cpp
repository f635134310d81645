#include "engine/resources/Picture.h"

#include <librsvg/rsvg.h>

#include <mutex>
#include <thread>

#include "engine/base/Debug.h"
#include "engine/base/LruCache.h"
#include "engine/base/Owned.h"
#include "engine/base/RunState.h"
#include "engine/text/Fonts.h"

struct Picture::Document {
  Owned<RsvgHandle, g_object_unref> handle;  // Empty if the picture is broken.
};

namespace {

// A parsed document is far larger than its file, so only about a screenful of them are kept.
constexpr size_t kDocumentsKept = 48;
constexpr Vec2 kUnstatedSize{100, 100};
constexpr double kCssDotsPerInch = 96;

RsvgHandle* Parse(const PictureSource& source, GError** error) {
  if (source.file.empty()) {
    const auto* bytes = reinterpret_cast<const guint8*>(source.text.data());
    return rsvg_handle_new_from_data(bytes, source.text.size(), error);
  }
  // The local file system is named, since finding the default one loads the desktop's modules.
  const Owned<GFile, g_object_unref> file(
      g_vfs_get_file_for_path(g_vfs_get_local(), source.file.c_str()));
  return rsvg_handle_new_from_gfile_sync(file.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, error);
}

Vec2 StatedSize(RsvgHandle* handle) {
  if (!handle) return kUnstatedSize;
  rsvg_handle_set_dpi(handle, kCssDotsPerInch);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (hasViewBox) width = viewBox.width, height = viewBox.height;
  }
  return width > 0 && height > 0 ? Vec2(width, height) : kUnstatedSize;
}

void Report(const PictureSource& source, GError* error) {
  Debug::Error("Picture {}: {}", source.name, error ? error->message : "not an SVG document");
  g_clear_error(&error);
}

// Parsed documents, which threads that draw them share. A document lives on while one draws it,
// even once it has been let go of here.
struct Documents {
  std::mutex lock;  // It guards each picture's size and broken flag too.
  LruCache<uint64_t, std::shared_ptr<const Picture::Document>> kept{kDocumentsKept};
};

// The thread that parses pictures ahead. It is made after the parsed documents, so that it ends
// before them.
struct Ahead {
  Ahead() { RunState<Documents>(); }
  std::jthread parser;
};

}  // namespace

// Parsed outside the lock, so that threads that draw other pictures meanwhile parse theirs too.
std::shared_ptr<const Picture::Document> Picture::Parsed() const {
  auto& documents = RunState<Documents>();
  {
    const std::lock_guard lock(documents.lock);
    if (documents.kept.Contains(id_)) return documents.kept.Get(id_, 1, [] { return nullptr; });
    if (broken_) return std::make_shared<Document>();
  }
  auto document = std::make_shared<Document>();
  GError* error = nullptr;
  document->handle.reset(Parse(source_, &error));
  const std::lock_guard lock(documents.lock);
  if (!document->handle) {
    broken_ ? g_clear_error(&error) : Report(source_, error);
    broken_ = true;
  }
  // Another thread may have parsed it meanwhile: then its document is the one kept.
  return documents.kept.Get(id_, 1, [&] { return std::move(document); });
}

void Picture::ParseAhead(std::vector<const Picture*> pictures) {
  RunState<Ahead>().parser = std::jthread([pictures = std::move(pictures)](std::stop_token stop) {
    for (const Picture* picture : pictures) {
      if (stop.stop_requested()) return;
      picture->Parsed();
    }
  });
}

void Picture::FinishParsingAhead() {
  std::jthread& parser = RunState<Ahead>().parser;
  if (parser.joinable()) parser.join();
}

bool Picture::IsBroken() const {
  const std::lock_guard lock(RunState<Documents>().lock);
  return broken_;
}

void Picture::Break() const {
  const std::lock_guard lock(RunState<Documents>().lock);
  broken_ = true;
}

Vec2 Picture::NativeSize() const {
  {
    const std::lock_guard lock(RunState<Documents>().lock);
    if (nativeSize_) return *nativeSize_;
  }
  const auto document = Parsed();
  const std::lock_guard lock(RunState<Documents>().lock);
  if (!nativeSize_) nativeSize_ = StatedSize(document->handle.get());
  return *nativeSize_;
}

void Picture::Draw(CairoCanvas& canvas, Vec2 size) const {
  const Vec2 native = NativeSize();
  const auto document = Parsed();
  RsvgHandle* handle = document->handle.get();
  if (!handle || IsBroken()) return;
  Fonts::Install();  // A picture may hold digits or letters.
  cairo_save(canvas);
  cairo_scale(canvas, double{size.x} / native.x, double{size.y} / native.y);
  const RsvgRectangle viewport{0, 0, native.x, native.y};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, canvas, &viewport, &error)) {
    Break();
    Report(source_, error);
  }
  cairo_restore(canvas);
}
