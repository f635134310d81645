#include <chrono>
#include <thread>

#include "engine/draw/raster/ArtworkCache.h"
#include "engine/text/ShapedText.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

// Pixels as the painters keep them, counting how many were made.
class ArtworkCacheTest : public EngineTest {
 protected:
  const Raster& Get(const Artwork& art) { return cache.Get(art, convert); }

  // Until `count` rasters have been made, for a while at most, as frames would take them in.
  void TakeInUntil(int count) {
    for (int tries = 0; converted < count && tries < 500; ++tries) {
      cache.Prepare({}, convert);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(converted, count);
  }

  // Asks, as each frame would, until the art is no longer stood in for, for a while at most.
  void StandInUntilDrawn(Artwork& art) {
    Artwork* marked[] = {&art};
    for (int tries = 0; art.passing && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      art.passing = false;
      cache.StandInWhileDrawn(marked, convert);
    }
    EXPECT_FALSE(art.passing);
  }

  static Artwork Passing(Artwork art) {
    art.passing = true;
    return art;
  }

  ArtworkCache<Raster> cache;
  int converted = 0;
  std::function<Raster(Raster)> convert = [this](Raster raster) { return ++converted, raster; };
};

TEST_F(ArtworkCacheTest, APassingSizeIsDrawnFromTheNearestCachedOneUntilItsOwnIsDrawn) {
  const Picture& owl = *RedOverBlue().Data();
  EXPECT_EQ(Get(Artwork::OfPicture(owl, Vec2(40))).width, 42);
  EXPECT_EQ(Get(Artwork::OfPicture(owl, Vec2(100))).width, 102);

  const Artwork large = Passing(Artwork::OfPicture(owl, Vec2(90)));
  EXPECT_EQ(Get(large).width, 102);
  EXPECT_EQ(converted, 2);
  TakeInUntil(3);
  EXPECT_TRUE(Get(large).pixels == large.Rasterize().pixels);
  EXPECT_EQ(converted, 3);

  // With no size of its own cached yet, a picture is drawn at once.
  const Artwork other = Passing(Artwork::OfPicture(*SpriteOf("<circle r='9'/>").Data(), Vec2(30)));
  EXPECT_EQ(Get(other).width, 32);
  EXPECT_EQ(converted, 4);
}

TEST_F(ArtworkCacheTest, WhatIsAskedAheadIsTakenInBeforeItIsWanted) {
  const Artwork word = Artwork::OfText(
      std::static_pointer_cast<const ShapedText>(TextLayout::Of("Owl", {})), Vec2(3));
  const Artwork picture = Artwork::OfPicture(*RedOverBlue().Data(), Vec2(70));
  const Artwork* ahead[] = {&word, &picture, &word};
  cache.Ahead(ahead);
  TakeInUntil(2);
  EXPECT_TRUE(Get(word).pixels == word.Rasterize().pixels);
  EXPECT_TRUE(Get(picture).pixels == picture.Rasterize().pixels);
  EXPECT_EQ(converted, 2);
}

// Whether it is still queued or being drawn, it is there at once, and taken in only once.
TEST_F(ArtworkCacheTest, WhatIsWantedBeforeTheWorkerIsDoneIsThereAtOnce) {
  for (int size = 60; size < 70; ++size) {
    const Artwork picture = Artwork::OfPicture(*RedOverBlue().Data(), Vec2(size));
    const Artwork* ahead[] = {&picture};
    cache.Ahead(ahead);
    EXPECT_TRUE(Get(picture).pixels == picture.Rasterize().pixels);
  }
  for (int frame = 0; frame < 3; ++frame) cache.Prepare({}, convert);
  EXPECT_EQ(converted, 10);
}

// A picture at rest that a worker has yet to draw is stood in for while another size of it is
// cached, until the worker is done.
TEST_F(ArtworkCacheTest, WhatAWorkerIsStillDrawingIsStoodInForByAnotherSize) {
  const Picture& owl = *RedOverBlue().Data();
  Get(Artwork::OfPicture(owl, Vec2(40)));
  // Enough to keep every worker busy for a while.
  std::vector<Artwork> busy;
  for (int size = 1500; size < 1510; ++size) {
    busy.push_back(Artwork::OfPicture(*SpriteOf("<circle r='9'/>").Data(), Vec2(size)));
  }
  std::vector<const Artwork*> asked;
  for (const Artwork& art : busy) asked.push_back(&art);
  Artwork atRest = Artwork::OfPicture(owl, Vec2(90));
  asked.push_back(&atRest);
  cache.Ahead(asked);

  Artwork* marked[] = {&atRest};
  ASSERT_TRUE(cache.StandInWhileDrawn(marked, convert));
  EXPECT_TRUE(atRest.passing);
  EXPECT_EQ(Get(atRest).width, 42);
  StandInUntilDrawn(atRest);
  EXPECT_TRUE(Get(atRest).pixels == atRest.Rasterize().pixels);
}

// A picture first wanted at a size smaller than one cached, as a box that grows into place shows it
// at first, is stood in for by that one until a worker has drawn it. One wanted larger than any
// cached size is drawn at once, since stretching would blur it.
TEST_F(ArtworkCacheTest, OnlyALargerCachedSizeStandsInForOneNotYetDrawn) {
  const Picture& owl = *RedOverBlue().Data();
  Get(Artwork::OfPicture(owl, Vec2(90)));
  Artwork larger = Artwork::OfPicture(owl, Vec2(200));
  Artwork* wantedLarger[] = {&larger};
  EXPECT_FALSE(cache.StandInWhileDrawn(wantedLarger, convert));
  EXPECT_FALSE(larger.passing);

  Artwork smaller = Artwork::OfPicture(owl, Vec2(30));
  Artwork* wantedSmaller[] = {&smaller};
  ASSERT_TRUE(cache.StandInWhileDrawn(wantedSmaller, convert));
  EXPECT_EQ(Get(smaller).width, 92);
  StandInUntilDrawn(smaller);
  EXPECT_TRUE(Get(smaller).pixels == smaller.Rasterize().pixels);
}

}  // namespace
