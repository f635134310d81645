#include <gtest/gtest.h>

#include <cstring>

#include "engine/draw/raster/PixelPages.h"

namespace {

constexpr size_t kKiB = 1 << 10;

// Holds on to whatever spares earlier tests left, so that each test starts with none.
class PixelPagesTest : public testing::Test {
 protected:
  void SetUp() override { earlier_ = PixelPages::Take(PixelPages::kMostSpare); }
  void TearDown() override { PixelPages::Give(earlier_, PixelPages::kMostSpare); }

  static char* Take(size_t bytes) { return static_cast<char*>(PixelPages::Take(bytes)); }

 private:
  void* earlier_ = nullptr;
};

TEST_F(PixelPagesTest, GivenPagesServeTheNextRasters) {
  ASSERT_EQ(PixelPages::SpareBytes(), 0u);
  char* large = Take(1024 * kKiB);
  PixelPages::Give(large, 1024 * kKiB);
  EXPECT_EQ(PixelPages::SpareBytes(), 1024 * kKiB);

  // A smaller raster is cut from the spare, and the rest stays for the next.
  char* first = Take(256 * kKiB);
  char* second = Take(768 * kKiB);
  EXPECT_EQ(first, large);
  EXPECT_EQ(second, large + 256 * kKiB);
  EXPECT_EQ(PixelPages::SpareBytes(), 0u);

  // Neighbours given back join again, so that a raster as large as both needs nothing fresh.
  PixelPages::Give(second, 768 * kKiB);
  PixelPages::Give(first, 256 * kKiB);
  EXPECT_EQ(Take(1024 * kKiB), large);
  PixelPages::Give(large, 1024 * kKiB);
}

TEST_F(PixelPagesTest, ARasterLargerThanEverySpareGathersThem) {
  // Two spares apart, with a raster still in use between them.
  char* pages = Take(768 * kKiB);
  char* inUse = pages + 256 * kKiB;
  PixelPages::Give(pages, 256 * kKiB);
  PixelPages::Give(pages + 512 * kKiB, 256 * kKiB);
  std::memset(inUse, 0x5A, 256 * kKiB);

  // Only as much of the second spare is moved as the raster lacks.
  char* gathered = Take(384 * kKiB);
  EXPECT_EQ(PixelPages::SpareBytes(), 128 * kKiB);
  std::memset(gathered, 1, 384 * kKiB);
  for (size_t i = 0; i < 256 * kKiB; i += 4 * kKiB) ASSERT_EQ(inUse[i], 0x5A) << i;
  PixelPages::Give(gathered, 384 * kKiB);
  PixelPages::Give(inUse, 256 * kKiB);
}

TEST_F(PixelPagesTest, KeepsNoMoreThanItsBudget) {
  const size_t half = PixelPages::kMostSpare / 2 + 64 * kKiB;
  char* pieces[] = {Take(half), Take(half), Take(2 * PixelPages::kMostSpare)};
  PixelPages::Give(pieces[0], half);
  PixelPages::Give(pieces[1], half);
  EXPECT_EQ(PixelPages::SpareBytes(), half);  // The older went back to the system.
  PixelPages::Give(pieces[2], 2 * PixelPages::kMostSpare);
  EXPECT_EQ(PixelPages::SpareBytes(), half);
}

}  // namespace
