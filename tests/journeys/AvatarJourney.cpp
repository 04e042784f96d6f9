// Avatars: each one a bundle of its own, shown wherever a player is, with the default one for any other id.
#include <QImage>
#include <QQmlComponent>

#include "modules/avatars/view/AvatarViews.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

// These tests show avatars over the live dashboard and judge them by the properties of their items
// and by pixels of the window. SetUp brings each test to the dashboard, whose screen item is the
// parent of what the tests add. Two tests look at portraits, which choose their figure from an id
// and are ready once their loaded property is true. The last asks the avatar service for figures
// directly, then compares a screenshot with the figures against one without them.
class AvatarJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  /// A portrait of each id, in a row across the dashboard.
  std::vector<AvatarPortraitView*> ShowPortraits(const std::vector<std::string>& ids) {
    QQuickItem& screen = Get("Dashboard_screen");
    std::vector<AvatarPortraitView*> portraits;
    // Twelve to a row: index 14 lands at x = 20 + 104 * 2 = 228 and y = 300 + 110 = 410.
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
    // The last child is taken as the figure, and back() must not be called on an empty list. Where
    // no figure is found the result is empty, which equals none of the looks the test expects.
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
  // These take indexes 12 to 14, where the check at the end expects DefaultPlayer instead of the
  // id itself.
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

TEST_F(AvatarJourney, EveryFigureAtTheTableAndElsewhereStaysWithinItsCircle) {
  std::vector<std::string> ids{"nobody"};
  for (int number = 1; number <= 12; ++number) ids.push_back(fmt::format("avatar_{:02}", number));
  struct Seat {
    std::string Id;
    TablePosition Position;
    bool AtTheTable;
    QQuickItem* Place;
    QQuickItem* Figure = nullptr;
  };
  // Seats with their figures, in rows across the dashboard: each figure of the table and of the interface, from the
  // front and from both sides.
  QQuickItem& screen = Get("Dashboard_screen");
  std::vector<Seat> seats;
  for (const std::string& id : ids) {
    for (const bool atTheTable : {true, false}) {
      for (const TablePosition position : {TablePosition::Left, TablePosition::Center, TablePosition::Right}) {
        // Read before the push, so it counts from 0. The 13 ids make 78 seats, and the last, index
        // 77, stands in column 5 of row 3.
        const int index = static_cast<int>(seats.size());
        // Owned by the screen as its parent, so nothing here deletes it.
        auto* place = new QQuickItem(&screen);
        place->setSize({48, 48});
        place->setPosition({8.0 + 52 * (index % 24), 110.0 + 52 * (index / 24)});
        place->setZ(100);
        seats.push_back({id, position, atTheTable, place});
      }
    }
  }
  // Declared after the seats and so destroyed before them, while the seats that the callbacks
  // refer to still exist.
  std::vector<Subscription> loading;
  for (Seat& seat : seats) {
    auto& avatars = Service<IAvatarService>();
    // Holds a reference into the vector, so no seat may be added from here on: growth could move
    // them all.
    const auto arrived = [&seat](QQuickItem* figure) { seat.Figure = figure; };
    loading.push_back(seat.AtTheTable ? avatars.InstantiatedAvatar(seat.Id, seat.Position, *seat.Place, arrived)
                                      : avatars.InstantiatedAvatarUI(seat.Id, seat.Position, *seat.Place, arrived));
  }
  WaitUntil("every figure", [&] { return std::ranges::all_of(seats, &Seat::Figure); });
  Run(0.5s);
  Snapshot("avatars-in-their-circles");

  // Outside its circle a figure changes nothing: the window is the same with it and without it.
  const auto capture = [&] { return QImage::fromData(QByteArray::fromStdString(Watched().CaptureScreenshot())); };
  const QImage with = capture();
  for (const Seat& seat : seats) seat.Figure->setVisible(false);
  const QImage without = capture();
  ASSERT_EQ(with.size(), without.size());
  // Items are measured in window units and the pictures in pixels. At a scale of 2, a place 48
  // wide covers 96 pixels.
  const double scale = static_cast<double>(with.width()) / Watched().Window().width();
  for (const Seat& seat : seats) {
    const QPointF corner = seat.Place->mapToScene({0, 0}) * scale;
    const double side = seat.Place->width() * scale;
    const double radius = side / 2;
    int changed = 0;
    // Walks the place's square, of which only the corners are compared. At side 48 the radius is
    // 24: pixel (0, 0) lies about 33.2 from the centre and is compared, while (0, 24) lies about
    // 23.5 away and is skipped.
    for (int y = 0; y < static_cast<int>(side); ++y) {
      for (int x = 0; x < static_cast<int>(side); ++x) {
        // A pixel's width beyond the rim, for the smoothing of its edge.
        if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) < radius + 1.5) continue;
        const QPoint at(static_cast<int>(corner.x()) + x, static_cast<int>(corner.y()) + y);
        changed += with.pixel(at) != without.pixel(at);
      }
    }
    EXPECT_EQ(changed, 0) << seat.Id << (seat.AtTheTable ? " at the table, " : " elsewhere, ") << "position "
                          << static_cast<int>(seat.Position);
  }
}

}  // namespace
}  // namespace vorlix
