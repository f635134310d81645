/*
 * Gives the bundle tests their tools: building a bundle in memory, placing it among the game's
 * files, and running the engine until loading is over. A bundle made by Noting carries one
 * recognisable text, and NoteOf reads it back, so a test can tell which copy was loaded.
 */
#pragma once

#include "assets/Asset.h"
#include "assets/AssetConfig.h"
#include "core/zip/ZipFile.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Wendrel::Asset {

class BundleTest : public EngineTest {
 protected:
  static constexpr char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'/>";
  const std::string kMd5 = std::string(32, 'a');

  static std::string Zip(const std::vector<W_SDK::ZipItem>& items) {
    const TempFolder folder;
    W_SDK::WriteZip(folder.Path() + "/bundle", items);
    // The bytes are copied out before `folder` is destroyed on return.
    return *Files::Read(folder.Path() + "/bundle");
  }
  // A bundle that holds the one text "note".
  static std::string Noting(const std::string& text) { return Zip({{"note.txt", text}}); }
  static std::string NoteOf(const std::string& bundle) {
    // Gives "none" when the bundle or its note cannot be had.
    return Asset::LoadAsset<TextAsset>(bundle, "note").value_or(TextAsset{.text = "none"}).text;
  }
  void Ship(const std::string& file, const std::string& bytes) {
    WriteResource("StreamingAssets/Android/" + file, bytes);
  }

  // `running` has to be kept, as its state tells when the routine is over.
  void Finish(Routine routine) {
    const Subscription running = Asset::Instance()->StartRoutine(std::move(routine));
    ASSERT_TRUE(RunUntil([&] { return !running.IsActive(); }));
  }
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return !Asset::IsAnyLoading(); }));
    // One further frame after the last load, before the test looks at the results.
    Step();
  }
  // A callback that adds `word` to `heard`.
  Action Say(const std::string& word) {
    return [this, word] { heard.push_back(word); };
  }

  std::vector<std::string> heard;
};

}  // namespace Wendrel::Asset
