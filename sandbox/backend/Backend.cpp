/*
 * Runs the sandbox's services behind one entry point, with one database and one set of sessions,
 * profiles and wallets between them. A request goes from Backend to Services, which opens a
 * transaction, lets the router find the service, commits, and then announces sessions that ended.
 * A refusal leaves the transaction uncommitted and becomes an error response. Tests reach the same
 * objects through the back door, and the match server through the accounts.
 */
#include "sandbox/backend/Backend.h"

#include "sandbox/backend/internal/Accounts.h"
#include "sandbox/backend/internal/core/Router.h"
#include "sandbox/backend/internal/core/Seeds.h"
#include "sandbox/backend/internal/services/AnalyticsService.h"
#include "sandbox/backend/internal/services/BalanceService.h"
#include "sandbox/backend/internal/services/ChallengeService.h"
#include "sandbox/backend/internal/services/DailyBonusService.h"
#include "sandbox/backend/internal/services/DevicesService.h"
#include "sandbox/backend/internal/services/FeatureConfigService.h"
#include "sandbox/backend/internal/services/GiftService.h"
#include "sandbox/backend/internal/services/HourlyBonusService.h"
#include "sandbox/backend/internal/services/LeaderboardService.h"
#include "sandbox/backend/internal/services/LegalService.h"
#include "sandbox/backend/internal/services/OrdersService.h"
#include "sandbox/backend/internal/services/ProgressionService.h"
#include "sandbox/backend/internal/services/ScratcherService.h"
#include "sandbox/backend/internal/services/UsersService.h"

namespace vorlix::sandbox {
namespace {

using namespace backend;

/// Tells one start from the next, so that the same seed does not draw the same ids again after a restart.
std::uint64_t CountStart(Database& database) {
  // SQLite numbers the rows itself, so each start adds one row and gets a number of its own, 1 for
  // a new store.
  database.Define("CREATE TABLE IF NOT EXISTS starts (number INTEGER PRIMARY KEY)");
  return database.First("INSERT INTO starts DEFAULT VALUES RETURNING number")->Int(0);
}

// The start's number goes into the upper 32 bits: seed 7 becomes 2^32 + 7 at the first start and 2
// * 2^32 + 7 at the second. Without a seed no start is counted.
std::unique_ptr<IRandom> DrawsFor(std::optional<std::uint64_t> seed, Database& database) {
  return MakeRandom(seed ? std::optional(*seed ^ (CountStart(database) << 32)) : std::nullopt);
}

}  // namespace

// Members are made in the order of their declaration, whatever the constructor's list says, and
// destroyed in reverse. Each one therefore stands below those it is given: the seeds and the
// database come first, the shared stores next, then the services, and the router last. Moving a
// member up can hand a service something not yet made.
class Backend::Services final : public IBackDoor {
public:
  // The clock is kept by reference and must outlive the backend.
  Services(const BackendOptions& options, const IClock& clock)
      : _clock(clock),
        _seeds(options.SeedFolder, options.AssetsAddress),
        _database(options.StoreFile),
        _random(DrawsFor(options.Seed, _database)),
        _storeKey(options.Keys.StorePublicKey),
        _testersPrivileges(options.TestersPrivileges),
        _router(options.Keys, options.TestersPrivileges, _sessions, _clock) {
    // The services can be handed over here because every member exists once the body runs.
    _router.Serve(_users, _devices, _featureConfig, _legal, _balance, _progression, _poker, _analytics, _promotions,
                  _catalogue, _orders, _hourlyBonus, _dailyBonus, _scratchers, _gifts, _challenges, _leaderboards,
                  _accounts);
  }

  HttpResponse Handle(const HttpRequest& request) {
    try {
      // Declared inside the try block, so that it has already ended, uncommitted, when a handler
      // below runs.
      Transaction transaction(_database);
      HttpResponse response = _router.Dispatch(request);
      transaction.Commit();
      AnnounceEndedSessions();
      return response;
    } catch (const Refusal& refusal) {
      // Drops the note of sessions that this request ended, because its changes were not kept.
      // Otherwise the next successful request would announce them.
      _sessions.TakeEnded();
      return refusal.ToResponse();
    } catch (const BadField& mistake) {
      _sessions.TakeEnded();
      // A malformed field is the client's mistake, so it is answered with status 400 and the
      // reason.
      return Refusal(Status::BadRequest, mistake.what()).ToResponse();
    }
  }

  IAccounts& MatchAccounts() { return _accounts; }

  std::string LastUserId() override { return _sessions.LastUserId(); }
  Json Profile(const std::string& userId) override { return _profiles.Get(userId); }
  std::int64_t Balance(const std::string& userId, const std::string& type) override {
    return _wallets.Balance(userId, type);
  }
  void SetBalance(const std::string& userId, const std::string& type, std::int64_t amount) override {
    _wallets.Set(userId, {type, amount});
  }
  void SetFeatureConfig(const std::string& key, const Json& value) override { _featureConfig.Set(key, value); }
  std::string OpenSession(const std::string& userId) override { return _sessions.Open(userId); }
  void ExpireSessions() override {
    _sessions.ExpireAll();
    // This call does not pass through Handle, so it must make the announcement itself.
    AnnounceEndedSessions();
  }
  std::vector<Json> AnalyticsTail() override { return _analytics.Tail(); }
  void BoundNewAccounts(bool bounded) override { _newAccounts.SetBounded(bounded); }
  std::uint64_t StoreTransactions() override { return _database.WritingTransactions(); }

private:
  /// Once the change is stored, so that the match server sees it when it asks.
  void AnnounceEndedSessions() {
    // Raises the event once, however many sessions have ended.
    if (_sessions.TakeEnded()) _accounts.SessionsEnded.Raise();
  }

  const IClock& _clock;
  Seeds _seeds;
  Database _database;
  std::unique_ptr<IRandom> _random;
  std::string _storeKey;
  bool _testersPrivileges;

  Profiles _profiles{_database};
  Sessions _sessions{_database, _clock};
  Wallets _wallets{_database};
  NewAccounts _newAccounts{_database, _clock};

  // The draws are dereferenced here, so `_random` must be filled before this member is made.
  UsersService _users{
      _seeds.Load("new-player"), _database, _profiles, _sessions, _wallets, _newAccounts, _clock, *_random};
  DevicesService _devices{_database};
  FeatureConfigService _featureConfig{_seeds.Load("feature-config")};
  LegalService _legal{_seeds.Load("legal"), _database, _clock};
  BalanceService _balance{_database, _profiles, _wallets, _testersPrivileges};
  ProgressionService _progression{
      _seeds.Load("levels"), _seeds.Load("feature-config")["poker.xp"], _database, _profiles, _wallets,
      _testersPrivileges};
  PokerService _poker{_seeds.Load("tables"), _profiles};
  AnalyticsService _analytics{_database, _sessions};
  PromotionsService _promotions{_seeds.Load("promotions"), _profiles, _clock};
  CatalogueService _catalogue{_seeds.Load("catalogue"), _database, _promotions};
  // Receives the catalogue, which itself needs the promotions, so these three must keep their
  // order.
  OrdersService _orders{_database, _catalogue, _wallets, *_random, _storeKey};
  HourlyBonusService _hourlyBonus{_seeds.Load("bonuses")["hourly"], _database, _wallets, _clock};
  DailyBonusService _dailyBonus{_seeds.Load("bonuses")["daily"], _database, _wallets, _clock};
  ScratcherService _scratchers{_seeds.Load("bonuses")["scratcher"], _database, _wallets, *_random};
  GiftService _gifts{_seeds.Load("gift-codes"), _database, _wallets};
  ChallengeService _challenges{_seeds.Load("missions"), _database, _wallets, _clock};
  LeaderboardService _leaderboards{_seeds.Load("rivals"), _database, _profiles, _wallets, _clock};

  // The qualifier is needed: inside Backend, the plain name finds the method Accounts() first.
  backend::Accounts _accounts{_database, _poker, _sessions, _profiles, _wallets};
  Router _router;
};

Backend::Backend(const BackendOptions& options, const IClock& clock)
    : _services(std::make_unique<Services>(options, clock)) {}

// Defined here, where Services is complete, since the unique_ptr must be able to delete it.
Backend::~Backend() = default;

HttpResponse Backend::Handle(const HttpRequest& request) {
  return _services->Handle(request);
}

IAccounts& Backend::Accounts() {
  return _services->MatchAccounts();
}

// Services is itself the back door; the reference is valid as long as this Backend lives.
IBackDoor& Backend::BackDoor() {
  return *_services;
}

}  // namespace vorlix::sandbox
