/*
 * Tests the console variable registry: registering and finding variables, converting between
 * types, ranking sets by priority, change callbacks, and names registered more than once. The
 * manager is shared by the whole process. Variables registered directly with it stay until they
 * are unregistered by a call, so the tests avoid each other's names, while the auto objects give
 * up their registration when they are destroyed. Log captures are opened just before the call
 * whose warning is expected.
 */
#include "ConsoleTestHelpers.h"

#include "HAL/IConsoleManager.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Registered during static initialisation, as module code does.
static TAutoConsoleVariable<int32> CVarTestStaticInt(TEXT("test.Static.Int"), 7, TEXT("Registered before main."), ECVF_Cheat);

TEST(ConsoleVariable, StaticRegistrationBeforeMain)
{
	// Looking up the name in capitals must give the same object that the static owner holds.
	IConsoleVariable* Found = IConsoleManager::Get().FindConsoleVariable(TEXT("TEST.STATIC.INT"));
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found, CVarTestStaticInt.AsVariable());
	EXPECT_EQ(CVarTestStaticInt.GetValueOnGameThread(), 7);
	EXPECT_TRUE(CVarTestStaticInt->TestFlags(ECVF_Cheat));
	EXPECT_STREQ(CVarTestStaticInt->GetHelp(), "Registered before main.");
}

TEST(ConsoleVariable, EachTypeReadsAsEveryType)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* Int = Manager.RegisterConsoleVariable(TEXT("test.Types.Int"), 3, TEXT(""));
	IConsoleVariable* Float = Manager.RegisterConsoleVariable(TEXT("test.Types.Float"), 2.5f, TEXT(""));
	IConsoleVariable* Bool = Manager.RegisterConsoleVariable(TEXT("test.Types.Bool"), true, TEXT(""));
	IConsoleVariable* String = Manager.RegisterConsoleVariable(TEXT("test.Types.String"), TEXT("12"), TEXT(""));
	ASSERT_TRUE(Int && Float && Bool && String);

	EXPECT_EQ(Int->GetInt(), 3);
	EXPECT_FLOAT_EQ(Int->GetFloat(), 3.0f);
	EXPECT_TRUE(Int->GetBool());
	EXPECT_EQ(Int->GetString(), FString(TEXT("3")));

	// Reading 2.5 as an integer gives 2, while the text form keeps the fraction.
	EXPECT_EQ(Float->GetInt(), 2);
	EXPECT_FLOAT_EQ(Float->GetFloat(), 2.5f);
	EXPECT_EQ(Float->GetString(), FString(TEXT("2.5")));

	EXPECT_EQ(Bool->GetInt(), 1);
	EXPECT_EQ(Bool->GetString(), FString(TEXT("true")));

	// A string variable holding a number is parsed when it is read as an integer.
	EXPECT_EQ(String->GetInt(), 12);
	EXPECT_EQ(String->GetString(), FString(TEXT("12")));

	EXPECT_TRUE(Int->IsVariableInt());
	EXPECT_NE(Int->AsVariableInt(), nullptr);
	// The typed accessors do not convert: asking an integer variable for its float form gives
	// null, although GetFloat works on it. The typed lookup by name below follows the same rule.
	EXPECT_EQ(Int->AsVariableFloat(), nullptr);
	EXPECT_NE(Manager.FindTConsoleVariableDataFloat(TEXT("Test.Types.Float")), nullptr);
	EXPECT_EQ(Manager.FindTConsoleVariableDataFloat(TEXT("Test.Types.Int")), nullptr);

	Int->Set(41);
	Float->Set(0.125f);
	Bool->Set(false);
	String->Set(TEXT("hello world"));
	EXPECT_EQ(Int->GetInt(), 41);
	EXPECT_FLOAT_EQ(Float->GetFloat(), 0.125f);
	EXPECT_FALSE(Bool->GetBool());
	EXPECT_EQ(String->GetString(), FString(TEXT("hello world")));

	// A float survives the round trip through text exactly.
	Float->Set(0.1f);
	// Compared exactly, unlike the float checks above. Unlike 0.125, 0.1 has no exact binary form,
	// so a text form with too few digits would show up here.
	EXPECT_EQ(Float->GetFloat(), 0.1f);
}

TEST(ConsoleVariable, ParsesTextAndKeepsTheOldValueOnBadText)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* Bool = Manager.RegisterConsoleVariable(TEXT("test.Parse.Bool"), false, TEXT(""));
	IConsoleVariable* Int = Manager.RegisterConsoleVariable(TEXT("test.Parse.Int"), 5, TEXT(""));
	IConsoleVariable* Float = Manager.RegisterConsoleVariable(TEXT("test.Parse.Float"), 1.5f, TEXT(""));

	struct FCase
	{
		IConsoleVariable* Variable;
		const TCHAR* Text;
		const TCHAR* Expected;
	};
	// The rows run in order on shared variables, so a rejected text expects the value left by the
	// last accepted row. For Int, "3.0" stores 3 and the four bad texts after it leave 3 in place;
	// 99999999999 is among them because it does not fit in an int32. Moving or inserting a row
	// changes what later rows must expect.
	const std::vector<FCase> Cases = {
		{Bool, TEXT("true"), TEXT("true")},
		{Bool, TEXT("0"), TEXT("false")},
		{Bool, TEXT("On"), TEXT("true")},
		{Bool, TEXT("off"), TEXT("false")},
		{Bool, TEXT("1"), TEXT("true")},
		{Bool, TEXT("FALSE"), TEXT("false")},
		{Bool, TEXT("maybe"), TEXT("false")},
		{Int, TEXT(" -12 "), TEXT("-12")},
		{Int, TEXT("3.0"), TEXT("3")},
		{Int, TEXT("abc"), TEXT("3")},
		{Int, TEXT("12abc"), TEXT("3")},
		{Int, TEXT("99999999999"), TEXT("3")},
		{Int, TEXT(""), TEXT("3")},
		{Float, TEXT("0.25"), TEXT("0.25")},
		{Float, TEXT("2e3"), TEXT("2000")},
		{Float, TEXT("0.5f"), TEXT("0.5")},
		{Float, TEXT("1.2.3"), TEXT("0.5")},
		{Float, TEXT("nan"), TEXT("0.5")},
		{Float, TEXT("0x10"), TEXT("0.5")},
	};
	for (const FCase& Case : Cases)
	{
		// Every row goes in as text, so the parser of the variable's own type decides whether to
		// accept it.
		Case.Variable->Set(Case.Text);
		EXPECT_EQ(Case.Variable->GetString(), FString(Case.Expected)) << "after setting \"" << Case.Text << "\"";
	}

	// Opened after the table, so the warnings from its bad rows are not captured.
	FScopedLogCapture Log;
	Int->Set(TEXT("seven"));
	// Still the 3 that the table left behind.
	EXPECT_EQ(Int->GetInt(), 3);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("'seven' is not an integer")));
}

TEST(ConsoleVariable, LowerPrioritySetsAreIgnored)
{
	IConsoleVariable* Variable = IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.Priority"), 0, TEXT(""));
	struct FStep
	{
		EConsoleVariableFlags SetBy;
		int32 Value;
		int32 Expected;
	};
	// Expected is the value after the step. A set is accepted when its priority is equal to or
	// above that of the last accepted one: after SystemSettingsIni stores 3, Scalability is
	// refused with 4, and a second SystemSettingsIni set stores 5. Refused steps repeat the
	// earlier value, so the order of the steps matters.
	const std::vector<FStep> Steps = {
		{ECVF_SetByScalability, 1, 1},
		{ECVF_SetByConstructor, 2, 1},
		{ECVF_SetBySystemSettingsIni, 3, 3},
		{ECVF_SetByScalability, 4, 3},
		{ECVF_SetBySystemSettingsIni, 5, 5},
		{ECVF_SetByDeviceProfile, 6, 6},
		{ECVF_SetByConsoleVariablesIni, 7, 7},
		{ECVF_SetByGameOverride, 8, 7},
		{ECVF_SetByCommandline, 9, 9},
		{ECVF_SetByCode, 10, 10},
		{ECVF_SetByCommandline, 11, 10},
		{ECVF_SetByConsole, 12, 12},
		{ECVF_SetByCode, 13, 12},
	};
	for (const FStep& Step : Steps)
	{
		Variable->Set(Step.Value, Step.SetBy);
		EXPECT_EQ(Variable->GetInt(), Step.Expected) << "set by " << GetConsoleVariableSetByName(Step.SetBy);
	}
	// The last step, by Code, was refused, so the flags still name Console: a refused set does not
	// change the recorded setter.
	EXPECT_EQ(uint32(Variable->GetFlags()) & ECVF_SetByMask, uint32(ECVF_SetByConsole));
	EXPECT_STREQ(GetConsoleVariableSetByName(Variable->GetFlags()), "Console");
}

TEST(ConsoleVariable, ReadOnlyChangesOnlyFromIniAndCommandLine)
{
	IConsoleVariable* Variable = IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.ReadOnly"), 1, TEXT(""), ECVF_ReadOnly);
	Variable->Set(2, ECVF_SetByCode);
	EXPECT_EQ(Variable->GetInt(), 1);
	Variable->Set(3, ECVF_SetBySystemSettingsIni);
	EXPECT_EQ(Variable->GetInt(), 3);
	Variable->Set(4, ECVF_SetByCommandline);
	EXPECT_EQ(Variable->GetInt(), 4);
	// Console outranks the command line in priority, as the steps of the test above show, so this
	// refusal is due to the read-only flag and not to the ranking.
	Variable->Set(5, ECVF_SetByConsole);
	EXPECT_EQ(Variable->GetInt(), 4);
}

TEST(ConsoleVariable, ChangeCallbacksRunOnAcceptedSets)
{
	int32 SingleCalls = 0;
	std::vector<int32> Seen;
	// Two ways to listen are tested together: the single callback passed at registration and the
	// delegate list that further listeners join.
	TAutoConsoleVariable<float> Scale(TEXT("test.Callback.Scale"), 1.0f, TEXT(""),
		FConsoleVariableDelegate::CreateLambda([&SingleCalls](IConsoleVariable*) { ++SingleCalls; }));
	// Multiplied by ten so that the fraction survives the cast: 2.0 is recorded as 20 and 0.5 as
	// 5.
	Scale->OnChangedDelegate().AddLambda([&Seen](IConsoleVariable* Changed) { Seen.push_back(int32(Changed->GetFloat() * 10.0f)); });

	// Four sets, two accepted. "bad" does not parse and Scalability ranks below Code, so neither
	// of these runs a callback.
	Scale->Set(2.0f, ECVF_SetByCode);
	Scale->Set(TEXT("bad"), ECVF_SetByCode);
	Scale->Set(3.0f, ECVF_SetByScalability);
	Scale->Set(0.5f, ECVF_SetByConsole);
	EXPECT_EQ(SingleCalls, 2);
	EXPECT_EQ(Seen, (std::vector<int32>{20, 5}));
	EXPECT_FLOAT_EQ(Scale.GetValueOnAnyThread(), 0.5f);
}

TEST(ConsoleVariable, RefVariablesReadAndWriteTheirStorage)
{
	static int32 Count = 4;
	static FString Label = TEXT("start");
	IConsoleManager& Manager = IConsoleManager::Get();
	{
		FAutoConsoleVariableRef CountRef(TEXT("test.Ref.Count"), Count, TEXT("A counter."));
		FAutoConsoleVariableRef LabelRef(TEXT("test.Ref.Label"), Label, TEXT(""));
		EXPECT_EQ(CountRef->GetInt(), 4);
		CountRef->Set(TEXT("9"));
		EXPECT_EQ(Count, 9);
		// Written behind the variable's back: the read that follows must see 11, which shows that
		// the variable reads the storage itself and not a copy.
		Count = 11;
		EXPECT_EQ(CountRef->GetInt(), 11);
		LabelRef->Set(TEXT("changed"));
		EXPECT_EQ(Label, FString(TEXT("changed")));
	}

	// Unregistered, the value stays behind (detached from the storage) for the next registration.
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("test.Ref.Count")), nullptr);
	// Changed after the unregistration, so that the 11 found below can come only from the value
	// the manager kept and not from this storage.
	Count = 0;
	int32 Other = 1;
	// The kept value wins over the new storage's own 1 and is written into it, while the old
	// storage stays at 0.
	IConsoleVariable* Again = Manager.RegisterConsoleVariableRef(TEXT("test.Ref.Count"), Other, TEXT(""));
	EXPECT_EQ(Other, 11);
	EXPECT_EQ(Count, 0);
	// False means that the state is not kept, so the registration below starts from its default of
	// 100 instead of 11.
	Manager.UnregisterConsoleObject(Again, false);

	// Without kept state the name is free and a new registration starts from its default.
	IConsoleVariable* Fresh = Manager.RegisterConsoleVariable(TEXT("test.Ref.Count"), 100, TEXT(""));
	EXPECT_EQ(Fresh->GetInt(), 100);
	Manager.UnregisterConsoleObject(Fresh, false);
}

TEST(ConsoleVariable, DuplicateRegistrationKeepsTheFirst)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* First = Manager.RegisterConsoleVariable(TEXT("test.Duplicate"), 1, TEXT("first"));
	FScopedLogCapture Log;
	// Differs from the first name only in case, so it counts as the same name: the existing object
	// is returned and the new default of 2 is dropped.
	IConsoleVariable* Second = Manager.RegisterConsoleVariable(TEXT("TEST.duplicate"), 2, TEXT("second"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First->GetInt(), 1);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("registered twice")));
	// A command cannot take over a variable's name; null is returned rather than the variable,
	// which is the wrong kind of object.
	EXPECT_EQ(Manager.RegisterConsoleCommand(TEXT("test.duplicate"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {})), nullptr);
}

TEST(ConsoleVariable, ForEachVisitsMatchingNamesInOrder)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	// Registered as B, A, C, so the sorted result below cannot be mere registration order. C is a
	// command, which shows that the visit covers both kinds of object.
	Manager.RegisterConsoleVariable(TEXT("test.Visit.B"), 1, TEXT(""));
	Manager.RegisterConsoleVariable(TEXT("test.Visit.A"), 1, TEXT(""));
	Manager.RegisterConsoleCommand(TEXT("test.Visit.C"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {}));
	std::vector<FString> Names;
	Manager.ForEachConsoleObjectThatStartsWith(
		FConsoleObjectVisitor::CreateLambda([&Names](const TCHAR* Name, IConsoleObject*) { Names.push_back(Name); }), TEXT("TEST.VISIT."));
	EXPECT_EQ(Names, (std::vector<FString>{TEXT("test.Visit.A"), TEXT("test.Visit.B"), TEXT("test.Visit.C")}));
}

TEST(ConsoleVariable, DuplicateAutoRegistrationsShareOneObjectUntilTheLastGoes)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	int32 Runs = 0;
	// Held by pointer so that the first owners can be destroyed while the second ones, declared
	// later, are still alive.
	auto First = std::make_unique<TAutoConsoleVariable<int32>>(TEXT("test.Shared.Int"), 1, TEXT("first"));
	auto FirstVariable = std::make_unique<FAutoConsoleVariable>(TEXT("test.Shared.Bool"), true, TEXT("first"));
	auto FirstCommand = std::make_unique<FAutoConsoleCommand>(TEXT("test.Shared.Command"), TEXT(""),
		FConsoleCommandDelegate::CreateLambda([&Runs] { ++Runs; }));
	FScopedLogCapture Log;
	TAutoConsoleVariable<int32> Second(TEXT("test.shared.int"), 2, TEXT("second"));
	FAutoConsoleVariable SecondVariable(TEXT("test.shared.bool"), false, TEXT("second"));
	FAutoConsoleCommand SecondCommand(TEXT("test.shared.command"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {}));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("registered twice")));
	EXPECT_EQ(Second.AsVariable(), First->AsVariable());

	// The first owners going away leave the objects registered for the second ones.
	First.reset();
	// Each reset drops one of two owners, so the shared objects must stay registered.
	FirstVariable.reset();
	FirstCommand.reset();
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("test.Shared.Int")), Second.AsVariable());
	Second->Set(TEXT("5"));
	EXPECT_EQ(Second.GetValueOnGameThread(), 5);
	// True is the first registration's default; the second one's false was ignored and does not
	// appear when the first owner leaves.
	EXPECT_TRUE(SecondVariable->GetBool());
	FConsoleLines Ar;
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.Shared.Command"), Ar, nullptr));
	// The second command's lambda is empty, so a count of 1 proves that the first delegate still
	// runs after its owner is gone.
	EXPECT_EQ(Runs, 1);
}

TEST(ConsoleVariable, DuplicateAutoRegistrationsFreeTheNameWithTheLast)
{
	{
		FAutoConsoleCommand First(TEXT("test.Shared.Last"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {}));
		FAutoConsoleCommand Second(TEXT("test.Shared.Last"), TEXT(""), FConsoleCommandDelegate::CreateLambda([] {}));
	}
	// Both owners ended with the block, and the name is released once the second of them has gone.
	EXPECT_FALSE(IConsoleManager::Get().IsNameRegistered(TEXT("test.Shared.Last")));
}
