// What a profile update makes of the profile, and what it costs the sandbox whatever its shape.
#include <fmt/format.h>

#include <chrono>
#include <functional>

#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

class ProfileTest : public BackendTest {
protected:
  /// The update that the SDK makes of this body, kept from reaching the sandbox.
  HttpRequest Update(const Json& profile) {
    std::optional<HttpRequest> sent;
    network.SetFaults([&](const HttpRequest& request) {
      sent = request;
      return Fault{Fault::Kind::NoAnswer};
    });
    runner.Run({environment, options},
               {.Method = "POST",
                .Url = "/users/update/" + me.Id,
                .Content = Json{{"profile", profile}}.dump(),
                .SessionToken = me.Token,
                .Mode = SigningMode::User},
               {});
    EXPECT_TRUE(RunUntil([&] { return sent.has_value(); }));
    network.SetFaults({});
    return sent.value();
  }

  /// The least time that the sandbox took to answer the update, each time laid over the profile that the updates before
  /// make, and followed by the one that clears it.
  std::chrono::nanoseconds BestOf(const std::vector<HttpRequest>& before, const HttpRequest& update,
                                  const HttpRequest& clear) {
    auto best = std::chrono::nanoseconds::max();
    for (int round = 0; round < 3; ++round) {
      for (const HttpRequest& request : before) EXPECT_EQ(server->Handle(request).Status, 200);
      const auto start = std::chrono::steady_clock::now();
      const HttpResponse response = server->Handle(update);
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_TRUE(response.Status == 200 || response.Body.find("too large") != std::string::npos) << response.Status;
      EXPECT_EQ(server->Handle(clear).Status, 200);
    }
    return best;
  }
};

/// An object of this many members, each keyed by its number.
Json Members(int count, const std::function<Json(int)>& value) {
  Json members = Json::object();
  for (int index = 0; index < count; ++index) members[fmt::format("{:x}", index)] = value(index);
  return members;
}

// The library's own merge is the measure of meaning: null removes, objects merge, anything else replaces, and new
// members follow the old ones in the patch's order. Patches of a few members and of many are found by other means.
TEST_F(ProfileTest, AnUpdateMergesAsAPatch) {
  const Json many = Members(40, [](int index) {
    return index % 3 == 0 ? Json{{"x", index}, {"y", {1, 2}}} : Json(index);
  });
  const Json manyPatch = Members(60, [](int index) -> Json {
    if (index % 4 == 0) return nullptr;
    if (index % 4 == 1) return {{"x", nullptr}, {"z", {{"deep", nullptr}, {"kept", index}}}};
    if (index % 4 == 2) return Json::array({nullptr, index});
    return "text";
  });
  const struct {
    const char* Shape;
    Json Before;
    Json Patch;
  } cases[] = {
      {"a few members",
       {{"bio", "Zoë"}, {"a", 1}, {"b", {{"c", 1}, {"d", {1, 2}}}}, {"e", {{"f", 1}}}},
       {{"b", {{"c", nullptr}, {"d", {3}}, {"g", {{"h", nullptr}, {"i", 1}}}}},
        {"a", nullptr},
        {"e", 2},
        {"j", {nullptr}},
        {"bio", {{"first", nullptr}}},
        {"absent", nullptr}}},
      {"many members", many, manyPatch},
      {"many members of a nested object", {{"bag", many}, {"after", 1}}, {{"bag", manyPatch}, {"new", manyPatch}}},
      {"a member removed and the rest kept in order", many, {{"0", nullptr}}},
  };
  for (const auto& [shape, before, patch] : cases) {
    SCOPED_TRACE(shape);
    ASSERT_EQ(server->Handle(Update(before)).Status, 200);
    Json expected = BackDoor().Profile(me.Id);
    expected.merge_patch(patch);

    const HttpResponse response = server->Handle(Update(patch));
    ASSERT_EQ(response.Status, 200) << response.Body;
    EXPECT_EQ(BackDoor().Profile(me.Id).dump(), expected.dump());
    EXPECT_EQ(Json::parse(response.Body)["profile"].dump(), expected.dump());

    // The next case starts from a profile without this one's free attributes.
    Json clear = Json::object();
    for (const auto& [key, value] : expected.items()) {
      if (key != "stats" && key != "progressions" && key != "hasFacebook" && key != "earliestCreationDate")
        clear[key] = nullptr;
    }
    ASSERT_EQ(server->Handle(Update(clear)).Status, 200);
  }
}

// Eight times the members may cost eight times the time, and some more for an index's log and the caches; a merge in
// the square of its members would cost up to sixty-four times. The largest fit in an update's body, and the profiles
// that the updates are laid over fit in a profile.
TEST_F(ProfileTest, EachShapeOfUpdateCostsInProportionToItsSize) {
  const auto zero = [](int) { return Json(0); };
  const struct {
    const char* Shape;
    std::function<Json(int)> Before;
    std::function<Json(int)> Patch;
  } cases[] = {
      {"new members", nullptr, [&](int count) { return Members(count, zero); }},
      {"new members that are objects", nullptr,
       [](int count) { return Members(count, [](int) { return Json::object(); }); }},
      {"members of a new object", nullptr,
       [&](int count) {
         return Json{{"bag", Members(count, zero)}};
       }},
      {"members replaced", [&](int count) { return Members(count, zero); },
       [](int count) { return Members(count, [](int) { return Json(1); }); }},
      {"members removed", [&](int count) { return Members(count, zero); },
       [](int count) { return Members(count, [](int) { return Json(nullptr); }); }},
      {"members of an old object replaced",
       [&](int count) {
         return Json{{"bag", Members(count, zero)}};
       },
       [](int count) {
         return Json{{"bag", Members(count, [](int) { return Json(1); })}};
       }},
      {"members of an old object removed",
       [&](int count) {
         return Json{{"bag", Members(count, zero)}};
       },
       [](int count) {
         return Json{{"bag", Members(count, [](int) { return Json(nullptr); })}};
       }},
      // Too large a profile is refused when merged, at eight times the count.
      {"more new members than a profile holds", nullptr,
       [](int count) { return Members(count * 2, [](int) { return Json(0); }); }},
  };
  constexpr int Count = 200;
  for (const auto& [shape, before, patch] : cases) {
    SCOPED_TRACE(shape);
    const auto cost = [&](int count) {
      std::vector<HttpRequest> made;
      if (before) made.push_back(Update(before(count)));
      const HttpRequest update = Update(patch(count));
      Json removed = Members(count, [](int) { return Json(nullptr); });
      removed["bag"] = nullptr;
      const HttpRequest clear = Update(removed);
      return BestOf(made, update, clear);
    };
    const auto small = cost(Count);
    const auto large = cost(8 * Count);
    EXPECT_LT(static_cast<double>(large.count()) / small.count(), 16) << small.count() << " ns and " << large.count();
  }
}

}  // namespace
}  // namespace vorlix::dorrix
