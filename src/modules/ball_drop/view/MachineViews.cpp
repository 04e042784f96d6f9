/*
 * Drives what the player sees and hears of the machine. A drop picks a prize by its weight, looks
 * for a recorded track that ends in that prize and starts near the current moment of the shared
 * cycle, and replays it on the ball. Movers read the same kind of clock, so moving parts and
 * recordings can agree. Playback events then set off clicks, lights and spin, and report the
 * result. Coins, spawned effects, the top bar and the jukebox for sounds and music work beside
 * this.
 */
#include "modules/ball_drop/view/MachineViews.h"

#include <cmath>
#include <numbers>
#include <set>

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/signals/MachineSignals.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

constexpr float TwoPi = 6.2831855f;

float WaveOffset(float amplitude, float cycle, float phase, float smoothness, float t) {
  // A cycle of 0 means no movement and also keeps the division from running. The phase is in units
  // of time: with an amplitude of 10, a cycle of 4 and no phase, t = 1 is a quarter turn and gives
  // an offset of 10.
  return cycle == 0 ? 0 : amplitude * MoverWave(TwoPi / cycle * (t + phase), smoothness);
}

}  // namespace

// One default source, when set, drives everything that asks here; otherwise it is the game time of
// the component's own loop.
float SynchronizedTime::Now(const Component& component) {
  return defaultTimeSource ? defaultTimeSource->time() : static_cast<float>(component.Loop().GameTime().count());
}

void SynchronizedMover::Start() {
  // The offsets are measured from this pose, so they never add up from frame to frame.
  _origin = position();
  _rotation = rotation();
}

void SynchronizedMover::LateUpdate() {
  const float t = timeSource ? timeSource->time() : SynchronizedTime::Now(*this);
  // Nothing is written while the time stands still.
  if (t == std::exchange(_lastTime, t)) return;
  // With both cycles at 0 the position is left alone, so other code may still move the item;
  // rotation is treated the same way below.
  if (cycle.x() != 0 || cycle.y() != 0) {
    setPosition(_origin + QPointF(WaveOffset(amplitude.x(), cycle.x(), phase.x(), smoothness.x(), t),
                                  WaveOffset(amplitude.y(), cycle.y(), phase.y(), smoothness.y(), t)));
  }
  if (cycle.z() != 0) setRotation(_rotation + WaveOffset(amplitude.z(), cycle.z(), phase.z(), smoothness.z(), t));
}

void PhysicsPlayback::Start() {
  if (playOnStart >= 0 && data && playOnStart < static_cast<int>(data->tracks.size())) PlayTrack(playOnStart);
}

float PhysicsPlayback::synchedTime() const {
  const float now = SynchronizedTime::Now(*this);
  // The time is wrapped to the recording's cycle. Without a positive cycle the bound is so large
  // that, in effect, it does not wrap.
  return Wrap0N(now, data && data->startCycleTime > 0 ? data->startCycleTime : 3.4028235e38f);
}

bool PhysicsPlayback::PlayTrack(int trackIndex) {
  // The search for a track answers -1 when it finds none, and that ends here as false.
  if (trackIndex < 0 || !data) return false;
  StartRoutine(Play(trackIndex));
  return true;
}

bool PhysicsPlayback::PlayTrackStartingNearCurrentTime(const std::function<bool(int)>& validator) {
  return data && PlayTrack(GetIndexOfTrackStartingNearTime(*data, validator, synchedTime()));
}

void PhysicsPlayback::PlaceAt(float x, float y) {
  // Recordings give the centre of the ball, whereas an item is placed by its top left corner.
  setPosition({x - width() / 2, y - height() / 2});
}

void PhysicsPlayback::SetExtraRotation(double degrees) {
  // Brings the angle into the range from 0 up to 360, negative ones too: -30 becomes 330 and 370
  // becomes 10.
  _extraRotation = std::fmod(std::fmod(degrees, 360) + 360, 360);
  // While a track plays, Apply adds the extra angle on its own, so it is set directly just between
  // plays.
  if (!IsPlaying()) setRotation(lastZAngle + _extraRotation);
}

void PhysicsPlayback::Apply(const PhysicsRecordingData::Keyframe& a, const PhysicsRecordingData::Keyframe& b, float t) {
  const auto [x, y, z] = StateBetween(a, b, t);
  PlaceAt(x, y);
  // The recorded angle is kept without the extra one, so that the spin can be worked out as the
  // difference from the item's rotation.
  lastZAngle = z;
  setRotation(z + _extraRotation);
}

Routine PhysicsPlayback::Play(int trackIndex) {
  // The routine holds its own share of the recording. The track below is a reference into it and
  // must stay valid across frames even if data is replaced.
  const std::shared_ptr<const PhysicsRecordingData> recording = data;
  const PhysicsRecordingData::Track& track = recording->tracks.at(trackIndex);
  bool resultKnown = false;
  // This is -1 for a track without keyframes, which then skips straight to the closing events.
  const int last = static_cast<int>(track.keyframes.size()) - 1;
  bool waited = false;
  if (last >= 0) {
    playbackTime = synchedTime();
    playbackEndTime = track.keyframes[last].time;
    const QPointF centre = position() + QPointF(width() / 2, height() / 2);
    // The first stretch leads from where the ball is now to the track's first keyframe, so it
    // glides in and does not jump.
    PhysicsRecordingData::Keyframe a{
        .time = playbackTime, .pos = {static_cast<float>(centre.x()), static_cast<float>(centre.y()), lastZAngle}};
    bool firstFrame = true;
    for (int i = -1; i < last && IsComponentEnabled(); ++i) {
      onPlaybackKeyframe.Raise(i);
      const PhysicsRecordingData::Keyframe& b = track.keyframes[i + 1];
      // A keyframe whose time has already passed takes no frame; the loop moves on to the next
      // one.
      while (playbackTime <= b.time && IsComponentEnabled()) {
        Apply(a, b, playbackTime);
        playbackTime += static_cast<float>(Loop().DeltaTime().count());
        // The result is held back on the first pass, even if its time has come, so it is raised at
        // the earliest one frame into the playback.
        if (!firstFrame && !resultKnown && playbackTime >= track.resultKnownTime) {
          resultKnown = true;
          onResultKnown.Raise(track.resultKnownTime);
        }
        firstFrame = false;
        waited = true;
        co_await NextFrame();
      }
      a = b;
    }
    // Frames seldom fall exactly on the last keyframe, so the closing pose is set explicitly.
    if (IsComponentEnabled()) Apply(track.keyframes[last], track.keyframes[last], track.keyframes[last].time);
  }
  // Even a track that needed no frame waits for one, so the closing events do not come in the same
  // step as the start.
  if (!waited) co_await NextFrame();
  if (IsComponentEnabled()) onPlaybackKeyframe.Raise(last);
  // Raised here if the loop never reached the time, also when the component was disabled on the
  // way, so that a listener is not left waiting.
  if (!resultKnown) onResultKnown.Raise(track.resultKnownTime);
  playbackTime = playbackEndTime;
}

VavudezarPlayback::VavudezarPlayback() {
  // Until real weights are set, the six prizes are equally likely.
  for (int index = 0; index < 6; ++index) chances.push_back({.chance = 1, .rewardIndex = index});
}

void VavudezarPlayback::Inject(Container& container) {
  _random = &container.Get<IRandom>();
}

int VavudezarPlayback::Play() {
  // A rigged index of 0 or more goes ahead of the weights.
  if (rigged >= 0) return PlayPredetermined(rigged);
  const float sum = SumOfChances(chances);
  if (sum <= 0) return -1;
  // Within the sum, so that every draw lands on an entry.
  const auto r = static_cast<float>(_random->Value() * sum);
  // The drawn entry comes first. The others serve as a fallback when no recorded track pays it, so
  // the index returned is the one really played.
  for (const Chance& entry : DrawOrder(chances, r)) {
    if (PlayWithSelectedChance(entry)) return entry.rewardIndex;
  }
  return -1;
}

int VavudezarPlayback::PlayPredetermined(int rewardIndex) {
  const int target = rigged >= 0 ? rigged : rewardIndex;
  // Puts the nearest indices first, so a missing track gives way to a neighbour: for 4 that is 4,
  // then 3 and 5 in either order, then 2. The member list itself is reordered.
  std::ranges::sort(chances, {}, [target](const Chance& entry) { return std::abs(entry.rewardIndex - target); });
  for (const Chance& entry : chances) {
    if (PlayWithSelectedChance(entry)) return entry.rewardIndex;
  }
  return -1;
}

bool VavudezarPlayback::PlayWithSelectedChance(const Chance& chance) {
  if (!ball) return false;
  // The playback loops run only while the component is enabled, so this has to come before the
  // track is started.
  ball->SetComponentEnabled(true);
  ResetSpin();
  ResetPegs();
  const int wanted = chance.rewardIndex;
  if (!ball->PlayTrackStartingNearCurrentTime([wanted](int resultIndex) { return resultIndex == wanted; }))
    return false;
  _resultIndex = wanted;
  _lastKeyframeTime = ball->synchedTime();
  // Subscriptions from an earlier drop go first; otherwise one keyframe would be handled twice.
  _ballEvents.Clear();
  _ballEvents += ball->onPlaybackKeyframe.Subscribe([this](int index) { OnKeyframe(index); });
  _ballEvents += ball->onResultKnown.Subscribe([this](float time) { OnResultKnown(time); });
  return true;
}

// A longer gap than a step between keyframes means that the ball has flown, and struck what it came to.
void VavudezarPlayback::OnKeyframe(int index) {
  if (!ball || !ball->data) return;
  const float now = ball->synchedTime();
  // With a step of 0.02 s, for instance, a gap above 0.03 s counts as a flight. The first two
  // indices, -1 and 0, belong to the glide into the track and are left out.
  if (index > 0 && now - _lastKeyframeTime > 1.5f * ball->data->simulationDeltaTime) {
    if (Jukebox::Inst) Jukebox::Inst->PlaySFX("sfx_click", static_cast<float>(_random->Range(1.45, 1.5)));
    const double p = _random->Value();
    const double q = _random->Value();
    // Squaring p favours fast spins: p = 0.5 still leaves three quarters of the speed. The second
    // draw picks the direction.
    _spin = spinSpeed * (1 - p * p) * (q < 0.5 ? 1 : -1);
    const QPointF at = ball->position() + QPointF(ball->width() / 2, ball->height() / 2);
    for (const BumperHead& head : bumperHeads ? *bumperHeads : std::vector<BumperHead>{}) {
      const QPointF gap = head.position - at;
      // The squared reach of a strike, in the machine's units.
      constexpr double Reach = 0.0676 * 100 * 100;
      // Reach is 676, the square of 26, so heads closer than 26 units to the ball's centre light
      // up. Comparing squares saves the root.
      if (head.head && QPointF::dotProduct(gap, gap) < Reach) head.head->setProperty("lit", true);
    }
  }
  _lastKeyframeTime = now;
}

void VavudezarPlayback::OnResultKnown(float time) {
  // From here on, keyframes bring no more clicks and no new spin; Update lets the last spin die
  // away.
  _ballEvents.Clear();
  onResultIndexHit.Raise(_resultIndex, time);
  _slowingDown = true;
}

void VavudezarPlayback::Update() {
  const double dt = Loop().DeltaTime().count();
  // The spin shrinks to a tenth in each second whatever the frame rate, so 90 becomes 9 after one
  // second. Below 0.001 it is left as it is.
  if (_slowingDown && _spin * _spin > 1e-6) _spin -= _spin * (1 - std::pow(1 - 0.9, dt));
  // Rotation less the recorded angle is the extra angle so far, and this frame's share is added.
  // At rotation 50, recorded angle 20, spin 100 and a frame of 0.02 s, the extra goes from 30 to
  // 32.
  if (ball) ball->SetExtraRotation(ball->rotation() - ball->lastZAngle + _spin * dt);
}

void VavudezarPlayback::ResetSpin() {
  _slowingDown = false;
  _spin = -spinSpeed;
  if (ball) ball->lastZAngle = 0;
}

void VavudezarPlayback::ResetPegs() {
  if (!bumperHeads) return;
  for (const BumperHead& head : *bumperHeads) {
    if (head.head) head.head->setProperty("lit", false);
  }
}

void VavudezarPlayback::Stop() {
  if (!ball) return;
  // Disabling the ball makes its playback routine leave its loops.
  ball->SetComponentEnabled(false);
  ResetSpin();
  ResetPegs();
}

void DropButton::EnableButton(bool enable, MMButtonState state) {
  interactable = enable;
  // A disabled button keeps its last text and price; only the effect is switched off.
  if (!enable) {
    freeDropEffect = false;
    return;
  }
  // A state outside these three leaves the look as it was, though the button has already been
  // enabled.
  switch (state) {
    case MMButtonState::FreeDrop:
    case MMButtonState::Drop:
    case MMButtonState::Buy:
      buttonState = static_cast<int>(state);
      freeDropEffect = state == MMButtonState::FreeDrop;
      text = state == MMButtonState::Buy ? "BUY" : "DROP";
      // A free drop and a paid one both read DROP; the price tells them apart.
      priceText = state == MMButtonState::Drop ? "1 gold" : "";
      break;
  }
}

void VavudezarDetectBall::Inject(Container& container) {
  _model = &container.Get<IVizizarododEzoveveModel>();
}

// Point in rectangle: the ball's centre, in the slot's own frame.
void VavudezarDetectBall::Update() {
  if (!ballItem || !ballItem->isVisible()) return;
  const QPointF centre = mapFromItem(ballItem, ballItem->boundingRect().center());
  if (!boundingRect().contains(centre)) return;
  _model->SetWinningSlot(slotNumber);
  // The slot goes quiet right after its report, so the same ball is not counted again on the next
  // frame. The model then asks for the other triggers to be turned off.
  SetActive(false);
  _model->TurnOffRewardTriggers();
}

void VavudezarCoins::Inject(Container& container) {
  _random = &container.Get<IRandom>();
}

void VavudezarCoins::Burst() {
  // A new burst drops the flights of the one before, then scatters the child items around the
  // centre, up to 60 units sideways and 20 up or down.
  _flights.clear();
  for (QQuickItem* const coin : childItems()) {
    coin->setPosition({_random->Range(-1.5, 1.5) * 40, _random->Range(-0.5, 0.5) * 40});
    coin->setRotation(_random->Range(0, 360));
    coin->setVisible(true);
    const double angle = _random->Range(0.0, 2 * std::numbers::pi);
    // The y axis points down, so the upward push is negative. Each axis gets its own random
    // strength along the chosen angle.
    _flights.push_back({coin,
                        QPointF(std::cos(angle) * randomForce * _random->Value(),
                                -upwardForce + std::sin(angle) * randomForce * _random->Value()),
                        _random->Range(-1.0, 1.0) * randomTorque});
  }
  // After four seconds the coins are hidden and put back at the origin. With the list empty,
  // Update has nothing left to move.
  _gathering = Loop().After(4s, [this] {
    for (const Flight& flight : _flights) {
      if (!flight.coin) continue;
      flight.coin->setVisible(false);
      flight.coin->setPosition({});
    }
    _flights.clear();
  });
}

void VavudezarCoins::Update() {
  const double dt = Loop().DeltaTime().count();
  for (Flight& flight : _flights) {
    if (!flight.coin) continue;
    // Speed changes before position. At -100 with a gravity of 200, a step of 0.1 s gives -80 and
    // moves the coin up by 8.
    flight.velocity.ry() += gravity * dt;
    flight.coin->setPosition(flight.coin->position() + flight.velocity * dt);
    flight.coin->setRotation(flight.coin->rotation() + flight.spin * dt);
  }
}

void Spawner::Spawn() {
  if (!IsActive() || effect.isEmpty()) return;
  if (maxObjects >= 0) {
    // Items that have since been destroyed are cleared out first, so the limit counts those still
    // alive. A limit of 0 spawns nothing, and a negative one means no limit.
    std::erase_if(_spawned, [](const Ref<QQuickItem>& item) { return item.isNull(); });
    if (static_cast<int>(_spawned.size()) >= maxObjects) return;
  }
  QQuickItem* const made = GetScene().Instantiate(effect.toStdString(), this);
  // Without a limit the items are not tracked, so GetSpawnObjectCount does not count them and
  // OnDisable does not remove them.
  if (maxObjects >= 0) _spawned.emplace_back(made);
}

int Spawner::GetSpawnObjectCount() {
  std::erase_if(_spawned, [](const Ref<QQuickItem>& item) { return item.isNull(); });
  return static_cast<int>(_spawned.size());
}

void Spawner::OnDisable() {
  if (!destroySpawnedObjectsOnDisable || maxObjects < 0) return;
  for (const Ref<QQuickItem>& item : _spawned) {
    // Deletion is put off until control returns to the event loop, so the item may still be in use
    // during this call.
    if (item) item->deleteLater();
  }
  _spawned.clear();
}

Routine MachineEffect::Play() {
  // A lifetime of 0 or less skips the loop, and the division with it, and the effect is destroyed
  // at once.
  for (double t = 0; t < lifetime; t += Loop().DeltaTime().count()) {
    progress = t / lifetime;
    co_await NextFrame();
  }
  Destroy();
}

void VizizarododEzoveveTopBarView::Inject(Container& container) {
  // The bar hides when a drop is requested and comes back when the prize is collected. The
  // animator is used as the signals arrive, so it has to be set by then.
  SignalBus& bus = container.Get<SignalBus>();
  _subscriptions +=
      bus.Subscribe<MMDropRequestedSignal>([this](const auto&) { animator->SetTrigger(hideTrigger.toStdString()); });
  _subscriptions +=
      bus.Subscribe<MMCollectedSignal>([this](const auto&) { animator->SetTrigger(showTrigger.toStdString()); });
}

void Jukebox::Inject(Container& container) {
  if (Inst) {
    // A second jukebox lends its sounds to the first.
    Inst->sfx.append(sfx);
    Inst->music.append(music);
    // Warnings are off here, since the entries already mapped would each be reported as
    // duplicates.
    Inst->BuildMaps(false);
    return Destroy();
  }
  Inst = this;
  _services = &container;
  _updates = &container.Get<UpdateMgr>();
  _realTime = &container.Get<RealTime>();
  auto& audio = container.Get<IAudioManagerService>();
  _effectsGroup = audio.GetAudioMixerGroup("FX");
  _music = std::make_unique<AudioSource>(container.Get<FrameLoop>(), container.Get<Application>(),
                                         container.Get<IAudioOutput>());
  _music->OutputGroup = audio.GetAudioMixerGroup("Music");
  BuildMaps(true);
  // An unknown opening track is not passed on, because PlayMusic would remember its name as the
  // last one tried.
  if (_tracks.contains(initialMusic.toStdString())) PlayMusic(initialMusic.toStdString(), kDefaultMusicBlendTime);
}

void Jukebox::BuildMaps(bool warn) {
  // Before injection there are no services to load sounds with.
  if (!_services) return;
  auto& assets = _services->Get<IAssetLoadingService>();
  // A clip that was swapped in goes ahead of the asset, even when the swap came before the maps
  // were built.
  const auto clipOf = [&](const auto& entry) {
    const auto swapped = _swapped.find(entry.name.toStdString());
    return swapped != _swapped.end() ? swapped->second : assets.GetSound(entry.asset.toStdString());
  };
  std::set<std::string, std::less<>> listed;
  for (const JukeboxEffect* const effect : sfx) {
    const std::string id = effect->name.toStdString();
    // The first entry for a name wins. Names mapped by an earlier call are skipped as well, so
    // their pools are not rebuilt.
    if (!listed.insert(id).second || _effects.contains(id)) {
      if (warn) OrlundLog::LogWarning("duplicate sound ID in jukebox! " + id);
      continue;
    }
    FillPool(_effects[id], *effect, clipOf(*effect));
  }
  listed.clear();
  for (const JukeboxMusic* const track : music) {
    const std::string id = track->name.toStdString();
    if (!listed.insert(id).second || _tracks.contains(id)) {
      if (warn) OrlundLog::LogWarning("duplicate music ID in jukebox! " + id);
      continue;
    }
    // The adjustment is relative to full volume: -0.25 gives 0.75.
    _tracks[id] = {clipOf(*track), static_cast<float>(1 + track->volumeAdjust), !track->noLoop};
  }
  // Newly made sources know nothing of the mutes in force, so these are applied again.
  ApplyMutes();
}

void Jukebox::FillPool(Pool& pool, const JukeboxEffect& effect, const AudioClipPtr& clip) {
  pool.sources.clear();
  pool.next = 0;
  // A repeat count of 2 gives three sources. There is always at least one, which is why other
  // methods may take the front of a pool unchecked.
  for (int i = 0; i < std::max(1, effect.repeatCount + 1); ++i) {
    auto& source = *pool.sources.emplace_back(std::make_unique<AudioSource>(
        _services->Get<FrameLoop>(), _services->Get<Application>(), _services->Get<IAudioOutput>()));
    source.Clip = clip;
    source.Volume = static_cast<float>(1 + effect.volumeAdjust);
    source.OutputGroup = _effectsGroup;
  }
}

void Jukebox::PreloadSFX(const std::string& key) {
  const auto found = _effects.find(key);
  if (found == _effects.end()) return;
  AudioSource& first = *found->second.sources.front();
  if (first.IsPlaying()) return;
  // The first source is started and stopped at volume 0, so nothing is heard, and then gets its
  // volume back. One that is playing is left alone.
  const float volume = std::exchange(first.Volume, 0.0f);
  first.Play();
  first.Stop();
  first.Volume = volume;
}

const JukeboxEffect* Jukebox::ExposedEffect(const std::string& key) const {
  for (const JukeboxEffect* const effect : sfx) {
    if (effect->autoAssetBundled && effect->name.toStdString() == key) return effect;
  }
  return nullptr;
}

const JukeboxMusic* Jukebox::ExposedMusic(const std::string& key) const {
  for (const JukeboxMusic* const track : music) {
    if (track->autoAssetBundled && track->name.toStdString() == key) return track;
  }
  return nullptr;
}

// The names are added to the list as it stands; what the caller already had in it is kept.
void Jukebox::GetExposedAssetKeys(std::vector<std::string>& keys) const {
  for (const JukeboxEffect* const effect : sfx) {
    if (effect->autoAssetBundled) keys.push_back(effect->name.toStdString());
  }
  for (const JukeboxMusic* const track : music) {
    if (track->autoAssetBundled) keys.push_back(track->name.toStdString());
  }
}

AudioClipPtr Jukebox::GetExposedAsset(const std::string& key) const {
  // If an effect and a music track share a key, the effect is the one that answers.
  if (ExposedEffect(key)) {
    const auto found = _effects.find(key);
    if (found != _effects.end()) return found->second.sources.front()->Clip;
  } else if (ExposedMusic(key)) {
    const auto found = _tracks.find(key);
    if (found != _tracks.end()) return found->second.clip;
  } else {
    return nullptr;
  }
  // Before the maps are built, only what was swapped in is known.
  const auto swapped = _swapped.find(key);
  return swapped != _swapped.end() ? swapped->second : nullptr;
}

void Jukebox::SetExposedAsset(const std::string& key, AudioClipPtr clip) {
  if (const JukeboxEffect* const effect = ExposedEffect(key)) {
    // Remembered so that a later BuildMaps picks the new clip over the asset.
    _swapped[key] = clip;
    // The effect gets a new pool for the new sound; what the old pool still plays stops.
    const auto found = _effects.find(key);
    if (found != _effects.end()) FillPool(found->second, *effect, clip);
    ApplyMutes();
  } else if (ExposedMusic(key)) {
    _swapped[key] = clip;
    const auto found = _tracks.find(key);
    // Only the track's record changes; the music source keeps its present clip until a blend loads
    // the new one.
    if (found != _tracks.end()) found->second.clip = std::move(clip);
  }
}

void Jukebox::OnDestroy() {
  // A second jukebox that destroyed itself was never Inst, so its end must not clear the first
  // one.
  if (Inst == this) Inst = nullptr;
}

void Jukebox::PlayLastAttemptedMusic() {
  if (!IsMusicPlaying()) PlayMusic(std::exchange(_lastPlayedMusic, {}), kDefaultMusicBlendTime);
}

void Jukebox::PauseMusic(bool pause) {
  if (_music) _music->SetPaused(pause);
}

void Jukebox::GlobalMute(bool flag) {
  // Mutes are counted: two calls with true need two with false. A release without a mute before it
  // is ignored, so the count never falls below 0.
  if (!flag && _globalMutes == 0) return;
  _globalMutes += flag ? 1 : -1;
  ApplyMutes();
}

void Jukebox::MuteSFXOnly(bool flag) {
  if (!flag && _sfxMutes == 0) return;
  _sfxMutes += flag ? 1 : -1;
  ApplyMutes();
}

void Jukebox::ApplyMutes() {
  // Music heeds the global mute alone, while effects heed both counts.
  if (_music) _music->Mute = _globalMutes > 0;
  for (auto& [id, pool] : _effects) {
    for (const auto& source : pool.sources) source->Mute = _globalMutes > 0 || _sfxMutes > 0;
  }
}

AudioSource* Jukebox::PlaySFXLoop(const std::string& name, float volume, float pitch) {
  const auto found = _effects.find(name);
  if (found == _effects.end() || _sfxPauses > 0 || _sfxMutes != 0 || Loop().TimeScale() <= 0) return nullptr;
  Pool& pool = found->second;
  AudioSource& source = *pool.sources[pool.next];
  // A loop does not take over a busy source. Callers get null and have to check for it.
  if (source.IsPlaying()) return nullptr;
  source.Loop = true;
  source.Pitch = std::max(pitch, 0.01f);
  (void)volume;
  source.Play();
  // The sources take turns: in a pool of three, 0, 1, 2 and then 0 again.
  pool.next = (pool.next + 1) % pool.sources.size();
  return &source;
}

void Jukebox::FadeOutSFX(const std::string& name, double fadeSeconds) {
  const auto found = _effects.find(name);
  if (found == _effects.end()) return;
  for (const auto& source : found->second.sources) {
    if (source->IsPlaying()) StartFade(FadeOut(*source, fadeSeconds));
  }
}

// Fades are stepped in real time, in line with the real time steps that FadeOut and Blend add up.
void Jukebox::StartFade(SteppedRoutine fade) {
  // Its sources go with the jukebox, and so does the fade.
  _updates->StartSequence(std::move(fade), SequenceType::RealTime, /*syncStart=*/true,
                          [jukebox = Ref<Jukebox>(this)] { return !jukebox.isNull(); });
}

SteppedRoutine Jukebox::FadeOut(AudioSource& source, double fadeSeconds) {
  const float volume = source.Volume;
  for (double t = 0; t < fadeSeconds && source.IsPlaying(); t += _realTime->DeltaTime().count()) {
    // A straight line down to 0: from volume 1 over 2 s, it stands at 0.75 after half a second.
    source.Volume = static_cast<float>(volume * (fadeSeconds - t) / fadeSeconds);
    co_yield {};
  }
  source.Stop();
  // The source goes back to its pool, so loop and volume are restored for the next sound that uses
  // it.
  source.Loop = false;
  source.Volume = volume;
}

AudioSource* Jukebox::PlaySFX(const std::string& name, float pitch) {
  const auto found = _effects.find(name);
  if (found == _effects.end() || _sfxPauses > 0 || _sfxMutes != 0) return nullptr;
  Pool& pool = found->second;
  // Unlike PlaySFXLoop, this takes the next source even if it is still playing, and it does not
  // look at the time scale.
  AudioSource& source = *pool.sources[pool.next];
  source.Pitch = std::max(pitch, 0.01f);
  source.Play();
  pool.next = (pool.next + 1) % pool.sources.size();
  return &source;
}

void Jukebox::PlayMusic(const std::string& name, double fadeSeconds) {
  if (!_music || (name == _lastPlayedMusic && _music->IsPlaying())) return;
  // Stored before the lookup, so a name that is not known yet can be tried again through
  // PlayLastAttemptedMusic.
  _lastPlayedMusic = name;
  // With nothing playing there is nothing to fade out, and a length of 0 lets the new track start
  // at full volume.
  if (!_music->IsPlaying()) fadeSeconds = 0;
  // An empty name skips the lookup and goes on to Blend, which fades the music out and leaves
  // silence.
  if (!name.empty()) {
    const auto track = _tracks.find(name);
    if (track == _tracks.end() || track->second.clip == _music->Clip) return;
  }
  if (_blending) {
    // Only the latest request is kept while a blend runs; a newer one replaces it.
    _onDeck = {name, fadeSeconds};
    return;
  }
  StartFade(Blend(name, fadeSeconds));
}

// The name is taken by value because the routine outlives the caller's string. Half of the time
// goes to fading out and half to fading in, so 2 s make one second each.
SteppedRoutine Jukebox::Blend(std::string name, double fadeSeconds) {
  _blending = true;
  const double half = fadeSeconds / 2;
  const float from = _music->Volume;
  for (double t = 0; t < half; t += _realTime->DeltaTime().count()) {
    _music->Volume = static_cast<float>(from * (1 - t / half));
    co_yield {};
  }
  _music->Stop();
  // A request that came during the fade-out takes over here, before a clip is loaded. Its name is
  // used, but the length of the running blend stays.
  if (_onDeck) name = std::exchange(_onDeck, std::nullopt)->first;
  const auto track = _tracks.find(name);
  if (name.empty() || track == _tracks.end()) {
    _blending = false;
    co_return;
  }
  _music->Clip = track->second.clip;
  _music->Loop = track->second.loop;
  _music->Volume = 0;
  _music->Play();
  for (double t = 0; t < half; t += _realTime->DeltaTime().count()) {
    _music->Volume = static_cast<float>(track->second.volume * t / half);
    co_yield {};
  }
  _music->Volume = track->second.volume;
  _blending = false;
  // A request that came during the fade-in gets a blend of its own, with its own length, now that
  // this one is complete.
  if (_onDeck) {
    const auto [next, fade] = *std::exchange(_onDeck, std::nullopt);
    StartFade(Blend(next, fade));
  }
}

}  // namespace vorlix
