/*
 * Checks how a container builds, shares and tears down services, and how a signal bus starts
 * commands. Small service types write what happens to them into one journal, so a test can compare
 * the whole order of events. The fixture binds that journal in `services`, which the tests'
 * containers, save one, take as their parent.
 */
#include "platform/runtime/SignalBus.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
  std::vector<std::string> lines;
};

struct IWallet {
  virtual ~IWallet() = default;
  virtual std::string Name() const = 0;
};

struct Wallet : IDisposable, IWallet {
  Wallet(std::string walletName, Journal& notes) : name(std::move(walletName)), journal(notes) {}
  ~Wallet() override { journal.lines.push_back("~" + name); }
  std::string Name() const override { return name; }
  void Dispose() override { journal.lines.push_back("dispose " + name); }

  std::string name;
  Journal& journal;
};

struct Shop : IInitializable, ITickable {
  Shop(const IWallet& shopWallet, Journal& notes) : wallet(shopWallet), journal(notes) {}
  // Reads the wallet during destruction, which needs the wallet to be still alive.
  ~Shop() override { journal.lines.push_back("~shop of " + wallet.Name()); }
  void Initialize() override { journal.lines.push_back("initialize"); }
  void Tick() override { journal.lines.push_back("tick"); }

  const IWallet& wallet;
  Journal& journal;
};

// Hen and Egg need each other in their constructors, a circle that no order of building can
// satisfy.
struct Hen;
struct Egg {
  explicit Egg(Hen&) {}
};
struct Hen {
  explicit Hen(Egg&) {}
};

struct Basket {
  // Takes shared ownership, the form in which a consumer can hold a transient service.
  explicit Basket(std::shared_ptr<Journal> own) : journal(std::move(own)) {}
  std::shared_ptr<Journal> journal;
};

struct Ping {
  std::string text;
};

struct NoteCommand {
  explicit NoteCommand(Journal& notes) : journal(notes) {}
  void Execute(const Ping& ping) { journal.lines.push_back(ping.text + std::to_string(++runs)); }

  Journal& journal;
  int runs = 0;
};

/// Notes when it is built.
template <int Number>
struct Loud {
  explicit Loud(Journal& notes) { notes.lines.push_back("built " + std::to_string(Number)); }
};

class ContainerTest : public PlatformTest {
protected:
  ContainerTest() { services.BindInstance(journal); }

  Journal journal;
};

TEST_F(ContainerTest, RunsServicesThroughTheirLifeAndDestroysConsumersFirst) {
  {
    Container container(&services);
    container.Bind<Shop>();
    container.Bind<Wallet>("chips").As<IWallet>();
    container.Start(loop);
    EXPECT_EQ(&container.Get<IWallet>(), &container.Get<Wallet>());
    Step();
  }
  // The loop goes on without the container; a second "tick" here would mean that its hook had
  // outlived it.
  Step();
  EXPECT_THAT(journal.lines, ElementsAre("initialize", "tick", "dispose chips", "~shop of chips", "~chips"));
}

TEST_F(ContainerTest, ASingletonIsBuiltWhenFirstNeededUnlessItIsEager) {
  Container container(&services);
  container.Bind<Loud<1>>();
  container.Bind<Loud<2>>().Eager();
  // Binding builds nothing. Start then builds just the eager one, and the other waits for Get.
  EXPECT_THAT(journal.lines, testing::IsEmpty());
  container.Start(loop);
  EXPECT_THAT(journal.lines, ElementsAre("built 2"));
  EXPECT_EQ(&container.Get<Loud<1>>(), &container.Get<Loud<1>>());
  EXPECT_EQ(&container.Get<Journal>(), &journal);
  EXPECT_THAT(journal.lines, ElementsAre("built 2", "built 1"));
}

TEST_F(ContainerTest, OneConsumerCanBeGivenAnotherService) {
  Container container(&services);
  container.Bind<Wallet>("special").As<IWallet>().WhenInjectedInto<Shop>();
  container.Bind<Wallet>("general").As<IWallet>();
  // Both wallets serve the same interface, and the conditional one must not turn up in the plain
  // Get below.
  EXPECT_EQ(container.Create<Shop>()->wallet.Name(), "special");
  EXPECT_EQ(container.Get<IWallet>().Name(), "general");
}

TEST_F(ContainerTest, ATransientIsNewForEachConsumerAndCannotBeBorrowed) {
  // No parent here, so the journal can come from the transient binding alone.
  Container container;
  container.Bind<Journal>().Transient();
  EXPECT_NE(container.Create<Basket>()->journal, container.Create<Basket>()->journal);
  EXPECT_THROW(container.Get<Journal>(), ContainerError);
}

TEST_F(ContainerTest, ErrorsNameTheTypes) {
  Container container(&services);
  container.Bind<Shop>();
  container.Bind<Hen>();
  container.Bind<Egg>();
  EXPECT_THAT([&] { container.Get<Shop>(); }, ThrowsMessage<ContainerError>(HasSubstr("IWallet, while building Shop")));
  EXPECT_THAT([&] { container.Get<Hen>(); },
              ThrowsMessage<ContainerError>(HasSubstr("Hen depends on itself, while building Hen > Egg")));
}

TEST_F(ContainerTest, TheBusInsistsOnASubscriberOnlyWhenToldAndBuildsACommandPerSignal) {
  SignalBus bus;
  // Nobody listens yet, which is accepted until the signal is declared to require a subscriber.
  bus.Fire<Ping>();
  bus.Declare<Ping>(Subscriber::Required);
  EXPECT_THROW(bus.Fire<Ping>(), std::logic_error);
  bus.BindCommand<Ping, NoteCommand>(services);
  bus.Fire(Ping{"a"});
  bus.Fire(Ping{"b"});
  // The counter starts at 1 again because the second signal gets a fresh command; a reused one
  // would have noted "b2".
  EXPECT_THAT(journal.lines, ElementsAre("a1", "b1"));
}

}  // namespace
}  // namespace vorlix
