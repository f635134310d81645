#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "game/boxes/ShrinkingBox.h"
#include "game/rating/IReviewClient.h"
#include "game/rating/RateTutorial.h"

// Asks for one to five stars. A high rating leads on to the store's review, a low one to thanks.
class RateBox : public ShrinkingBox {
 public:
  static RateBox* Setup();
  // As for the lucky box: built hidden and asleep before the win that shows it, drawn ahead a
  // frame later, and dropped if the level ends first.
  static void BuildAhead();
  static void DrawAhead() { DrawInstanceAhead<RateBox>(); }
  static void DropAhead() { DropInstanceAhead<RateBox>(); }

  void Start() override;
  // With no star picked.
  void Show() override;

  // Picks the stars up to that one, counted from 0.
  void OnClickStar(int idStar);
  void Rate() { StarChoisseHandle(); }
  // Confirms the stars that are picked; without any, the box stays open.
  void StarChoisseHandle();
  void LateAction() { Close(); }

  int rate = 0;  // The number of stars picked.

 private:
  void LightStars(int count);
  Routine IReqReview();

  std::vector<Ref<Image>> starsActive;  // The lit stars, from the first.
  Ref<RateTutorial> tutorial;
  IReviewClient* _reviewManager = nullptr;  // Null on a device without a store.
  std::optional<ReviewInfo> _playReviewInfo;

  SCENE_FIELDS(starsActive, tutorial);
  SCENE_METHODS(Rate, LateAction);
};
