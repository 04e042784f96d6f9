// The parts that the ball-drop machine is made of: movers, the ball's playback, the drop button, slot triggers,
// the coin burst, effect spawners, the help panels, the top bar and the machine's sound player.
#pragma once

#include <QQmlComponent>
#include <QVector3D>

#include "modules/ball_drop/ISynchronizedTimeSource.h"
#include "modules/ball_drop/MachineOutcome.h"
#include "ostrel/update_manager/UpdateMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IRandom;
class IVizizarododEzoveveModel;

/// The clock that movers and playbacks follow unless they are given their own.
struct SynchronizedTime {
  static inline ISynchronizedTimeSource* defaultTimeSource = nullptr;
  /// The default source's time, else the game's.
  static float Now(const Component& component);
};

/// Swings an object in step with the machine's clock: x and y move it, z turns it.
class SynchronizedMover : public Component {
  Q_OBJECT
  TUNED(QVector3D, amplitude, {})
  TUNED(QVector3D, cycle, {})
  TUNED(QVector3D, phase, {})
  TUNED(QVector3D, smoothness, {})

public:
  ISynchronizedTimeSource* timeSource = nullptr;

protected:
  void Start() override;
  void LateUpdate() override;

private:
  QPointF _origin;
  double _rotation = 0;
  float _lastTime = -3.4028235e38f;
};

/// Replays a recorded track on the ball, frame by frame. Its item is the ball, placed by its centre.
class PhysicsPlayback : public Component {
  Q_OBJECT
  TUNED(int, playOnStart, -1)

public:
  std::shared_ptr<const PhysicsRecordingData> data;

  bool PlayTrack(int trackIndex);
  bool PlayTrackStartingNearCurrentTime(const std::function<bool(int)>& validator);
  bool IsPlaying() const { return playbackTime < playbackEndTime; }
  float synchedTime() const;
  void SetExtraRotation(double degrees);
  /// Puts the ball's centre there, in its parent's units.
  void PlaceAt(float x, float y);

  float playbackTime = 0;
  float playbackEndTime = 0;
  float lastZAngle = 0;

  Event<int> onPlaybackKeyframe;
  Event<float> onResultKnown;

protected:
  void Start() override;

private:
  Routine Play(int trackIndex);
  void Apply(const PhysicsRecordingData::Keyframe& a, const PhysicsRecordingData::Keyframe& b, float t);

  double _extraRotation = 0;
};

/// A peg head that lights up when the ball strikes near it.
struct BumperHead {
  Ref<QQuickItem> head;
  QPointF position;
};

/// Draws each drop's prize, plays a track that ends in it, and lights the pegs that the ball strikes.
class VavudezarPlayback : public Component {
  Q_OBJECT
  WIRED(vorlix::PhysicsPlayback*, ball)
  TUNED(int, rigged, -1)
  TUNED(double, spinSpeed, 202.5)

public:
  VavudezarPlayback();

  void SetChances(const std::array<float, 6>& newChances) { vorlix::SetChances(chances, newChances); }
  /// The reward index whose track began, or -1.
  int Play();
  int PlayPredetermined(int rewardIndex);
  void Stop();

  std::vector<Chance> chances;
  std::shared_ptr<std::vector<BumperHead>> bumperHeads;
  /// Raised once per play, when the track's result is known.
  Event<int, float> onResultIndexHit;

protected:
  void Inject(Container& container) override;
  void Start() override { ResetSpin(); }
  void Update() override;

private:
  bool PlayWithSelectedChance(const Chance& chance);
  void OnKeyframe(int index);
  void OnResultKnown(float time);
  void ResetSpin();
  void ResetPegs();

  IRandom* _random = nullptr;
  double _spin = 0;
  bool _slowingDown = false;
  int _resultIndex = -1;
  float _lastKeyframeTime = 0;
  Subscriptions _ballEvents;
};

enum class MMButtonState { FreeDrop = 0, Drop = 1, Buy = 2 };

/// The machine's big button. Its look follows the state it was last enabled in.
class DropButton : public Button {
  Q_OBJECT
  SHOWN(int, buttonState, 1)
  SHOWN(bool, freeDropEffect, false)
  /// What a press costs, on the button's face: a paid drop is pressed knowingly.
  SHOWN(QString, priceText, {})

public:
  void EnableButton(bool enable, MMButtonState state);
  Event<>& DropButtonClicked = Clicked;
};

/// A slot: it reports the first ball whose centre lies in it, and then turns itself off.
class VavudezarDetectBall : public Component {
  Q_OBJECT
  WIRED(int, slotNumber)
  WIRED(QQuickItem*, ballItem)

protected:
  void Inject(Container& container) override;
  void Update() override;

private:
  IVizizarododEzoveveModel* _model = nullptr;
};

/// Throws its child coins up in a ballistic burst, and gathers them again four seconds later.
class VavudezarCoins : public Component {
  Q_OBJECT
  TUNED(double, upwardForce, 900)
  TUNED(double, randomForce, 420)
  TUNED(double, randomTorque, 720)
  TUNED(double, gravity, 1800)

public:
  Q_INVOKABLE void Burst();

protected:
  void Inject(Container& container) override;
  void Update() override;

private:
  struct Flight {
    Ref<QQuickItem> coin;
    QPointF velocity;
    double spin = 0;
  };
  IRandom* _random = nullptr;
  std::vector<Flight> _flights;
  Subscription _gathering;
};

/// Makes an effect from its template on request; with `maxObjects` 0 or more it keeps count and a limit.
class Spawner : public Component {
  Q_OBJECT
  /// The name of the effect's QML file.
  WIRED(QString, effect)
  TUNED(int, maxObjects, -1)
  TUNED(bool, destroySpawnedObjectsOnDisable, false)

public:
  Q_INVOKABLE void Spawn();
  int GetSpawnObjectCount();

protected:
  void OnDisable() override;

private:
  std::vector<Ref<QQuickItem>> _spawned;
};

/// The root of a spawned effect, which removes itself once it has played.
class MachineEffect : public Component {
  Q_OBJECT
  TUNED(double, lifetime, 1)
  SHOWN(double, progress, 0)

protected:
  void Start() override { StartRoutine(Play()); }

private:
  Routine Play();
};

/// The machine's own panels: the free drop, the welcome and the help.
class VavudezarPopups : public Component {
  Q_OBJECT
  /// "", "freeDrop", "welcome" or "help".
  SHOWN(QString, current, {})
  TUNED(QString, playNowMessage, QStringLiteral("Drop the ball and win up to the jackpot!"))
  SHOWN(QString, welcomeText, {})

public:
  static inline VavudezarPopups* Inst = nullptr;

  Q_INVOKABLE void ShowFreeDrop() { current = "freeDrop"; }
  Q_INVOKABLE void ShowWelcome() {
    welcomeText = playNowMessage;
    current = "welcome";
  }
  Q_INVOKABLE void ShowHelp() { current = "help"; }
  Q_INVOKABLE void Hide() { current = ""; }
  Q_INVOKABLE void PlayNow() { current = ""; }

protected:
  void Inject(Container&) override {
    if (!Inst) Inst = this;
  }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
};

/// Hides the balance bar while a ball falls, and shows it again with the prize.
class VizizarododEzoveveTopBarView : public Component {
  Q_OBJECT
  WIRED(vorlix::Animator*, animator)
  TUNED(QString, hideTrigger, QStringLiteral("hide"))
  TUNED(QString, showTrigger, QStringLiteral("show"))

protected:
  void Inject(Container& container) override;
};

class JukeboxEffect : public QObject {
  Q_OBJECT
  WIRED(QString, name)
  WIRED(QString, asset)
  TUNED(double, volumeAdjust, 0)
  TUNED(int, repeatCount, 0)
  /// Its sound may be swapped for one of a bundle, through the jukebox's `IAssetExposer` side.
  TUNED(bool, autoAssetBundled, false)
};

class JukeboxMusic : public QObject {
  Q_OBJECT
  WIRED(QString, name)
  WIRED(QString, asset)
  TUNED(double, volumeAdjust, 0)
  TUNED(bool, noLoop, false)
  TUNED(bool, autoAssetBundled, false)
};

/// Lets sounds be swapped by id, for those of a downloaded bundle.
class IAssetExposer {
public:
  virtual ~IAssetExposer() = default;

  /// Appends the ids that may be swapped.
  virtual void GetExposedAssetKeys(std::vector<std::string>& keys) const = 0;
  /// Null for an id that may not be swapped.
  virtual AudioClipPtr GetExposedAsset(const std::string& key) const = 0;
  /// A null clip silences the id.
  virtual void SetExposedAsset(const std::string& key, AudioClipPtr clip) = 0;
};

/// The machine's sound player: effects by id from small pools, and one music at a time, blended.
class Jukebox : public Component, public IAssetExposer {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "sfx")
  WIRED_LIST(vorlix::JukeboxEffect, sfx)
  WIRED_LIST(vorlix::JukeboxMusic, music)
  TUNED(QString, initialMusic, QStringLiteral("default"))

public:
  static constexpr double kDefaultMusicBlendTime = 1.2;
  static inline Jukebox* Inst = nullptr;

  /// The source used, or null for an unknown id.
  AudioSource* PlaySFX(const std::string& name, float pitch = 1);
  /// An empty id blends to silence.
  void PlayMusic(const std::string& name, double fadeSeconds = kDefaultMusicBlendTime);
  void PlayNoMusic(double fadeSeconds) { PlayMusic({}, fadeSeconds); }
  void PlayLastAttemptedMusic();
  void PauseMusic(bool pause);
  /// Counted: the first mute silences everything, the last unmute brings it back.
  void GlobalMute(bool flag);
  void MuteSFXOnly(bool flag);
  void PauseSFX(bool pause) { _sfxPauses += pause ? 1 : -1; }
  /// Loops the effect; refused while the game is paused or the next source still plays.
  AudioSource* PlaySFXLoop(const std::string& name, float volume, float pitch);
  void FadeOutSFX(const std::string& name, double fadeSeconds);
  /// Plays the effect once, unheard, so that its first real play does not wait for the sound to load.
  void PreloadSFX(const std::string& key);
  const std::string& LastPlayedMusic() const { return _lastPlayedMusic; }
  bool IsMusicPlaying() const { return _music && _music->IsPlaying(); }
  const AudioSource* GetCurrentMusic() const { return _music.get(); }

  void GetExposedAssetKeys(std::vector<std::string>& keys) const override;
  AudioClipPtr GetExposedAsset(const std::string& key) const override;
  void SetExposedAsset(const std::string& key, AudioClipPtr clip) override;

protected:
  void Inject(Container& container) override;
  void OnDestroy() override;

private:
  struct Pool {
    std::vector<std::unique_ptr<AudioSource>> sources;
    std::size_t next = 0;
  };
  struct Track {
    AudioClipPtr clip;
    float volume = 1;
    bool loop = true;
  };
  /// Fades run on the update manager's real-time list, so that they go on while the game is paused.
  void StartFade(SteppedRoutine fade);
  SteppedRoutine Blend(std::string name, double fadeSeconds);
  /// Adds the effects and music of the lists that the maps lack; `warn` logs the ids that are there twice.
  void BuildMaps(bool warn);
  void FillPool(Pool& pool, const JukeboxEffect& effect, const AudioClipPtr& clip);
  const JukeboxEffect* ExposedEffect(const std::string& key) const;
  const JukeboxMusic* ExposedMusic(const std::string& key) const;

  Container* _services = nullptr;
  UpdateMgr* _updates = nullptr;
  const RealTime* _realTime = nullptr;
  const AudioMixerGroup* _effectsGroup = nullptr;
  /// Sounds swapped in by id, which outlast a rebuild of the maps.
  std::map<std::string, AudioClipPtr, std::less<>> _swapped;
  std::map<std::string, Pool, std::less<>> _effects;
  std::map<std::string, Track, std::less<>> _tracks;
  std::unique_ptr<AudioSource> _music;
  std::string _lastPlayedMusic;
  std::optional<std::pair<std::string, double>> _onDeck;
  bool _blending = false;
  int _globalMutes = 0;
  int _sfxMutes = 0;
  int _sfxPauses = 0;
  SteppedRoutine FadeOut(AudioSource& source, double fadeSeconds);
  void ApplyMutes();
};

}  // namespace vorlix
