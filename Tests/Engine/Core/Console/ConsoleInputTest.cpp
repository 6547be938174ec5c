/*
 * Feeds lines of text to the console manager as if typed and checks three results: whether the
 * line was handled, what was printed to an FConsoleLines, and what happened to the variable or
 * command it names. A true return means that the line was recognised, even if the set was then
 * refused, so refusals are checked through the printed text and the unchanged value. The manager
 * is one shared object for the whole process, so the tests use names of their own, and objects
 * held in local variables unregister when their scope ends. Handlers derived from
 * FSelfRegisteringExec are tested here as well, through StaticExec.
 */
#include "ConsoleTestHelpers.h"

#include "HAL/IConsoleManager.h"
#include "Misc/SelfRegisteringExec.h"

#include <gtest/gtest.h>

#include <vector>

namespace ConsoleInputTestPrivate
{
// Restores the cheat switch whatever a test does with it.
struct FCheatsAllowedScope
{
	explicit FCheatsAllowedScope(bool bAllowed) { IConsoleManager::Get().SetCheatsAllowed(bAllowed); }
	// Sets the switch to true rather than to a remembered value, so tests that run later find
	// cheats allowed.
	~FCheatsAllowedScope() { IConsoleManager::Get().SetCheatsAllowed(true); }
};

TEST(ConsoleInput, SetsPrintsAndExplainsVariables)
{
	TAutoConsoleVariable<int32> Speed(TEXT("test.Input.Speed"), 3, TEXT("How fast things move."));
	IConsoleManager& Manager = IConsoleManager::Get();
	FConsoleLines Ar;

	// The name is matched without regard to case, and the reply uses the spelling given at
	// registration.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("TEST.INPUT.SPEED 12"), Ar, nullptr));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 12);
	EXPECT_EQ(Ar.Last(), FString(TEXT("test.Input.Speed = \"12\"")));
	// The mask drops the other flag bits and leaves the part that records who set the value last.
	EXPECT_EQ(uint32(Speed->GetFlags()) & ECVF_SetByMask, uint32(ECVF_SetByConsole));

	// A name with no value is a query: surrounding blanks are ignored, the value stays, and the
	// reply adds who set it.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("  test.input.speed  "), Ar, nullptr));
	EXPECT_EQ(Ar.Last(), FString(TEXT("test.Input.Speed = \"12\"      LastSetBy: Console")));

	// Cleared so that the count below covers the help output alone.
	Ar.Lines.Empty();
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Speed ?"), Ar, nullptr));
	ASSERT_EQ(Ar.Lines.Num(), 2);
	EXPECT_EQ(Ar.Lines[0], FString(TEXT("HELP for 'test.Input.Speed':")));
	EXPECT_EQ(Ar.Lines[1], FString(TEXT("How fast things move.")));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 12);

	// An equals sign and quotes around the value are accepted and are not part of it.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Speed = \"8\""), Ar, nullptr));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 8);

	// Text that does not parse is still handled input; the variable keeps the 8 from the set
	// before.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Speed fast"), Ar, nullptr));
	EXPECT_EQ(Speed.GetValueOnGameThread(), 8);
	EXPECT_EQ(Ar.Last(), FString(TEXT("Error: 'fast' is not an integer; test.Input.Speed stays \"8\".")));
}

TEST(ConsoleInput, ReadOnlyVariablesRefuseConsoleSets)
{
	TAutoConsoleVariable<bool> Locked(TEXT("test.Input.Locked"), false, TEXT(""), ECVF_ReadOnly);
	FConsoleLines Ar;
	// The refusal still returns true, because the name was found.
	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("test.Input.Locked 1"), Ar, nullptr));
	EXPECT_FALSE(Locked.GetValueOnGameThread());
	EXPECT_EQ(Ar.Last(), FString(TEXT("Error: test.Input.Locked is read only!")));
}

TEST(ConsoleInput, CommandsGetQuoteAwareArguments)
{
	// The lambda captures these two by reference, so they are declared before Give and outlive it.
	std::vector<FString> Received;
	UWorld* ReceivedWorld = nullptr;
	FAutoConsoleCommandWithWorldAndArgs Give(TEXT("test.Input.Give"), TEXT("Gives items."),
		FConsoleCommandWithWorldAndArgsDelegate::CreateLambda([&](const TArray<FString>& Args, UWorld* World)
			{
				Received.assign(Args.begin(), Args.end());
				ReceivedWorld = World;
			}));
	int32 PlainRuns = 0;
	FAutoConsoleCommand Plain(TEXT("test.Input.Plain"), TEXT(""), FConsoleCommandDelegate::CreateLambda([&PlainRuns] { ++PlainRuns; }));
	FAutoConsoleCommandWithOutputDevice Reply(TEXT("test.Input.Reply"), TEXT(""),
		FConsoleCommandWithOutputDeviceDelegate::CreateLambda([](FOutputDevice& Out) { Out.Log(TEXT("pong")); }));

	int32 WorldStandIn = 0;
	// The handler just stores this pointer and the test compares it, so the address of an int is
	// enough to give a distinct non-null value.
	UWorld* World = reinterpret_cast<UWorld*>(&WorldStandIn);
	FConsoleLines Ar;
	IConsoleManager& Manager = IConsoleManager::Get();

	// Five arguments result: the doubled blank adds none, the empty quotes give an empty one, and
	// the quotes inside Name="A B" keep its blank but are dropped themselves.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("Test.Input.Give  Sword \"Iron Key\" 3 \"\" Name=\"A B\""), Ar, World));
	EXPECT_EQ(Received, (std::vector<FString>{TEXT("Sword"), TEXT("Iron Key"), TEXT("3"), TEXT(""), TEXT("Name=A B")}));
	EXPECT_EQ(ReceivedWorld, World);

	// Arguments keep every byte of their characters.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Give Miecz \"Żelazny Klucz\" Łódź😀"), Ar, World));
	// Guards the indexing of Received below.
	ASSERT_EQ(Received.size(), 3u);
	EXPECT_TRUE(Received[1].Equals(TEXT("Żelazny Klucz"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Received[2].Equals(TEXT("Łódź😀"), ESearchCase::CaseSensitive));

	// The handler runs with an empty list, which replaces the three arguments of the previous
	// call.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Give"), Ar, nullptr));
	EXPECT_TRUE(Received.empty());

	// This delegate type takes no arguments, so the extra words are dropped and the command still
	// runs once.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.input.plain extra words"), Ar, nullptr));
	EXPECT_EQ(PlainRuns, 1);

	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Reply"), Ar, nullptr));
	EXPECT_EQ(Ar.Last(), FString(TEXT("pong")));

	// A question mark prints the help text instead of running the command; had it run, Received
	// would now hold "?".
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Give ?"), Ar, nullptr));
	EXPECT_EQ(Ar.Last(), FString(TEXT("Gives items.")));
	EXPECT_TRUE(Received.empty());
}

TEST(ConsoleInput, UnknownInputIsLeftToOtherHandlers)
{
	FConsoleLines Ar;
	IConsoleManager& Manager = IConsoleManager::Get();
	// False tells the caller that the line is still open to others, and nothing is printed, so no
	// error appears before they have had their turn.
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("test.Input.NoSuchThing 1"), Ar, nullptr));
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("   "), Ar, nullptr));
	EXPECT_EQ(Ar.Lines.Num(), 0);

	// The report trims the blanks at both ends but keeps the argument.
	IConsoleManager::ReportUnknownCommand(TEXT(" test.Input.NoSuchThing 1 "), Ar);
	EXPECT_EQ(Ar.Last(), FString(TEXT("Command not recognized: test.Input.NoSuchThing 1")));

	// Unregistered names stop matching.
	{
		FAutoConsoleCommand Temporary(TEXT("test.Input.Temporary"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {}));
		EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Temporary"), Ar, nullptr));
	}
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Temporary"), Ar, nullptr));
}

TEST(ConsoleInput, CheatSwitchRefusesCheatsOnly)
{
	TAutoConsoleVariable<int32> God(TEXT("test.Input.God"), 0, TEXT(""), ECVF_Cheat);
	TAutoConsoleVariable<int32> Fov(TEXT("test.Input.Fov"), 90, TEXT(""));
	int32 Runs = 0;
	FAutoConsoleCommand Fly(TEXT("test.Input.Fly"), TEXT(""), FConsoleCommandDelegate::CreateLambda([&Runs] { ++Runs; }), ECVF_Cheat);
	IConsoleManager& Manager = IConsoleManager::Get();
	FConsoleLines Ar;
	{
		FCheatsAllowedScope NoCheats(false);
		EXPECT_FALSE(Manager.AreCheatsAllowed());
		// Setting a cheat variable and running a cheat command are both refused with a message;
		// the value and the run count below prove that neither took effect.
		EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.God 1"), Ar, nullptr));
		EXPECT_EQ(Ar.Last(), FString(TEXT("test.Input.God is a cheat variable and cheats are not allowed.")));
		EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Fly"), Ar, nullptr));
		EXPECT_EQ(Ar.Last(), FString(TEXT("test.Input.Fly is a cheat command and cheats are not allowed.")));
		EXPECT_EQ(God.GetValueOnGameThread(), 0);
		EXPECT_EQ(Runs, 0);

		// Reading a cheat and using ordinary variables still work.
		EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.God"), Ar, nullptr));
		EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Fov 100"), Ar, nullptr));
		EXPECT_EQ(Fov.GetValueOnGameThread(), 100);
	}
	// The same two lines work once the scope has ended, so the refusals came from the switch and
	// left nothing behind.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.God 1"), Ar, nullptr));
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Fly"), Ar, nullptr));
	EXPECT_EQ(God.GetValueOnGameThread(), 1);
	EXPECT_EQ(Runs, 1);
}

// Accepts input that begins with its prefix, counts it and echoes the prefix. Returning false for
// the rest lets StaticExec go on to another handler.
class FPrefixExec final : public FSelfRegisteringExec
{
public:
	explicit FPrefixExec(const TCHAR* InPrefix) : Prefix(InPrefix) {}

	bool Exec(UWorld*, const TCHAR* Cmd, FOutputDevice& Ar) override
	{
		// The comparison ignores case, so "Summon Drone" matches the prefix "summon".
		if (!FString(Cmd).StartsWith(Prefix))
		{
			return false;
		}
		++Handled;
		Ar.Log(Prefix);
		return true;
	}

	FString Prefix;
	int32 Handled = 0;
};

TEST(SelfRegisteringExec, StaticExecOffersInputToLiveHandlers)
{
	FConsoleLines Ar;
	FPrefixExec Teleport(TEXT("teleport"));
	{
		FPrefixExec Summon(TEXT("summon"));
		EXPECT_TRUE(FSelfRegisteringExec::StaticExec(nullptr, TEXT("Summon Drone"), Ar));
		EXPECT_EQ(Summon.Handled, 1);
		EXPECT_EQ(Teleport.Handled, 0);
	}
	// Summon was destroyed with the block above and Teleport declines this prefix, so the line
	// finds no taker.
	EXPECT_FALSE(FSelfRegisteringExec::StaticExec(nullptr, TEXT("summon Drone"), Ar));
	EXPECT_TRUE(FSelfRegisteringExec::StaticExec(nullptr, TEXT("teleport 0 0 0"), Ar));
	EXPECT_EQ(Teleport.Handled, 1);
}

// The object a line reaches stays alive for the whole call, even when it is unregistered meanwhile
// (here by itself, as another thread might).
TEST(ConsoleInput, ObjectsUnregisteredDuringTheirOwnInputStayAliveForTheCall)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	FConsoleLines Ar;
	FString Seen;
	// Copied into the lambda below. The text is long enough for a heap allocation, so reading it
	// after the command had been destroyed would touch freed memory.
	const FString Captured(TEXT("a capture long enough to live on the heap"));
	Manager.RegisterConsoleCommand(TEXT("test.Input.Vanish"), TEXT(""), FConsoleCommandDelegate::CreateLambda([&Manager, &Seen, Captured]
	{
		// Must come before the capture is read: the point is that the running delegate outlives
		// its own registration.
		Manager.UnregisterConsoleObject(TEXT("test.Input.Vanish"), false);
		Seen = Captured;
	}));
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.Vanish"), Ar, nullptr));
	EXPECT_EQ(Seen, Captured);
	EXPECT_FALSE(Manager.IsNameRegistered(TEXT("test.Input.Vanish")));

	IConsoleVariable* Variable = Manager.RegisterConsoleVariable(TEXT("test.Input.VanishVar"), 1, TEXT(""));
	// The callback unregisters the variable in the middle of its own set. The manager still has to
	// print the new value afterwards, which needs the object alive.
	Variable->SetOnChangedCallback(FConsoleVariableDelegate::CreateLambda([&Manager](IConsoleVariable* Changed)
	{
		Manager.UnregisterConsoleObject(Changed, false);
	}));
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Input.VanishVar 4"), Ar, nullptr));
	EXPECT_EQ(Ar.Last(), FString(TEXT("test.Input.VanishVar = \"4\"")));
	EXPECT_FALSE(Manager.IsNameRegistered(TEXT("test.Input.VanishVar")));
}
}
