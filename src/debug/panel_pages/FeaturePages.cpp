#include "debug/panel_pages/FeaturePages.h"

#include "debug/panel_pages/DebugServices.h"
#include "modules/deep_links/IDeepLinkService.h"
#include "modules/gigs/GigsDebug.h"
#include "modules/gigs/IGigsService.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

constexpr auto NamesOf(IntervalTime) {
  return std::array{"Weekly", "Now"};
}
constexpr auto NamesOf(LeaderboardType) {
  return std::array{"Hands", "Pot", "Chips"};
}

namespace {

/// A choice list of the enumeration's names over `value`; `set`, when given, stores a new choice in its place.
template <NamedEnum Enum>
DebugEntry EnumChoice(const char* category, const char* label, int order, Enum& value,
                      std::function<void(Enum)> set = {}) {
  std::vector<std::string> choices;
  for (const char* name : NamesOf(Enum{})) choices.emplace_back(name);
  const int count = static_cast<int>(choices.size());
  return DebugEntry::Choice(
      category, label, order, std::move(choices), [&value] { return static_cast<int>(value); },
      [&value, count, set = std::move(set)](int index) {
        if (index < 0 || index >= count) return;
        if (set) return set(static_cast<Enum>(index));
        value = static_cast<Enum>(index);
      });
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void DeepLinkSROptions::SendDeepLinkRedeem() {
  DebugService<IDeepLinkService>().ExecuteDeepLink({{"Type", "Redeem"}, {"Value", Gift_code}}, [] {});
}

std::vector<DebugEntry> DeepLinkSROptions::MakeEntries() {
  constexpr const char* Category = "DeepLink";
  return {
      DebugEntry::Text(
          Category, "giftCode", 1, [this] { return Gift_code; }, [this](const std::string& code) { Gift_code = code; }),
      DebugEntry::Button(Category, "Send DeepLink Redeem", 2, [this] { SendDeepLinkRedeem(); }),
  };
}

std::string GigsSROptions::HandText(HandName hand) {
  std::string text(NameOf(hand));
  ReplaceAll(text, "_", " ");
  ReplaceAll(text, "Three", "3");
  ReplaceAll(text, "Four", "4");
  return text;
}

void GigsSROptions::ProgressGig() {
  IGigsService* const gigs = TryDebugService<IGigsService>();
  if (!gigs) {
    OrlundLog::LogWarning("No Gig Service present");
    return;
  }
  DebugContributeGig(*gigs, PlayerWon, HandText(Hand), static_cast<std::int64_t>(Winnings));
}

std::vector<DebugEntry> GigsSROptions::MakeEntries() {
  constexpr const char* Category = "Gigs";
  return {
      DebugEntry::Switch(
          Category, "PlayerWon", 2, [this] { return PlayerWon; }, [this](bool won) { PlayerWon = won; }),
      EnumChoice(Category, "Hand value", 3, Hand),
      DebugEntry::Number(
          Category, "Winnings", 4, [this] { return Winnings; }, [this](double winnings) { Winnings = winnings; }),
      DebugEntry::Button(Category, "ProgressGig", 10, [this] { ProgressGig(); }),
  };
}

void LeaderboardSROptions::SetCurrentInterval(IntervalTime interval) {
  DebugService<ILeaderboardService>().SetInterval(interval);
  CurrentInterval = interval;
}

void LeaderboardSROptions::Contribute() {
  DebugService<ILeaderboardService>().Contribute(ContributionType, ContributionValue, {}, {});
}

std::vector<DebugEntry> LeaderboardSROptions::MakeEntries() {
  constexpr const char* Category = "Leaderboard Popup";
  return {
      EnumChoice<IntervalTime>(Category, "Current Interval", 1, CurrentInterval,
                               [this](IntervalTime interval) { SetCurrentInterval(interval); }),
      DebugEntry::Button(Category, "Contribute", 2, [this] { Contribute(); }),
      EnumChoice(Category, "Contribution Type", 3, ContributionType),
      DebugEntry::Number(
          Category, "Contribution Value", 4, [this] { return static_cast<double>(ContributionValue); },
          [this](double value) { ContributionValue = static_cast<int>(value); }),
  };
}

}  // namespace vorlix
