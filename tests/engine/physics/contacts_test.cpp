/*
 * Brings colliders together and apart and compares the lines that contact logs gather on either
 * side. Reports come while frames run, one step after the change that causes them, and go to the
 * objects of both parties. A log added after two things already touch hears no enter, which
 * several tests use to begin with a clean list. Solid contacts and triggers are put through the
 * same cases where both apply.
 */
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Contacts = PhysicsScene;

// The two logs get opposite normals for one contact: up for the walker, down for the floor. The
// upward speed of 5 then lifts the walker off, which ends the contact for the logs and for
// IsTouching alike.
TEST_F(Contacts, ReachBothSidesWithTheNormalTowardsTheReceiver) {
  auto& floor = Floor().Add<ContactLog>();
  Body& body = Walker({0, 1});
  auto& walker = body.GetObject().Add<ContactLog>();
  const auto touching = [&] {
    return floor.GetObject().Require<Collider>().IsTouching(body.GetObject().Require<Collider>());
  };
  engine_.Run(1);
  EXPECT_TRUE(touching());
  body.velocity.y = 5;
  engine_.Run(0.1f);
  EXPECT_FALSE(touching());

  EXPECT_THAT(walker.lines, ElementsAre("enter floor", "stay floor", "exit floor"));
  EXPECT_THAT(floor.lines, ElementsAre("enter walker", "stay walker", "exit walker"));
  EXPECT_THAT(walker.normal, IsNear(kUp, 1e-4));
  EXPECT_THAT(floor.normal, IsNear(kDown, 1e-4));
}

// The wheel has no body of its own and belongs to the cart's. Both the wheel and the cart hear of
// the contact, while the floor is told of the cart, the owner of the body.
TEST_F(Contacts, OfAColliderBelowABodyReachTheBodyAndNameIt) {
  auto& floor = Floor().Add<ContactLog>();
  Object& cart = Object::Create("cart");
  cart.Add<Body>();
  auto& wheel = Box("wheel", {0, 1}, {1, 1}, &cart).Add<ContactLog>();
  auto& whole = cart.Add<ContactLog>();
  engine_.Run(1);
  EXPECT_THAT(wheel.lines, ElementsAre("enter floor", "stay floor"));
  EXPECT_EQ(whole.lines, wheel.lines);
  EXPECT_THAT(floor.lines, ElementsAre("enter cart", "stay cart"));
}

// The log starts after the landing, so an exit or enter here would mean that one of the changes
// had broken the contact.
TEST_F(Contacts, OutlastMirroringAndResizing) {
  Floor();
  Object& walker = Walker({}).GetObject();
  engine_.Run(0.5f);
  auto& log = walker.Add<ContactLog>();
  walker.SetLocalScale({-1, 1});
  engine_.RunFrames(2);
  walker.Require<CapsuleCollider>().SetSize({0.6f, 1.16f});
  engine_.RunFrames(2);
  EXPECT_THAT(log.lines, ElementsAre("stay floor"));
}

TEST_F(Contacts, EndAtTheNextStepAfterAnySwitchAndBeginAgainWhenItIsUndone) {
  using Switch = std::function<void(Collider & ground, Collider & feet, bool on)>;
  // Each entry turns contact off or on in its own way. The scale entry flattens the ground to no
  // height, and the others work through the collider, its object, the body or the rules on what
  // collides.
  const std::vector<std::pair<const char*, Switch>> switches{
      {"enabled", [](auto& ground, auto&, bool on) { ground.SetEnabled(on); }},
      {"active", [](auto& ground, auto&, bool on) { ground.GetObject().SetActive(on); }},
      {"scale",
       [](auto& ground, auto&, bool on) { ground.GetObject().SetLocalScale({1, 1.f * on}); }},
      {"simulated", [](auto&, auto& feet, bool on) { feet.GetBody()->SetSimulated(on); }},
      {"matrix", [](auto&, auto&, bool on) { Singleton<Physics>().SetLayersCollide(31, 0, on); }},
      {"layer",
       [](auto& ground, auto&, bool on) {
         // The walker is on layer 31, so moving the ground to layer 7 parts them and moving it
         // back to 0 joins them.
         Singleton<Physics>().SetLayersCollide(31, 7, false);
         ground.GetObject().SetLayer(on ? 0 : 7);
       }},
      {"pair",
       [](auto& ground, auto& feet, bool on) {
         // The two are named in the other order when switched on again, so the setting must hold
         // for the pair whichever comes first.
         Singleton<Physics>().SetPairCollides(on ? ground : feet, on ? feet : ground, on);
       }},
  };
  for (const auto& [name, flip] : switches) {
    for (const bool trigger : {false, true}) {
      SCOPED_TRACE(name);
      engine_.Restart();
      auto& ground = Floor().Require<Collider>();
      ground.SetTrigger(trigger);
      // A start 0.001 deep in the floor makes them touch from the first step. A trigger would not
      // hold the walker up, so gravity is off in that case.
      Body& body = Walker({0, -0.001f});
      body.gravityScale = trigger ? 0 : 1;
      body.GetObject().SetLayer(31);
      engine_.Run(0.2f);
      auto& log = body.GetObject().Add<ContactLog>();
      for (const bool on : {false, true}) {
        flip(ground, body.GetObject().Require<Collider>(), on);
        // One frame per flip leaves room for the exit or the enter but not for a stay after it.
        engine_.RunFrames(1);
      }
      const std::string kind = trigger ? "trigger " : "";
      EXPECT_THAT(log.lines, ElementsAre(kind + "exit floor", kind + "enter floor"));
    }
  }
}

// One body on either side is enough, even a kinematic one, and two triggers report to each other
// as well. With no body at all nothing is heard.
TEST_F(Contacts, OfTriggersNeedABodyOnEitherSide) {
  struct Case {
    std::optional<BodyType> zoneBody;
    std::optional<BodyType> visitorBody;
    bool visitorIsTrigger;
    bool reports;
  };
  for (const Case& c :
       {Case{{}, BodyType::Dynamic, false, true}, Case{{}, BodyType::Kinematic, false, true},
        Case{BodyType::Kinematic, {}, false, true},
        Case{BodyType::Kinematic, BodyType::Kinematic, true, true}, Case{{}, {}, false, false}}) {
    engine_.Restart();
    Object& zone = Box("zone", {}, {4, 4});
    Object& visitor = Box("visitor", {});
    zone.Require<Collider>().SetTrigger(true);
    visitor.Require<Collider>().SetTrigger(c.visitorIsTrigger);
    if (c.zoneBody) zone.Add<Body>().type = *c.zoneBody;
    if (c.visitorBody) visitor.Add<Body>().type = *c.visitorBody;
    auto& log = zone.Add<ContactLog>();
    int visitorReports = 0;
    visitor.Add<ContactLog>().onReport = [&](Object&) { ++visitorReports; };
    engine_.RunFrames(2);
    // The zone reaches to 2 and the visitor is 0.5 to either side, so they part beyond 2.5.
    visitor.Move({2.6f, 0});
    engine_.RunFrames(2);

    const std::vector<std::string> all{"trigger enter visitor", "trigger stay visitor",
                                       "trigger exit visitor"};
    EXPECT_EQ(log.lines, c.reports ? all : std::vector<std::string>{});
    // The counter goes up with each report, also with those the log folds, so 3 means exactly one
    // enter, one stay and one exit.
    EXPECT_EQ(visitorReports, c.reports ? 3 : 0);
  }
}

TEST_F(Contacts, OfTriggersFollowEachZoneThroughOverlapsAndSwitchesOfKind) {
  Object& wide = Box("wide", {}, {6, 2});
  Object& narrow = Box("narrow", {2, 0}, {1, 2});
  Object& beyond = Box("beyond", {8, 0});
  wide.Require<Collider>().SetTrigger(true);
  narrow.Require<Collider>().SetTrigger(true);
  Body& visitor = Walker({-4, -0.5f});
  visitor.gravityScale = 0;
  auto& log = visitor.GetObject().Add<ContactLog>();
  // Two frames at each place: the first brings the enters and exits, the second the stays.
  const auto goTo = [&](float x) {
    visitor.GetObject().SetPosition({x, -0.5f});
    engine_.RunFrames(2);
  };
  goTo(0);
  goTo(2);
  // Turning solid while the visitor is inside ends the trigger's contact and begins an ordinary
  // one. The other switch, of the box at x 8, comes before the visitor arrives, so there only the
  // new kind is heard.
  narrow.Require<Collider>().SetTrigger(false);
  engine_.RunFrames(2);
  beyond.Require<Collider>().SetTrigger(true);
  goTo(8);
  EXPECT_THAT(log.lines,
              ElementsAre("trigger enter wide", "trigger stay wide", "trigger enter narrow",
                          "trigger stay wide", "trigger stay narrow", "trigger exit narrow",
                          "trigger stay wide", "enter narrow", "trigger stay wide", "stay narrow",
                          "trigger exit wide", "exit narrow", "trigger enter beyond",
                          "trigger stay beyond"));
}

// The boxes meet at x 0, under the middle of the walker, so one step brings two contacts. The deed
// is done during the first report, while the second may still be waiting.
TEST_F(Contacts, MayDestroyAnythingFromInsideAReport) {
  const std::vector<std::function<void(Object & self, Object & other)>> deeds{
      [](Object& self, Object&) { self.DestroyNow(); },
      [](Object&, Object& other) { other.DestroyNow(); },
      [](Object& self, Object&) { self.Require<Body>().RemoveNow(); },
      [](Object& self, Object&) { self.Require<Collider>().RemoveNow(); },
      [](Object& self, Object&) { self.SetActive(false); },
  };
  for (const auto& deed : deeds) {
    for (const bool trigger : {false, true}) {
      engine_.Restart();
      Object& self = Walker({0, -0.001f}).GetObject();
      auto& left = Box("left", {-0.5f, -0.5f}).Add<ContactLog>();
      const Ref<ContactLog> right = Box("right", {0.5f, -0.5f}).Add<ContactLog>();
      left.GetObject().Require<Collider>().SetTrigger(trigger);
      bool done = false;
      self.Add<ContactLog>().onReport = [&](Object& other) {
        // The flag is set before the deed runs, so a report caused by the deed itself does not
        // start it again.
        if (!std::exchange(done, true)) deed(self, other);
      };
      engine_.Run(0.2f);
      EXPECT_TRUE(done);
      // The second contact of that step either began properly or was never heard of.
      EXPECT_TRUE(right->lines.empty() || right->lines.front() == "enter walker");
    }
  }
}

// The box's left side is at 0.25 and the capsule's at 0.26, so they overlap by 0.01. Moved, the
// box's corner is at (0.22, 0.03), which is about 0.32 from the centre of the round foot at (0,
// 0.26), more than its radius of 0.26.
TEST_F(Contacts, OverlapGoesByShapeEvenForADisabledCollider) {
  const auto& capsule = Walker({}).GetObject().Require<Collider>();
  Object& box = Box("box", {0.75f, 0.5f});
  box.Require<Collider>().SetEnabled(false);
  EXPECT_TRUE(capsule.Overlaps(box.Require<Collider>()));
  box.SetPosition({0.72f, -0.47f});  // Within the capsule's bounds, beside its round foot.
  EXPECT_FALSE(capsule.Overlaps(box.Require<Collider>()));
}

}  // namespace
}  // namespace engine
