/*
 * `Generate` lays out the standard board and has one `Builder` make a track for each start time
 * and prize. A track is planned backwards from its prize: `Make` picks a slot, chooses a peg in
 * each row on the way there, then joins the strikes with hops. `Hop` tries arcs until `Clear`
 * accepts one, and `Clear` samples the curve of `Between`, so the path tested is the path played
 * back. All tracks draw from one random generator, so a change in the number or order of draws
 * alters every later track.
 */
#include "tools/tracks/TrackGenerator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

namespace vorlix::tracks {
namespace {

constexpr double TwoPi = 6.2831855;
constexpr double RowTop = 120;
constexpr double RowGap = 50;
constexpr int Rows = 9;
constexpr double Column = 60;
// The bucket takes the place of the middle peg in this row, counted from 0.
constexpr int BucketRow = 6;
constexpr double SlotTop = 570;

double Distance(Point a, Point b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

Keyframe At(double time, Point p, double angle, std::array<double, 2> arc = {}) {
  return {.Time = time, .Pos = {p.X, p.Y, angle}, .Arc = arc};
}

class Builder {
public:
  Builder(const Board& board, std::uint64_t seed) : _board(board), _random(seed) {}

  // Expects a prize from 0 to 5, as only these have a slot. Throws when the pegs lead too far from
  // the bucket or no arc is clear.
  Track Make(double start, int rewardIndex) {
    const int slot = SlotFor(start, rewardIndex);
    const Rect target = _board.Slots[slot - 1];
    const Point goal{target.X + target.W / 2, target.Y + target.H / 2};
    const bool toBucket = slot == 10;
    // The bucket hangs in row 6, so a ball bound for it strikes rows 0 to 5 only.
    const int lastRow = toBucket ? BucketRow - 1 : Rows - 1;

    // Pegs row by row, each one column to the side of the last, drifting towards the goal.
    Point from = _board.DropperAt(start);
    std::vector<Point> struck;
    for (int row = 0; row <= lastRow; ++row) {
      const double share = static_cast<double>(row + 1) / (lastRow + 1);
      // Aims along the straight line from dropper to goal: from 300 to 500 over nine rows, row 2
      // wants 300 + 200 * 3 / 9 = 367, give or take 18.
      const double wanted = from.X + (goal.X - from.X) * share + Jitter(18);
      const double previous = struck.empty() ? from.X : struck.back().X;
      // Neighbouring rows are shifted by half a column, so 31 reaches just the peg on either side,
      // 30 away; the first fall may go a whole column.
      const double reach = struck.empty() ? Column : Column / 2 + 1;
      // Under the bucket's flanks a hop towards the middle would graze it.
      const bool besideBucket =
          !toBucket && row == BucketRow + 1 && std::abs(std::abs(previous - _board.Width / 2) - Column) < 1;
      struck.push_back(NearestPeg(row, wanted, previous, reach, besideBucket));
    }
    // The last peg must be one of the two beside the bucket's middle, at 270 or 330.
    if (toBucket && std::abs(struck.back().X - goal.X) > Column / 2 + 1) {
      throw std::runtime_error("the bucket is out of reach");
    }

    Track track{.ResultIndex = rewardIndex};
    double time = start;
    double angle = 0;
    track.Keyframes.push_back(At(time, from, angle));
    Point ball = from;
    for (std::size_t i = 0; i < struck.size(); ++i) {
      const double side = i + 1 < struck.size() ? struck[i + 1].X - struck[i].X : goal.X - struck[i].X;
      // The ball hits the side of the peg that faces its next target; straight above the target,
      // chance decides.
      const double lean = side > 0 ? 1 : side < 0 ? -1 : (Jitter(1) > 0 ? 1 : -1);
      const double touch = _board.BallRadius + _board.PegRadius;
      // 0.5 and 0.866 are the sine and cosine of 30 degrees, so the centres lie one `touch` apart:
      // for a peg at (300, 120) and a lean to the right, the ball is at (309, 104.4).
      const Point strike{struck[i].X + lean * 0.5 * touch, struck[i].Y - 0.866 * touch};
      time += i == 0 ? 0.3 + Jitter(0.03) : 0.22 + 0.04 * Unit();
      angle += (strike.X - ball.X) * 4;
      Hop(track, strike, time, angle, struck, i);
      ball = strike;
    }
    // The fall into the slot, then a few settling frames one step apart.
    Point landing{goal.X + Jitter(target.W / 5), toBucket ? goal.Y : target.Y + target.H * 0.6};
    // The ball starts this fall above the last peg, so it has to land at least 22 to one side to
    // get past it.
    const double clearance = _board.BallRadius + _board.PegRadius + 4;
    if (!toBucket && std::abs(landing.X - struck.back().X) < clearance) {
      landing.X = struck.back().X + (goal.X >= struck.back().X ? clearance : -clearance);
    }
    // Comes after the shift above, so staying between the slot's walls has the last word.
    landing.X = std::clamp(landing.X, target.X + _board.BallRadius, target.X + target.W - _board.BallRadius);
    time += toBucket ? 0.28 : 0.32;
    angle += (landing.X - ball.X) * 4;
    Hop(track, landing, time, angle, struck, struck.size());
    // Equals the landing keyframe's time exactly; the settling frames come after it.
    track.ResultKnownTime = time;
    for (int settle = 1; settle <= 3; ++settle) {
      track.Keyframes.push_back(At(time + settle / 60.0, {landing.X, landing.Y + settle}, angle + settle));
    }
    return track;
  }

private:
  double Unit() { return std::uniform_real_distribution<double>(0, 1)(_random); }
  double Jitter(double size) { return (Unit() * 2 - 1) * size; }

  /// The slot of that prize that lies nearest below where the ball starts.
  int SlotFor(double start, int rewardIndex) const {
    // Prizes mirror about slot 5, so 0 to 3 have two slots each. With the ball at 400, prize 2
    // compares slot 3, 233 away, with slot 7, 33 away, and takes slot 7.
    const Point from = _board.DropperAt(start);
    int best = 0;
    for (int slot = 1; slot <= static_cast<int>(_board.Slots.size()); ++slot) {
      if (Board::RewardIndexOfSlot(slot) != rewardIndex) continue;
      const Rect& rect = _board.Slots[slot - 1];
      const auto distance = [&](int s) { return std::abs(_board.Slots[s - 1].X + _board.Slots[s - 1].W / 2 - from.X); };
      if (best == 0 || std::abs(rect.X + rect.W / 2 - from.X) < distance(best)) best = slot;
    }
    return best;
  }

  Point NearestPeg(int row, double wanted, double previous, double reach, bool outwardOnly) const {
    const double y = RowTop + row * RowGap;
    const double middle = _board.Width / 2;
    const Point* best = nullptr;
    for (const Point& peg : _board.Pegs) {
      if (std::abs(peg.Y - y) > 1 || std::abs(peg.X - previous) > reach) continue;
      // From 240, beside a middle of 300, this drops the peg at 270 and leaves the one at 210.
      if (outwardOnly && std::abs(peg.X - middle) < std::abs(previous - middle)) continue;
      if (!best || std::abs(peg.X - wanted) < std::abs(best->X - wanted)) best = &peg;
    }
    if (!best) throw std::runtime_error("no peg within reach");
    return *best;
  }

  /// Adds the keyframe of `to`, with the hop from the last one bent by the first arc that clears every peg and the
  /// bucket.
  void Hop(Track& track, Point to, double time, double angle, const std::vector<Point>& struck, std::size_t index) {
    // The index past the last peg marks the final fall; only then, and only for prize 5, may the
    // ball touch the bucket.
    const bool intoBucket = index == struck.size() && track.ResultIndex == 5;
    for (const double lift : {-40.0, -60.0, -25.0, -80.0, -10.0, 0.0, -110.0}) {
      for (const double sway : {0.0, 16.0, -16.0, 32.0, -32.0}) {
        Keyframe& last = track.Keyframes.back();
        // An arc bends the hop that leaves its keyframe, so it is set on the last one and not on
        // `next`.
        last.Arc = {sway, lift};
        const Keyframe next = At(time, to, angle);
        if (Clear(last, next, intoBucket)) {
          track.Keyframes.push_back(next);
          return;
        }
      }
    }
    const Keyframe& last = track.Keyframes.back();
    throw std::runtime_error("no hop clears the pegs from " + std::to_string(last.Pos[0]) + "," +
                             std::to_string(last.Pos[1]) + " to " + std::to_string(to.X) + "," + std::to_string(to.Y));
  }

  // Tests 47 points between the ends. The ends are left out, since a strike touches its peg by
  // design; the 0.5 of slack lets the ball leave that peg.
  bool Clear(const Keyframe& a, const Keyframe& b, bool intoBucket) const {
    const double touch = _board.BallRadius + _board.PegRadius;
    const Rect& bucket = _board.Slots.back();
    const auto nearBucket = [&](Point p) {
      // Both distances are 0 within the bucket's span, so this measures from the ball's centre to
      // the nearest point of the rectangle.
      const double dx = std::max({bucket.X - p.X, 0.0, p.X - bucket.X - bucket.W});
      const double dy = std::max({bucket.Y - p.Y, 0.0, p.Y - bucket.Y - bucket.H});
      return std::hypot(dx, dy) < _board.BallRadius + 1;
    };
    for (int step = 1; step < 48; ++step) {
      const Point p = Between(a, b, step / 48.0);
      if (p.X < _board.BallRadius || p.X > _board.Width - _board.BallRadius) return false;
      if (!intoBucket && nearBucket(p)) return false;
      for (const Point& peg : _board.Pegs) {
        if (Distance(p, peg) < touch - 0.5) return false;
      }
    }
    return true;
  }

  // The board must outlive the builder; `Generate` keeps both in one scope.
  const Board& _board;
  std::mt19937_64 _random;
};

}  // namespace

Board Board::Standard() {
  Board board;
  for (int row = 0; row < Rows; ++row) {
    const bool even = row % 2 == 0;
    // Even rows have pegs at 60, 120 and so on to 540, odd rows at 90 to 510.
    for (double x = even ? Column : Column * 1.5; x < board.Width - Column / 2; x += Column) {
      if (row == BucketRow && std::abs(x - board.Width / 2) < 1) continue;
      board.Pegs.push_back({x, RowTop + row * RowGap});
    }
  }
  const double slotWidth = board.Width / 9;
  for (int slot = 0; slot < 9; ++slot)
    board.Slots.push_back({slot * slotWidth, SlotTop, slotWidth, board.Height - SlotTop});
  // Has to stay last: `Clear` takes the last slot for the bucket and `Make` knows it as slot 10.
  board.Slots.push_back({board.Width / 2 - 22, RowTop + BucketRow * RowGap - 18, 44, 36});
  return board;
}

double Wave(double angle, double smoothness) {
  const double sine = smoothness == 0 ? 0 : std::sin(angle);
  double triangle = 0;
  if (smoothness != 1) {
    // Wraps the angle, negative ones too, into one turn and counts it in quarters from 0 to 4. The
    // triangle peaks at 1, crosses zero at 2 and bottoms at 3: 3.5 gives -0.5.
    const double w = (angle - std::floor(angle / TwoPi) * TwoPi) * 0.63661975;
    triangle = w > 3 ? w - 4 : w > 1 ? 2 - w : w;
  }
  return triangle + (sine - triangle) * smoothness;
}

Point Board::DropperAt(double time) const {
  return {DropperCentre.X + DropperAmplitude * Wave(TwoPi / CycleSeconds * time, DropperSmoothness), DropperCentre.Y};
}

Point Between(const Keyframe& a, const Keyframe& b, double f) {
  // Is 0 at both ends and 1/4 halfway, so a lift of -40 raises the middle of a hop by 10.
  const double bulge = (1 - f) * f;
  return {a.Pos[0] + (b.Pos[0] - a.Pos[0]) * f + a.Arc[0] * bulge,
          a.Pos[1] + (b.Pos[1] - a.Pos[1]) * f + a.Arc[1] * bulge};
}

Recording Generate(std::uint64_t seed, int startsPerCycle) {
  Recording recording{.Machine = Board::Standard()};
  Builder builder(recording.Machine, seed);
  for (int start = 0; start < startsPerCycle; ++start) {
    for (int rewardIndex = 0; rewardIndex < 6; ++rewardIndex) {
      // Starts divide the cycle evenly without its end, which is the same as its beginning: 40 in
      // 4 seconds are 0.1 apart.
      recording.Tracks.push_back(builder.Make(recording.Machine.CycleSeconds * start / startsPerCycle, rewardIndex));
    }
  }
  return recording;
}

std::string ToJson(const Recording& recording) {
  using nlohmann::ordered_json;
  const Board& board = recording.Machine;
  ordered_json pegs = ordered_json::array();
  for (const Point& peg : board.Pegs) pegs.push_back({peg.X, peg.Y});
  ordered_json slots = ordered_json::array();
  for (const Rect& slot : board.Slots) slots.push_back({slot.X, slot.Y, slot.W, slot.H});
  ordered_json tracks = ordered_json::array();
  for (const Track& track : recording.Tracks) {
    ordered_json keyframes = ordered_json::array();
    for (const Keyframe& key : track.Keyframes) {
      const auto round = [](double v) { return std::round(v * 1000) / 1000; };
      // Pairs that begin with a string become an object's members; plain numbers in braces become
      // an array.
      keyframes.push_back({{"time", round(key.Time)},
                           {"pos", {round(key.Pos[0]), round(key.Pos[1]), round(key.Pos[2])}},
                           {"arc", {round(key.Arc[0]), round(key.Arc[1])}}});
    }
    tracks.push_back(
        {{"resultIndex", track.ResultIndex}, {"resultKnownTime", track.ResultKnownTime}, {"keyframes", keyframes}});
  }
  const ordered_json document = {
      {"startCycleTime", board.CycleSeconds},
      {"simulationDeltaTime", recording.SimulationDeltaTime},
      {"board",
       {{"width", board.Width},
        {"height", board.Height},
        {"ballRadius", board.BallRadius},
        {"pegRadius", board.PegRadius},
        {"pegs", pegs},
        {"slots", slots},
        {"dropper",
         {{"x", board.DropperCentre.X},
          {"y", board.DropperCentre.Y},
          {"amplitude", board.DropperAmplitude},
          {"cycle", board.CycleSeconds},
          {"smoothness", board.DropperSmoothness}}}}},
      {"tracks", tracks},
  };
  return document.dump();
}

}  // namespace vorlix::tracks
