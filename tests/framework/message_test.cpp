/*
 * Pins down the order and lifetime rules of the message bus, of the model class with its own
 * listeners, of the typed messages and of the argument lists they carry. Most tests register
 * methods of one listener that appends digits to a string, send, and compare the string, so both
 * the order and the number of calls are visible. The bus is reached through static functions, and
 * a typed message is a shared instance that its sender fills in anew.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "framework/messages/model_base.h"
#include "framework/messages/typed_messages.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using testing::ElementsAre;

constexpr MsgType kKey = MsgType::ITEM_CHANGE;

struct Ear : Tracked {
  void First() { heard += "1"; }
  void Second() { heard += "2"; }
  void Number(int number) { heard += std::to_string(number); }
  // Edits the listener list while that list is being run: it takes out itself and First and puts
  // in Second.
  void Rearrange() {
    Message::RemoveListener(kKey, {this, &Ear::Rearrange});
    Message::RemoveListener(kKey, {this, &Ear::First});
    Message::AddListener(kKey, {this, &Ear::Second});
  }
  // Sends and returns what was heard, leaving the string empty. If a listener throws, the exchange
  // is not reached and heard keeps whatever was added before.
  std::string Hear(const Payload& payload = {}) {
    Message::Send(kKey, payload);
    return std::exchange(heard, "");
  }
  std::string heard;
};

class Bus : public testing::Test {
 protected:
  TestEngine game_;
  Ear ear_;
};

TEST_F(Bus, RunsDuplicatesAndRemovesTheLastOfThem) {
  for (const auto method : {&Ear::First, &Ear::Second, &Ear::First}) {
    Message::AddListener(kKey, {&ear_, method});
  }
  Ear other;
  // Both the object and the method must match, so removing First for another object leaves the
  // three registrations alone.
  Message::RemoveListener(kKey, {&other, &Ear::First});
  EXPECT_EQ(ear_.Hear(), "121");
  // Of the two entries for First the later one goes: "121" becomes "12", not "21".
  Message::RemoveListener(kKey, {&ear_, &Ear::First});
  EXPECT_EQ(ear_.Hear(), "12");
  Message::RemoveListenersOf(&ear_);
  EXPECT_EQ(ear_.Hear(), "");
}

TEST_F(Bus, ChangesDuringASendCountFromTheNext) {
  Message::AddListener(kKey, {&ear_, &Ear::Rearrange});
  Message::AddListener(kKey, {&ear_, &Ear::First});
  // The running send keeps to the listeners it started with: First still runs though it was just
  // removed, and Second waits for the next send.
  EXPECT_EQ(ear_.Hear(), "1");
  EXPECT_EQ(ear_.Hear(), "2");
}

TEST_F(Bus, AListenerFreedDuringTheSendIsSkipped) {
  auto doomed = std::make_unique<Ear>();
  // The first listener frees the second one's object, so the send must check that a target is
  // alive right before calling it, not just when it starts.
  Message::AddListener(kKey, {&ear_, [&] { doomed.reset(); }});
  Message::AddListener(kKey, {doomed.get(), &Ear::First});
  Message::AddListener(kKey, {&ear_, &Ear::Second});
  EXPECT_EQ(ear_.Hear(), "2");
}

TEST_F(Bus, AFailingListenerEndsTheSend) {
  Message::AddListener(kKey, {&ear_, &Ear::Number});
  Message::AddListener(kKey, {&ear_, &Ear::First});
  EXPECT_EQ(ear_.Hear(7), "71");
  // The text cannot become an int, so the call fails before Number's body runs, and First behind
  // it is not reached.
  EXPECT_THROW(ear_.Hear("seven"), PayloadError);
  EXPECT_EQ(ear_.heard, "");
}

TEST_F(Bus, AModelKeepsOneRegistrationAndMovesItToTheEnd) {
  ModelBase<MsgType> model;
  // Adding First again moves its single entry behind Second, which gives "21" where the bus would
  // give "121".
  for (const auto method : {&Ear::First, &Ear::Second, &Ear::First}) {
    model.AddListener(kKey, {&ear_, method});
  }
  model.SendEvent(kKey);
  model.Dispose();
  // After Dispose nothing is registered, so this send adds nothing to the string.
  model.SendEvent(kKey);
  EXPECT_EQ(ear_.heard, "21");
}

TEST_F(Bus, ANestedTypedSendOverwritesWhatLaterListenersRead) {
  std::vector<int> seen;
  // Sending from inside a listener refills the same shared instance. The inner send shows the
  // second listener 2, and when the outer send goes on, it reads 2 as well; the 1 is lost. The
  // test for hp 1 stops the recursion.
  Message::AddListener(MsgType::BOSS_APPEAR, Unowned([](const MsgBossAppear& boss) {
                         if (boss.hp == 1) MsgBossAppear::inst().Send(2, 0);
                       }));
  Message::AddListener(MsgType::BOSS_APPEAR,
                       {&ear_, [&](const MsgBossAppear& boss) { seen.push_back(boss.hp); }});
  MsgBossAppear::inst().Send(1, 0);
  EXPECT_THAT(seen, ElementsAre(2, 2));
}

TEST_F(Bus, AZoomCarriesItsTargetWeakly) {
  Object& target = Object::Create("target");
  MsgCameraAction& action = MsgCameraAction::inst();
  action.SendZoom(false, target, -5, 0.5f, true);
  EXPECT_EQ(action.m_actionType, MsgSubType::CAMERA_FOCUS_OFF);
  EXPECT_EQ(action.m_params.Get<Object*>(0), &target);
  EXPECT_EQ(action.m_params.Get<float>(2), 0.5f);
  EXPECT_TRUE(action.m_params.Get<bool>(3));
  // A reference to an object is not taken for one to a component, even though the stored value is
  // a reference too.
  EXPECT_THROW(action.m_params.Get<Ref<Component>>(0), PayloadError);
  target.DestroyNow();
  // The parameters do not keep the target alive, so the same entry now reads as an empty
  // reference.
  EXPECT_FALSE(action.m_params.Get<Ref<Object>>(0));
}

TEST(Arguments, ConvertOnlyWhereNothingCanBeMistaken) {
  ItemCollectInfo info{ItemType::STAR, 1, 2};
  const Arguments args{ItemType::GEM, 3, "text", nullptr, 0.5, &info, info, Arguments{true}};
  // An enum reads as its number, GEM being 11, and a number reads as an enum or a float. Null
  // reads as an empty action or an empty optional.
  EXPECT_EQ(args.Get<int>(0), 11);
  EXPECT_EQ(args.Get<ItemType>(1), ItemType::BULLET);
  EXPECT_EQ(args.Get<float>(1), 3);
  EXPECT_EQ(args.Get<std::string>(2), "text");
  EXPECT_FALSE(args.Get<Action>(3));
  EXPECT_EQ(args.Get<std::optional<int>>(3), std::nullopt);
  EXPECT_EQ(args.Get<float>(4), 0.5f);
  EXPECT_EQ(args.Get<const ItemCollectInfo*>(5), &info);
  EXPECT_EQ(args.Get<ItemCollectInfo>(6), info);
  EXPECT_TRUE(args.Get<Arguments>(7).Get<bool>(0));
  // Index 8 is one past the last argument: GetOr falls back to 9, while Get throws below.
  EXPECT_EQ(args.GetOr(8, 9), 9);

  // These reads are refused because they could hide a mistake: one enum as another, an int as a
  // bool, null as a string, and 0.5 as an int, which would lose the fraction.
  EXPECT_THROW(args.Get<WindowId>(0), PayloadError);
  EXPECT_THROW(args.Get<bool>(1), PayloadError);
  EXPECT_THROW(args.Get<std::string>(3), PayloadError);
  EXPECT_THROW(args.Get<int>(4), PayloadError);
  EXPECT_THROW(args.Get<int>(8), PayloadError);
}

}  // namespace
}  // namespace quib
