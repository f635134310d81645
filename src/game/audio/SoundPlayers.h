#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

// Components with which a scene plays sounds through the MusicManager. Without one they are silent.

// Starts its music when the node starts.
class PlayMusic : public Component {
 public:
  void Start() override;

  AudioClip musicClip;

  SCENE_FIELDS(musicClip);
};

// Plays its effect each time that it is enabled.
class PlayOnAwake : public Component {
 public:
  void OnEnable() override;

  AudioClip audioClip;

  SCENE_FIELDS(audioClip);
};

// What a control does: a note for whoever reads the scene.
enum class ActionClick { None, Open, Close, Confirm, Switch };
SCENE_ENUM(ActionClick, None, Open, Close, Confirm, Switch);

// Gives a sound to the Button, UIButton or Toggle on its node.
class PlaySoundOnClick : public Component {
 public:
  void Awake() override;
  void PlaySound();

  AudioClip sound;
  bool isEnableSoundToggle = true;  // False: a Toggle stays silent.
  ActionClick actionClick = ActionClick::None;

  SCENE_FIELDS(sound, isEnableSoundToggle, actionClick);
  SCENE_METHODS(PlaySound);
};
