/*
 * Renders the scene to a PNG file once the frame has ended, then reads that file back, so the
 * picture shown is the one on disk.
 */
#include "ui/effects/CaptureScreenshot.h"

#include "core/time/DateTime.h"
#include "engine/draw/Screenshot.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "engine/widgets/walk/DrawScene.h"

REGISTER_COMPONENT(CaptureScreenshot);

void CaptureScreenshot::Capture(Ref<RawImage> image) {
  path = Application::PersistentDataPath() + "/Screenshot + " +
         W_SDK::Tools::Now().ToString(DataTimeExtensionConst::DateFormatString);
  StartRoutine(ICapture(image));
}

Routine CaptureScreenshot::ICapture(Ref<RawImage> image) {
  co_await EndOfFrame();
  Files::Replace(path, Screenshot::EncodePng(Screenshot::Render(DrawScene())));
  std::optional<Bitmap> saved = Screenshot::DecodePng(Files::Read(path).value_or(""));
  // The image may be gone by the end of the frame. If the file does not decode, it keeps its old
  // texture.
  if (saved && image) image->texture = std::make_shared<Bitmap>(std::move(*saved));
}
