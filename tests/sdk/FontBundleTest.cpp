/*
 * Ships a small font bundle and checks which font name the front reports before and after the
 * bundle is loaded.
 */
#include "sdk/WSDK.h"
#include "tests/assets/BundleTest.h"

namespace Wendrel::Asset {

using FontBundleTest = BundleTest;

TEST_F(FontBundleTest, TheFrontKeepsTheFirstHanFontOnceTheBundleIsLoaded) {
  WriteResource("CipherKeys.json", Files::Read(SourcePath("resources/CipherKeys.json")).value());
  Ship("font", Zip({{"HanSans.txt", "licence"},
                    {"Latin.ttf", "1"},
                    {"MyHanSans-Bold.otf", "2"},
                    {"MyHanSans-Thin.otf", "3"}}));
  const W_SDK::WSDK* front = W_SDK::WSDK::Instance();
  Finish(Asset::Init());
  EXPECT_EQ(front->font(), "");
  Finish(Asset::LoadAb("font"));
  Step();
  // HanSans.txt comes first but is not taken; Bold precedes Thin, and its extension is dropped.
  EXPECT_EQ(front->font(), "MyHanSans-Bold");
}

}  // namespace Wendrel::Asset
