// The leaderboards: pages of ranked players by hands won, biggest pot and most chips, and the player's scores.
#pragma once

#include <memory>
#include <vector>

#include "modules/account/KstUser.h"
#include "ostrel/feature_config/Feature.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// The lower-cased names are the backend's items.
enum class LeaderboardType { Hands, Pot, Chips };
/// The lower-cased names are the backend's periods.
enum class IntervalTime { Weekly, Now };

std::string ItemOf(LeaderboardType type);

class IRankedUserDataModel {
public:
  virtual ~IRankedUserDataModel() = default;

  virtual int Position() const = 0;
  virtual std::int64_t Score() const = 0;
  virtual const IKstUser& KstUser() const = 0;
  /// Empty until the screen has downloaded it.
  virtual const Sprite& ProfileImage() const = 0;
  virtual void SetProfileImage(Sprite image) = 0;
};

using RankedUserPtr = std::shared_ptr<IRankedUserDataModel>;

class RankedUserDataModel final : public IRankedUserDataModel {
public:
  RankedUserDataModel(int position, std::int64_t score, std::shared_ptr<const IKstUser> user)
      : _position(position), _score(score), _user(std::move(user)) {}

  int Position() const override { return _position; }
  std::int64_t Score() const override { return _score; }
  const IKstUser& KstUser() const override { return *_user; }
  const Sprite& ProfileImage() const override { return _image; }
  void SetProfileImage(Sprite image) override { _image = std::move(image); }

private:
  int _position;
  std::int64_t _score;
  std::shared_ptr<const IKstUser> _user;
  Sprite _image;
};

class ILeaderboardService : public virtual IFeatureModel {
public:
  /// The current period has ended.
  Event<> OnTimerFinished;

  /// The server's time, running on.
  virtual UtcTime CurrentTime() const = 0;
  /// The end of the current period, as last received.
  virtual UtcTime EndTime() const = 0;
  /// `amount` is rounded down to a multiple of 50. With the feature off the list is empty, and comes at once.
  virtual void GetRankedUsers(LeaderboardType type, bool onlyFriends, int amount,
                              Callback<std::vector<RankedUserPtr>> callback, Action error) = 0;
  /// For the queries that follow.
  virtual void SetInterval(IntervalTime interval) = 0;
  virtual void Contribute(LeaderboardType type, std::int64_t value, Action callback, Action error) = 0;
};

}  // namespace vorlix
