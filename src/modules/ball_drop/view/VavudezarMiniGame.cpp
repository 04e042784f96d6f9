/*
 * Runs the ball-drop screen from opening to settlement. Start asks the model for its data, and
 * Begin then launches Opening, which lays out the board and enables the button. A press charges a
 * free drop or one gold and hands over to the model, whose DropMedallionRequested event leads to
 * DropBall. The playback's result starts RewardSequence, which reports and pays the prize, then
 * runs TierChange to hang the ball up again. The flags for dropping, reporting and crediting are
 * shared with OnDestroy, so a drop cut short is settled without paying twice.
 */
#include "modules/ball_drop/view/VavudezarMiniGame.h"

#include "modules/signals/MachineSignals.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/store/IStoreService.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

constexpr char Source[] = "vizizarododEzoveve";
constexpr char GoldSku[] = "kstGoldSku7";
constexpr CrashAnalyticsFlow MainFlow{"Vizizarodod Ezoveve Main"};
constexpr CrashAnalyticsFlow DropFlow{"Vizizarodod Ezoveve Drop Ball"};
/// How long the cover stays while the camera moves in: the screen's "In" state lasts as long.
constexpr Seconds CoverSeconds{0.8};

// _tierIndex itself may run past the last tier, since TierChange adds to it without a limit and
// LevelLabel has a text for values above 3. Lookups in TierData go through this clamp, because
// at() throws for an index out of range.
int Clamped(int tierIndex) {
  return std::clamp(tierIndex, 0, IVizizarododEzoveveModel::MaxTierIndex);
}

}  // namespace

VavudezarMiniGame::VavudezarMiniGame() {
  // Nine empty texts, one for each slot, stand in until UpdateVavudezarWinAmounts replaces the
  // list.
  slotTexts = QStringList(9, QString());
}

std::string VavudezarMiniGame::SlotPrize(std::int64_t prize) {
  return FormattingTools::FormatBMKC(prize);
}

void VavudezarMiniGame::Inject(Container& container) {
  _model = &container.Get<IVizizarododEzoveveModel>();
  _balances = &container.Get<IBalanceModel>();
  _balanceService = &container.Get<IBalanceService>();
  // Purchases and the store are optional. BuyGold checks both pointers and ends in the error
  // dialog when there is nothing to buy with.
  if (container.Has<IInteractivePurchaseService>()) _purchases = container.Make<IInteractivePurchaseService>();
  _store = container.TryGet<IStoreService>();
  _screens = &container.Get<IScreenManager>();
  _popups = &container.Get<IPopupService>();
  _backKey = &container.Get<IBackButtonProxy>();
  _subscreens = &container.Get<ISubScreenSelector>();
  _orchestrator = &container.Get<IOrchestrator>();
  _bus = &container.Get<SignalBus>();
  _assets = &container.Get<IAssetLoadingService>();

  // The recording is shared: the ball replays its tracks, the lines below take the dropper and
  // slot layout from it, and ShowPegs reads the peg positions. It must be parsed before any of
  // them run.
  _recording = std::make_shared<PhysicsRecordingData>(
      PhysicsRecordingData::Parse(_assets->GetText(recordingAsset.toStdString())));
  ballPlayback->data = _recording;
  // The dropper swings as it did when the tracks were recorded, and the slots lie where they ended.
  const PhysicsRecordingData::Board& layout = _recording->board;
  dropper->setPosition({layout.dropper[0], layout.dropper[1]});
  dropperMover->amplitude = {layout.dropperAmplitude, 0, 0};
  dropperMover->cycle = {layout.dropperCycle, 0, 0};
  dropperMover->smoothness = {layout.dropperSmoothness, 0, 0};
  const QList<QQuickItem*> triggers = rewardTriggers->childItems();
  // Triggers and recorded slots are matched by position in their lists, so the order of the child
  // items matters. With unequal counts the shorter list decides, and extra triggers keep the
  // geometry they had.
  for (int slot = 0; slot < std::min<int>(triggers.size(), layout.slots.size()); ++slot) {
    const PhysicsRecordingData::Rect& rect = layout.slots[slot];
    triggers[slot]->setPosition({rect.x, rect.y});
    triggers[slot]->setSize({rect.w, rect.h});
  }
  SetRewardTriggers(false);

  _subscriptions += _model->SetWinningSlotRequested.Subscribe([this](int slot) { ReturnWinningSlot(slot); });
  _subscriptions += _model->TurnOffRewardTriggersRequested.Subscribe([this] { SetRewardTriggers(false); });
  _subscriptions += _model->DropMedallionRequested.Subscribe([this](const auto& chances) { DropBall(chances); });
  _subscriptions += _model->SetTierUpRequested.Subscribe([this] { StartRoutine(TierChange(+1)); });
  _subscriptions += _model->SetTierDownRequested.Subscribe([this] { StartRoutine(TierChange(-1)); });
  _subscriptions +=
      _balances->BalanceUpdated.Subscribe([this](const std::string& id, std::int64_t previous, std::int64_t current) {
        UpdateTextAboveDropButton(id, previous, current);
      });
  if (_store) {
    // Fetching the product early spares the player a spinner at the first purchase. The callback
    // captures the holder and not the screen, so a late answer has no need of the screen. With an
    // empty error handler, a failure just leaves the holder as it was, and BuyGold asks again.
    _store->GetProductBySkuAsync(GoldSku, [cache = _goldProduct](const StoreProductPtr& product) { *cache = product; },
                                 {});
  }
}

void VavudezarMiniGame::OnEnable() {
  // A source that is already installed is left in place. OnDisable and OnDestroy likewise clear
  // the pointer only while it is this screen's clock, so they do not remove another owner's.
  if (!SynchronizedTime::defaultTimeSource) SynchronizedTime::defaultTimeSource = &_clock;
}

void VavudezarMiniGame::OnDisable() {
  if (SynchronizedTime::defaultTimeSource == &_clock) SynchronizedTime::defaultTimeSource = nullptr;
}

void VavudezarMiniGame::Update() {
  _engineTime = static_cast<float>(Loop().GameTime().count());
}

void VavudezarMiniGame::Start() {
  _engineTime = static_cast<float>(Loop().GameTime().count());
  OrlundLog::BeginUserFlow(MainFlow);
  _bus->Fire<VizizarododEzoveveEnteredSignal>();
  // A new day resets here, before the opening; only a reset that comes later reloads the screen.
  _model->CheckForReset();
  _subscriptions += _model->ProgressReset.Subscribe([this] {
    // The flag lets one reset start one reload: further resets are ignored until Reload clears it,
    // just before it begins again.
    if (!std::exchange(_reloading, true)) StartRoutine(Reload());
  });
  // Read after CheckForReset, so that a reset made there is already reflected in the tier shown.
  _tierIndex = _model->TierIndex();
  UpdateTierCounter();
  _model->GetGameData([this] { Begin(); });
  _model->ReportMinigameStarted();

  _subscriptions += dropButton->DropButtonClicked.Subscribe([this] { OnDropButtonClicked(); });
  _subscriptions += backButton->Clicked.Subscribe([this] { OnBackButtonPressed(); });
  _backKeyListener = _backKey->BackButtonPressedWithoutOpenedPopups.Subscribe([this] { OnBackKey(); });
  _subscriptions += _subscreens->SubscreenChanged.Subscribe([this](const std::string&) {
    // Cancelling first means that repeated changes of subscreen never leave two listeners behind.
    // Away from the default subscreen there is none, so the machine does not react to the back key
    // there.
    _backKeyListener.Cancel();
    if (_subscreens->IsAtDefaultSubscreen()) {
      _backKeyListener = _backKey->BackButtonPressedWithoutOpenedPopups.Subscribe([this] { OnBackKey(); });
    }
  });
  // The button stays off until Opening has hung the ball on the dropper and calls
  // EnableDropButtonByRule.
  dropButton->EnableButton(false, MMButtonState::Drop);
}

void VavudezarMiniGame::PlaySfx(const char* id) const {
  if (Jukebox::Inst) Jukebox::Inst->PlaySFX(id, 1);
}

void VavudezarMiniGame::UpdateTierCounter() {
  // The index counts from zero and the text from one: index 0 reads "Level: 1". The suffix tests
  // the raw index, while the number and the fill use the clamped one.
  tierCounter = "Level: " + std::to_string(Clamped(_tierIndex) + 1) + (_tierIndex > 2 ? "-MAX" : "");
  xpFill = (Clamped(_tierIndex) + 1) / static_cast<double>(IVizizarododEzoveveModel::MaxTierIndex + 1);
}

void VavudezarMiniGame::Begin() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Stays set until Opening has enabled the button, and DebugBegin does nothing meanwhile.
  _starting = true;
  UpdateVavudezarWinAmounts(false);
  UpdateTextAboveDropButton({}, 0, 0);
  StartRoutine(Opening());
}

// The whole machine is laid out under its cover while the camera moves in, so that lifting the cover shows a board
// that is ready to play: the button answers from that moment.
Routine VavudezarMiniGame::Opening() {
  if (Jukebox::Inst) Jukebox::Inst->PlayMusic("mus_wom_intro", 0.5);
  UpdateTextAboveDropButton({}, 0, 0);
  UpdateVavudezarWinAmounts(false);
  rewardText = QString();
  cameraAnimator->SetTrigger("moveIn");
  stationAnimator->SetTrigger("activatelvl" + std::to_string(_model->TierData().at(Clamped(_tierIndex)).ArtTier));
  PlaySfx("sfx_wom_open");
  ShowPegs();
  levelLabel = "JACKPOT";
  priceBoardShown = true;
  priceBoardScale = 1;
  xpFx->setPosition({0, 0});
  xpFx->setVisible(false);
  xpBar->setScale(1);
  buttonBarAnimator->SetTrigger("show");
  ShowTimerBoard();
  co_await AttachBallToDropper();
  // AttachBallToDropper ends with a wait of 0.5 s of its own, so only the remaining 0.3 s of the
  // 0.8 s cover time is waited here. A change to either wait moves the moment the cover lifts.
  co_await WaitForSeconds(CoverSeconds - 0.5s);
  standShown = false;
  EnableDropButtonByRule();
  _starting = false;
  StartRoutine(ShowJackpotBucket());
  // Begin can run again after a reload, so the old label loop is stopped first; two loops would
  // write the same text and scale in turn.
  _labelRoutine.Stop();
  _labelRoutine = StartRoutine(LevelLabel());
  if (Jukebox::Inst) Jukebox::Inst->PlayMusic("mus_wom_loop", 1.5);
}

Routine VavudezarMiniGame::ShowJackpotBucket() {
  OrlundLog::LeaveBreadcrumbTrail();
  jackpotBucketShown = true;
  jackpotBucketScale = 0.2;
  for (double t = 0; t < 0.75; t += Loop().DeltaTime().count()) {
    const double f = t / 0.75;
    // Eases out: growth is fast at first and slows towards full size. Halfway, at t = 0.375, f is
    // 0.5 and the scale is 0.2 + 0.8 * 0.75 = 0.8.
    jackpotBucketScale = 0.2 + 0.8 * (1 - (1 - f) * (1 - f));
    co_await NextFrame();
  }
  // The loop ends once t reaches 0.75 without drawing that last step, so the exact full size is
  // set here.
  jackpotBucketScale = 1;
  levelUpJackpotSpawner->Spawn();
}

void VavudezarMiniGame::ShowPegs() {
  // The pegs are created on the first call only; later calls just reset the depth. The list is
  // shared with the playback, which uses it to light the pegs the ball strikes.
  if (!_bumperHeads) {
    _bumperHeads = std::make_shared<std::vector<BumperHead>>();
    _bumperHeads->reserve(64);
    playback->bumperHeads = _bumperHeads;
    for (const auto& [x, y] : _recording->board.pegs) {
      QQuickItem* const made = GetScene().Instantiate(pegTemplate.toStdString(), pegParent);
      // Recorded positions are peg centres, while an item is placed by its top left corner. A peg
      // 20 wide at x = 100 therefore goes to 90.
      made->setPosition({x - made->width() / 2, y - made->height() / 2});
      _bumperHeads->push_back({made, {x, y}});
    }
  }
  pegsDepth = 0;
}

void VavudezarMiniGame::HidePegs() {
  StartRoutine(SinkPegs());
}

Routine VavudezarMiniGame::SinkPegs() {
  pegsDepth = 1;
  co_await WaitForSeconds(0.5s);
  DestroyPegs();
}

void VavudezarMiniGame::DestroyPegs() {
  // The peg parent keeps its place, which the screen binds to the pegs' depth.
  for (QQuickItem* const peg : pegParent->childItems()) peg->deleteLater();
}

void VavudezarMiniGame::UpdateVavudezarWinAmounts(bool fx) {
  OrlundLog::LeaveBreadcrumbTrail();
  const VizizarododEzoveveTierData& tier = _model->TierData().at(Clamped(_tierIndex));
  QStringList texts;
  for (int i = 0; i < 9; ++i) {
    // Slots are numbered from 1 and this loop from 0, hence i + 1. Several slots may share a
    // reward, so the prize is looked up through the slot's reward index.
    const std::int64_t prize = tier.Rewards[RewardIndexOfSlot(i + 1)];
    texts.push_back(ToQt(SlotPrize(prize)));
    // An effect plays only where the prize differs from the one last shown: 100 to 250 sparkles,
    // 100 to 100 does not. The size check allows for fewer effects than slots.
    if (fx && prize != _slotRewards[i] && i < slotsFx.size()) slotsFx[i]->Spawn();
    // Stored even when fx is false, so that the quiet calls from Begin and Opening set the values
    // that the next tier change is compared with.
    _slotRewards[i] = prize;
  }
  slotTexts = texts;
  // What a ball in the bucket pays, which is more than the tier's jackpot alone.
  const std::int64_t jackpot = MachinePrize(tier, IVizizarododEzoveveModel::JackpotPrizeIndex);
  jackpotText = FormattingTools::FormatCoins(jackpot);
  bucketText = ToQt(SlotPrize(jackpot));
  if (!fx) return;
  for (Spawner* const spawner : machineValueFx) spawner->Spawn();
  PlaySfx("sfx_unlockMM");
}

// Gold that arrives while a ball falls waits for the button until the machine is ready again.
void VavudezarMiniGame::UpdateTextAboveDropButton(const std::string& balanceId, std::int64_t previous,
                                                  std::int64_t current) {
  // A falling balance returns before the text is touched, which is why DropBall refreshes it
  // itself. Calls with an empty id and two zeros do get past the comparison, as 0 is not less than
  // 0, and serve to refresh dropInfo without enabling the button.
  if (current < previous || balanceId == KSTBalanceType::CHIP) return;
  if (balanceId == KSTBalanceType::GOLD && previous <= 0 && current > 0 && IsReady()) {
    dropButton->EnableButton(true, MMButtonState::Drop);
  }
  dropInfo = _model->HasFreeDrops() ? "freeDrop" : _model->UserCanDrop() ? "spendGold" : "getGold";
}

void VavudezarMiniGame::ShowTimerBoard() {
  // The arm moves and sounds only from the "off" state, so calling this with the board already out
  // just restarts the countdown.
  if (timerBoardAnimator->state->toStdString() == "off") {
    timerBoardAnimator->SetTrigger("show");
    PlaySfx("sfx_wom_machineArm");
  }
  _countdownRoutine.Stop();
  _countdownRoutine = StartRoutine(Countdown());
}

void VavudezarMiniGame::HideTimerBoard() {
  _countdownRoutine.Stop();
  if (timerBoardAnimator->state->toStdString() == "winnerBoard_idle") {
    timerBoardAnimator->SetTrigger("hide");
    PlaySfx("sfx_wom_machineArm");
  }
}

Routine VavudezarMiniGame::Countdown() {
  while (UpdateCountdown()) co_await WaitForSecondsRealtime(1s);
}

// At midnight the model resets, which reloads the screen once; until then the board reads zero.
bool VavudezarMiniGame::UpdateCountdown() {
  const Seconds left = _model->TimeUntilReset();
  if (left < 1s) {
    countdownText = "00:00:00";
    // The last second, from 0 up to 1, shows zeros and keeps the countdown alive. Once the time is
    // negative the model is asked to reset and false ends the loop in Countdown.
    if (left < 0s) _model->CheckForReset();
    return left >= 0s;
  }
  // Fractions are cut off, not rounded: 3661.9 s becomes 3661, which gives 1 hour, 61 % 60 = 1
  // minute and 1 second, or "01:01:01".
  const auto total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  countdownText = fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
  return true;
}

// A routine stopped halfway through a turn leaves the label flat: each start stands it up again.
Routine VavudezarMiniGame::LevelLabel() {
  levelLabel = "JACKPOT";
  levelLabelScale = 1;
  while (stationAnimator->state->toStdString() != "Idle") {
    co_await WaitForSeconds(Seconds(showTime));
    levelLabelScale = 0.01;
    // The text changes while the label is flat. The extra hundredth of a second lets a shrink
    // lasting scaleTime finish before the new words appear.
    co_await WaitForSeconds(Seconds(scaleTime + 0.01));
    levelLabel = _tierIndex > 3 ? std::string("Wait For Reset") : "Level " + std::to_string(_tierIndex + 1);
    levelLabelScale = 1;
    co_await WaitForSeconds(Seconds(showTime));
    levelLabelScale = 0.01;
    co_await WaitForSeconds(Seconds(scaleTime + 0.01));
    levelLabel = "JACKPOT";
    levelLabelScale = 1;
  }
}

Routine VavudezarMiniGame::AttachBallToDropper() {
  co_await WaitUntil([this] { return IsActiveAndEnabled(); });
  // The parent is changed before the ball is placed, because PlaceAt works in the parent's units.
  // The rotation is cleared as the last track may have left the ball turned. The clock, which
  // RewardSequence paused, resumes once the ball hangs in place.
  SetParent(*ballPlayback, *dropper);
  ballPlayback->PlaceAt(0, 0);
  ballPlayback->setRotation(0);
  ballPlayback->SetActive(true);
  _clock.Resume();
  co_await WaitForSeconds(0.5s);
}

void VavudezarMiniGame::ReturnBallToPocket() {
  OrlundLog::LeaveBreadcrumbTrail();
  ballPlayback->SetActive(false);
  SetParent(*ballPlayback, *pocket);
  ballPlayback->PlaceAt(0, 0);
}

void VavudezarMiniGame::EnableDropButtonByRule() {
  // A free drop comes before gold, so a player who has both spends the free one. The button is
  // enabled in the Buy state too, since a press then leads to BuyGold.
  dropButton->EnableButton(true, _model->HasFreeDrops()  ? MMButtonState::FreeDrop
                                 : _model->UserCanDrop() ? MMButtonState::Drop
                                                         : MMButtonState::Buy);
}

void VavudezarMiniGame::SetRewardTriggers(bool on) {
  for (QQuickItem* const trigger : rewardTriggers->childItems()) trigger->setVisible(on);
}

// From the click on, the drop counts: the back button waits for it, and leaving still settles it.
void VavudezarMiniGame::BeginDrop(bool paidWithFreeDrop) {
  dropButton->EnableButton(false, MMButtonState::Drop);
  _isDropping = true;
  // Remembered because OnDropButtonClicked sets the free drops to zero right afterwards, and a
  // refund has to know which kind of payment to return.
  _paidWithFreeDrop = paidWithFreeDrop;
  _prizeReported = false;
  _prizeCredited = false;
  // Both results go back to -1, so that PrizeOfTheDrop cannot answer with the previous drop's
  // prize.
  _winningResultIndex = -1;
  _winningSlotNum = -1;
}

void VavudezarMiniGame::OnDropButtonClicked() {
  if (!IsReady()) return;
  if (!_model->UserCanDrop()) return BuyGold();
  BeginDrop(_model->HasFreeDrops());
  if (_paidWithFreeDrop) {
    _model->SetFreeDrops(0);
    return _model->DropBall();
  }
  // A charge that is answered after the screen has gone paid for no ball: the gold goes back.
  const auto charged = [this, alive = _alive, &balances = *_balanceService](std::int64_t balance) {
    if (!*alive) {
      if (balance >= 0) {
        balances.UpdateBalanceAsync(
            {.BalanceId = KSTBalanceType::GOLD, .Increment = 1, .Source = Source, .AutoLogout = false});
      }
      return;
    }
    // A balance of zero or more means that the gold was taken: spending the last one answers 0 and
    // still drops the ball. A negative answer frees the button again.
    if (balance >= 0) return _model->DropBall();
    _isDropping = false;
    EnableDropButtonByRule();
  };
  const auto failed = _lifetime.Guard([this] {
    _isDropping = false;
    EnableDropButtonByRule();
  });
  _balanceService->UpdateBalanceAsync(
      {.BalanceId = KSTBalanceType::GOLD, .Increment = -1, .Source = Source, .FreeItems = false, .AutoLogout = false},
      charged, failed);
}

void VavudezarMiniGame::BuyGold() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Held as a callable because it runs either at once or when the product arrives. A purchase does
  // not drop a ball: it reloads the gold balance and enables the button, and the player presses
  // again.
  const auto buy = _lifetime.Guard([this] {
    if (!_purchases || !*_goldProduct) return ShowPurchaseError();
    _purchases->PurchaseItem(
        *_goldProduct, "Your purchase is ready! Enjoy your gold!", _lifetime.Guard([this](const std::string&) {
          OrlundLog::LeaveBreadcrumbTrail();
          _balanceService->LoadBalanceAsync(KSTBalanceType::GOLD, _lifetime.Guard([this](std::int64_t) {
            if (IsReady()) dropButton->EnableButton(true, MMButtonState::Drop);
          }));
        }),
        {}, _lifetime.Guard([this](const std::string&) { ShowPurchaseError(); }));
  });
  // Without a store there is nothing to wait for, so buy runs directly and shows the error if no
  // product is known.
  if (*_goldProduct || !_store) return buy();
  _screens->ShowSpinner();
  _store->GetProductBySkuAsync(GoldSku, _lifetime.Guard([this, buy](const StoreProductPtr& product) {
    *_goldProduct = product;
    _screens->HideSpinner();
    buy();
  }),
                               _lifetime.Guard([this](const std::string&) {
                                 _screens->HideSpinner();
                                 ShowPurchaseError();
                               }));
}

void VavudezarMiniGame::ShowPurchaseError() {
  OrlundLog::LeaveBreadcrumbTrail();
  _popups->ShowMessageDialog("Oops", "There was a problem with your purchase. Please, try again later.", "OK");
}

void VavudezarMiniGame::DropBall(const std::array<float, 6>& chances) {
  OrlundLog::LeaveBreadcrumbTrail();
  OrlundLog::BeginUserFlow(DropFlow);
  _isDropping = true;
  dropButton->EnableButton(false, MMButtonState::Drop);
  UpdateTextAboveDropButton({}, 0, 0);
  PlaySfx("SFX_CS_ButtonDown");
  // The next level is saved before the ball falls, so leaving midway does not repeat this one.
  // _tierIndex itself rises only in TierChange, which keeps the prize on the current tier: at
  // index 2, 3 is saved while tier 2 pays.
  _model->SaveTierIndex(_tierIndex + 1);

  // Off the dropper, where it hangs, and into the board.
  const QPointF at = board->mapFromItem(ballPlayback, ballPlayback->boundingRect().center());
  SetParent(*ballPlayback, *board);
  ballPlayback->PlaceAt(static_cast<float>(at.x()), static_cast<float>(at.y()));

  playback->SetChances(chances);
  const int drawn = playback->Play();
  if (drawn < 0) {
    OrlundLog::LogError("Failed to drop chip.");
    return GiveTheDropBack();
  }
  // Set before the triggers go on, so that ReturnWinningSlot can compare a reported slot with the
  // drawn reward. It also lets OnDestroy pay the prize while the ball is still falling.
  _winningResultIndex = drawn;
  _resultHit = playback->onResultIndexHit.Subscribe([this](int index, float time) { OnResultIndexHit(index, time); });
  SetRewardTriggers(true);
  cameraAnimator->SetTrigger("zoomIn");
  backButtonAnimator->SetTrigger("hide");
}

// Nothing was played, so nothing is paid: the drop goes back to the player and the level stays.
void VavudezarMiniGame::GiveTheDropBack() {
  // Takes back the level that DropBall saved ahead: at index 2 it had stored 3, and 2 is written
  // again.
  _model->SaveTierIndex(_tierIndex);
  if (_paidWithFreeDrop) {
    _model->SetFreeDrops(1);
  } else {
    _balanceService->UpdateBalanceAsync(
        {.BalanceId = KSTBalanceType::GOLD, .Increment = 1, .Source = Source, .AutoLogout = false});
  }
  SetParent(*ballPlayback, *dropper);
  ballPlayback->PlaceAt(0, 0);
  _isDropping = false;
  _winningResultIndex = -1;
  OrlundLog::FailUserFlow(DropFlow);
  UpdateTextAboveDropButton({}, 0, 0);
  EnableDropButtonByRule();
}

void VavudezarMiniGame::ReturnWinningSlot(int slot) {
  // Once a reward is drawn, a slot that does not belong to it is not recorded, though its sound
  // still plays. The drawn reward decides the payment, and the slot counts only when no reward is
  // known.
  if (_winningResultIndex == -1 || _winningResultIndex == RewardIndexOfSlot(slot)) _winningSlotNum = slot;
  if (slot < 1 || slot > 9) return;
  // The middle slot sounds as the jackpot, even slots as a normal win and the other odd ones as a
  // big win: 4 is normal, 3 is big.
  if (slot == 5) {
    PlaySfx("sfx_mm_winJackPot");
    PlaySfx("sfx_applause");
  } else if (slot % 2 == 0) {
    PlaySfx("sfx_mm_winNormal");
    PlaySfx("sfx_applause_norm");
  } else {
    PlaySfx("sfx_mm_winBig");
    PlaySfx("sfx_applause_big");
  }
}

void VavudezarMiniGame::OnResultIndexHit(int resultIndex, float time) {
  OrlundLog::LeaveBreadcrumbTrail("Result reached");
  // The subscription belongs to one drop, and DropBall makes a new one for the next.
  _resultHit.Cancel();
  _winningResultIndex = resultIndex;
  StartRoutine(RewardSequence());
  _clock.SetTime(time);
}

std::int64_t VavudezarMiniGame::PrizeOfTheDrop() const {
  const int index = _winningResultIndex != -1 ? _winningResultIndex
                    : _winningSlotNum > 0     ? RewardIndexOfSlot(_winningSlotNum)
                                              : -1;
  // -1 means that no result is known. Callers must tell it from a prize of 0, which counts as a
  // result.
  if (index < 0) return -1;
  return MachinePrize(_model->TierData().at(Clamped(_tierIndex)), index);
}

Routine VavudezarMiniGame::RewardSequence() {
  OrlundLog::LeaveBreadcrumbTrail("Start Reward");
  _clock.Pause();
  // Worked out before the waits and kept, because TierChange raises _tierIndex at the end and the
  // same lookup would then read the next tier.
  const std::int64_t prize = PrizeOfTheDrop();
  if (!std::exchange(_prizeReported, true)) _model->ReportPrizeReached(prize);
  rewardText = FormattingTools::FormatCoins(prize);
  if (_winningResultIndex == IVizizarododEzoveveModel::JackpotPrizeIndex) {
    PlaySfx("sfx_mm_winJackpot");
    PlaySfx("sfx_applause_big");
  } else if (_winningResultIndex == IVizizarododEzoveveModel::HighestPrizeIndex) {
    PlaySfx("sfx_mm_winBig");
    PlaySfx("sfx_applause_big");
  } else {
    PlaySfx("sfx_mm_winNormal");
    PlaySfx("sfx_applause_norm");
  }
  co_await WaitForSeconds(2s);
  rewardPanelAnimator->Play("show");
  co_await WaitForSeconds(1.5s);
  RunIsolated([&] { WinTokens(prize); });
  // Set before _isDropping is cleared, so that there is no gap between the drop and the level
  // change with neither flag up. From here the back button works again, as the payment has been
  // sent.
  _levelRising = true;
  _isDropping = false;
  co_await WaitForSeconds(2s);
  cameraAnimator->SetTrigger("zoomOut");
  rewardPanelAnimator->Play("hide");
  co_await WaitForSeconds(0.5s);
  co_await TierChange(+1);
  OrlundLog::EndUserFlow(DropFlow);
}

void VavudezarMiniGame::WinTokens(std::int64_t winAmount) {
  OrlundLog::LeaveBreadcrumbTrail();
  // A negative amount returns before the flag is touched. Otherwise the flag is raised before the
  // request goes out, so neither a second call nor OnDestroy pays the same prize again.
  if (winAmount < 0 || std::exchange(_prizeCredited, true)) return;
  coins->Burst();
  PlaySfx("sfx_coinSplash");
  // The answer may come after the screen has gone; only the back button waits for it.
  _balanceService->UpdateBalanceAsync(
      {.Increment = winAmount, .Source = Source, .AutoLogout = false},
      _lifetime.Guard([this](std::int64_t) { backButtonAnimator->SetTrigger("show"); }));
}

Routine VavudezarMiniGame::TierChange(int direction) {
  OrlundLog::LeaveBreadcrumbTrail();
  _levelRising = true;
  _tierIndex += direction;
  // Past index 3 the station plays no level-up, but the steps below still run, because they are
  // what hangs the ball up and enables the button again.
  if (_tierIndex <= 3) {
    PlaySfx("sfx_mm_levelUp");
    stationAnimator->SetTrigger(direction < 0 ? "levelDown" : "levelupNext");
  }
  co_await WaitForSeconds(1s);
  co_await WaitForSeconds(1s);
  // The new amounts appear two seconds after the index changed, well into the station's animation.
  UpdateVavudezarWinAmounts(true);
  UpdateTierCounter();
  co_await WaitForSeconds(2.5s);
  ShowTimerBoard();
  UpdateTextAboveDropButton({}, 0, 0);
  co_await WaitForSeconds(0.5s);
  stationAnimator->SetTrigger("finishlevelup");
  OrlundLog::LeaveBreadcrumbTrail();
  // Playback is stopped before the ball is moved, so that a running track does not go on placing
  // it. The ball stays hidden until AttachBallToDropper shows it on the dropper.
  playback->Stop();
  ballPlayback->SetActive(false);
  co_await AttachBallToDropper();
  _levelRising = false;
  EnableDropButtonByRule();
}

void VavudezarMiniGame::OnBackButtonPressed() {
  if (_isDropping) return;
  _bus->Fire<VizizarododEzoveveClosedSignal>();
  _orchestrator->Fire(KSTTrigger::LOAD_DASHBOARD);
}

// A panel over the machine, such as "How to play", answers the key before the machine does.
void VavudezarMiniGame::OnBackKey() {
  VavudezarPopups* const panels = VavudezarPopups::Inst;
  if (panels && !panels->currentValue().isEmpty()) {
    // The press is claimed only when there is something to do with it. During a drop with no panel
    // open it is not taken at all.
    if (_backKey->TakePress()) panels->Hide();
  } else if (!_isDropping && _backKey->TakePress()) {
    OnBackButtonPressed();
  }
}

void VavudezarMiniGame::ShowHelp() {
  if (VavudezarPopups::Inst) VavudezarPopups::Inst->ShowHelp();
}

void VavudezarMiniGame::StartRewardSequence() {
  StartRoutine(RewardSequence());
}

void VavudezarMiniGame::DebugLeaveGame() {
  const AnimatorState* const station = stationAnimator->CurrentState();
  // A station without a current state counts as not yet closed. _leaving covers the time in which
  // Closing is already running.
  if ((station && station->tag == QStringLiteral("deactivate")) || _leaving) return;
  playback->Stop();
  StartRoutine(Closing());
}

void VavudezarMiniGame::DebugBegin() {
  if (stationAnimator->state->toStdString() != "Idle" || _starting) return;
  for (const char* const trigger : {"moveIn", "moveOut", "zoomIn", "zoomOut"}) cameraAnimator->ResetTrigger(trigger);
  for (const char* const trigger :
       {"activatelvl1", "activatelvl2", "activatelvl3", "activatelvl4", "deactivate", "levelup", "levelupNext"}) {
    stationAnimator->ResetTrigger(trigger);
  }
}

Routine VavudezarMiniGame::Reload() {
  OrlundLog::LeaveBreadcrumbTrail();
  co_await Closing();
  // Reset only after Closing, so the old level stays on the counter while the machine shuts down.
  // Begin then opens it again at the first tier.
  _tierIndex = 0;
  UpdateTierCounter();
  _reloading = false;
  Begin();
}

Routine VavudezarMiniGame::Closing() {
  OrlundLog::LeaveBreadcrumbTrail();
  _leaving = true;
  buttonBarAnimator->SetTrigger("hide");
  HideTimerBoard();
  cameraAnimator->SetTrigger("moveOut");
  stationAnimator->SetTrigger("deactivate");
  PlaySfx("sfx_wom_close");
  co_await WaitForSeconds(0.05s);
  priceBoardScale = 0.01;
  co_await WaitForSeconds(0.3s);
  priceBoardShown = false;
  co_await WaitForSeconds(0.35s);
  standShown = true;
  co_await WaitForSeconds(1.5s);
  // The ball goes back to its pocket 2.2 s after closing starts, when the stand has been shown for
  // 1.5 s.
  ReturnBallToPocket();
  co_await WaitForSeconds(1s);
  _leaving = false;
}

// Leaving during a drop loses nothing: a prize that is known and not yet paid is paid now, once.
void VavudezarMiniGame::OnDestroy() {
  *_alive = false;
  _labelRoutine.Stop();
  _countdownRoutine.Stop();
  if (playback) playback->bumperHeads.reset();
  // A prize of 0 or more is reported if RewardSequence had not done so, and then paid. With no
  // result, a free drop is given back here, while gold whose charge is still unanswered is
  // returned by the callback in OnDropButtonClicked.
  if (_isDropping && !_prizeCredited) {
    const std::int64_t prize = PrizeOfTheDrop();
    if (prize >= 0) {
      if (!_prizeReported) _model->ReportPrizeReached(prize);
      _balanceService->UpdateBalanceAsync({.Increment = prize, .Source = Source, .AutoLogout = false});
    } else if (_paidWithFreeDrop) {
      _model->SetFreeDrops(1);
    }
  }
  if (SynchronizedTime::defaultTimeSource == &_clock) SynchronizedTime::defaultTimeSource = nullptr;
  OrlundLog::EndUserFlow(MainFlow);
}

}  // namespace vorlix
