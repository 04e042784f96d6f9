// Avatars: each one a bundle of its own, shown wherever a player is, with the default one for any other id.
#include <QQmlComponent>

#include "modules/avatars/view/AvatarViews.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class AvatarJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  /// A portrait of each id, in a row across the dashboard.
  std::vector<AvatarPortraitView*> ShowPortraits(const std::vector<std::string>& ids) {
    QQuickItem& screen = Get("Dashboard_screen");
    std::vector<AvatarPortraitView*> portraits;
    for (int index = 0; const std::string& id : ids) {
      auto* portrait =
          ComponentIn<AvatarPortraitView>(game->Scenes().Current()->Instantiate("AvatarPortrait", &screen));
      portrait->setWidth(96);
      portrait->setX(20 + 104 * (index % 12));
      portrait->setY(300 + 110 * (index / 12));
      portrait->setZ(100);
      portrait->setProperty("avatarId", QString::fromStdString(id));
      portraits.push_back(portrait);
      ++index;
    }
    return portraits;
  }

  static std::string LookOf(const AvatarPortraitView& portrait) {
    const auto* figure =
        ComponentIn<AvatarContentReference>(portrait.childItems().isEmpty() ? nullptr : portrait.childItems().back());
    return figure ? figure->property("look").toString().toStdString() : "";
  }
};

TEST_F(AvatarJourney, ThePlayerSeesTheirOwnAvatarInTheTopBar) {
  auto& portrait = Get<AvatarPortraitView>("PlayerPortrait");
  WaitUntil("the figure", [&] { return portrait.property("loaded").toBool(); });
  EXPECT_EQ(portrait.property("avatarId").toString(), "avatar_01");
}

TEST_F(AvatarJourney, EveryAvatarHasItsOwnFigureAndAnUnknownOrUnsafeIdTheDefault) {
  std::vector<std::string> ids;
  for (int number = 1; number <= 12; ++number) ids.push_back(fmt::format("avatar_{:02}", number));
  ids.insert(ids.end(), {"nobody", "../avatar_01", ""});
  const std::vector<AvatarPortraitView*> portraits = ShowPortraits(ids);
  WaitUntil("every figure", [&] {
    return std::ranges::all_of(portraits, [](auto* portrait) { return portrait->property("loaded").toBool(); });
  });
  Run(0.5s);
  Snapshot("avatars");
  for (std::size_t index = 0; index < ids.size(); ++index) {
    EXPECT_EQ(LookOf(*portraits[index]), index < 12 ? ids[index] : "DefaultPlayer") << ids[index];
  }
}

}  // namespace
}  // namespace vorlix
