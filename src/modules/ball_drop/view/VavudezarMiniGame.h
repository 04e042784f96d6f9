// The machine's screen: it opens and closes the machine, takes the drop, plays the ball, pays the prize and raises
// the level. It is also the machine's clock.
#pragma once

#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/ball_drop/view/MachineViews.h"
#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {

class IAssetLoadingService;
class IBackButtonProxy;
class IBalanceModel;
class IBalanceService;
class IInteractivePurchaseService;
class IOrchestrator;
class IPopupService;
class IScreenManager;
class IStoreService;
class ISubScreenSelector;
class SignalBus;

class VavudezarMiniGame : public Component {
  Q_OBJECT
  WIRED(vorlix::PhysicsPlayback*, ballPlayback)
  WIRED(vorlix::VavudezarPlayback*, playback)
  WIRED(vorlix::DropButton*, dropButton)
  WIRED(vorlix::VavudezarCoins*, coins)
  WIRED(QQuickItem*, dropper)
  WIRED(QQuickItem*, pocket)
  WIRED(QQuickItem*, board)
  WIRED(QQuickItem*, pegParent)
  TUNED(QString, pegTemplate, QStringLiteral("MachinePeg"))
  WIRED(vorlix::SynchronizedMover*, dropperMover)
  WIRED(QQuickItem*, rewardTriggers)
  WIRED(vorlix::Animator*, cameraAnimator)
  WIRED(vorlix::Animator*, stationAnimator)
  WIRED(vorlix::Animator*, rewardPanelAnimator)
  WIRED(vorlix::Animator*, timerBoardAnimator)
  WIRED(vorlix::Animator*, buttonBarAnimator)
  WIRED(vorlix::Animator*, backButtonAnimator)
  WIRED(vorlix::Button*, backButton)
  WIRED(vorlix::Spawner*, levelUpJackpotSpawner)
  /// The level's bar and the glint that runs along it; each opening puts both back.
  WIRED(QQuickItem*, xpBar)
  WIRED(QQuickItem*, xpFx)
  WIRED_LIST(vorlix::Spawner, slotsFx)
  WIRED_LIST(vorlix::Spawner, machineValueFx)
  TUNED(QString, recordingAsset, QStringLiteral("machine_tracks"))
  TUNED(double, scaleTime, 0.3)
  TUNED(double, showTime, 4)
  SHOWN(QStringList, slotTexts, {})
  /// What the bucket pays, in full on the banner and short on the bucket.
  SHOWN(QString, jackpotText, {})
  SHOWN(QString, bucketText, {})
  SHOWN(QString, rewardText, {})
  SHOWN(QString, levelLabel, {})
  SHOWN(double, levelLabelScale, 1)
  SHOWN(QString, countdownText, {})
  SHOWN(QString, tierCounter, {})
  /// How far the bar beneath the tier counter is filled: a quarter for each level, full at the highest.
  SHOWN(double, xpFill, 0.25)
  /// "freeDrop", "spendGold" or "getGold".
  SHOWN(QString, dropInfo, {})
  SHOWN(bool, standShown, true)
  SHOWN(bool, priceBoardShown, false)
  SHOWN(double, priceBoardScale, 0.01)
  SHOWN(bool, jackpotBucketShown, false)
  SHOWN(double, jackpotBucketScale, 0.2)
  SHOWN(double, pegsDepth, 1)

public:
  VavudezarMiniGame();

  float time() const { return _clock.time(); }
  bool IsDropping() const { return _isDropping; }
  int ShownTierIndex() const { return _tierIndex; }

  /// Left for the screen's controls.
  Q_INVOKABLE void ShowHelp();
  Q_INVOKABLE void OnBackButtonPressed();
  Q_INVOKABLE void StartRewardSequence();
  /// Sinks the pegs and then removes them.
  Q_INVOKABLE void HidePegs();
  /// For testers: closes the machine unless it is closed or closing already.
  Q_INVOKABLE void DebugLeaveGame();
  /// For testers: clears the machine's pending triggers while it stands closed.
  Q_INVOKABLE void DebugBegin();

  /// A prize in the few signs that a slot or the bucket has room for: "500", "5K", "1.5M".
  static std::string SlotPrize(std::int64_t prize);

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnBackKey();
  void Begin();
  Routine Opening();
  Routine Closing();
  Routine Reload();
  Routine AttachBallToDropper();
  Routine LevelLabel();
  Routine Countdown();
  Routine RewardSequence();
  Routine TierChange(int direction);
  Routine ShowJackpotBucket();
  void ReturnBallToPocket();
  void ShowPegs();
  Routine SinkPegs();
  void DestroyPegs();
  void UpdateVavudezarWinAmounts(bool fx);
  void UpdateTextAboveDropButton(const std::string& balanceId, std::int64_t previous, std::int64_t current);
  void UpdateTierCounter();
  void ShowTimerBoard();
  void HideTimerBoard();
  bool UpdateCountdown();
  void EnableDropButtonByRule();
  /// Open, with no ball falling and no level rising: the only time that the button may come on.
  bool IsReady() const { return !_isDropping && !_levelRising && !_starting && !_leaving; }
  void BeginDrop(bool paidWithFreeDrop);
  void SetRewardTriggers(bool on);

  void OnDropButtonClicked();
  void BuyGold();
  void ShowPurchaseError();
  void DropBall(const std::array<float, 6>& chances);
  void GiveTheDropBack();
  void ReturnWinningSlot(int slot);
  void OnResultIndexHit(int resultIndex, float time);
  std::int64_t PrizeOfTheDrop() const;
  void WinTokens(std::int64_t winAmount);
  void PlaySfx(const char* id) const;

  IVizizarododEzoveveModel* _model = nullptr;
  IBalanceModel* _balances = nullptr;
  IBalanceService* _balanceService = nullptr;
  /// Each buyer has one of its own.
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  IStoreService* _store = nullptr;
  IScreenManager* _screens = nullptr;
  IPopupService* _popups = nullptr;
  IBackButtonProxy* _backKey = nullptr;
  ISubScreenSelector* _subscreens = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  SignalBus* _bus = nullptr;
  IAssetLoadingService* _assets = nullptr;

  std::shared_ptr<PhysicsRecordingData> _recording;
  /// False once the screen has gone, for answers that come later.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::shared_ptr<StoreProductPtr> _goldProduct = std::make_shared<StoreProductPtr>();
  std::shared_ptr<std::vector<BumperHead>> _bumperHeads;
  std::array<std::int64_t, 9> _slotRewards{};
  float _engineTime = 0;
  MachineClock _clock{&_engineTime};
  int _tierIndex = 0;
  bool _isDropping = false;
  bool _starting = false;
  bool _leaving = false;
  bool _reloading = false;
  /// From the credit until the level has risen and the ball hangs on the dropper again.
  bool _levelRising = false;
  bool _paidWithFreeDrop = false;
  bool _prizeReported = false;
  bool _prizeCredited = false;
  int _winningResultIndex = -1;
  int _winningSlotNum = -1;
  RoutineHandle _labelRoutine;
  RoutineHandle _countdownRoutine;
  Subscription _backKeyListener;
  Subscription _resultHit;
};

}  // namespace vorlix
