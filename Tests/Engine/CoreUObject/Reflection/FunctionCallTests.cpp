// UFUNCTIONs: signatures, calls by name (typed, text and console), events and interface dispatch.

#include "Logging/ScopedLogCapture.h"
#include "Misc/OutputDevice.h"
#include "ReflectionTestObjects.h"
#include "UObject/StructOnScope.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace FunctionCallTestsPrivate
{
// Collects everything written to it in one string, so a test can search the messages of a call.
// Level and category are dropped, and no line breaks are added between messages.
class FStringOutput : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override { Text += V; }
	FString Text;
};
}

TEST(FunctionCall, SignaturesAreReadFromTheDeclarations)
{
	UFunction* Heal = UTestBase::StaticClass()->FindFunctionByName(TEXT("Heal"));
	ASSERT_NE(Heal, nullptr);
	EXPECT_TRUE(Heal->HasAllFunctionFlags(FUNC_Native | FUNC_Exec | FUNC_BlueprintCallable | FUNC_HasDefaults));
	EXPECT_EQ(Heal->NumParms, 2);
	// The default is kept as source text in metadata. The console form below converts it when the
	// argument is left out.
	EXPECT_EQ(Heal->GetMetaData(TEXT("CPP_Default_Scale")), TEXT("2.0f"));
	TArray<FString> Names;
	// Iterating a function yields its parameters in the order of declaration.
	for (TFieldIterator<FProperty> It(Heal); It; ++It)
	{
		Names.Add(It->GetName());
		EXPECT_TRUE(It->HasAnyPropertyFlags(CPF_Parm));
	}
	ASSERT_EQ(Names.Num(), 2);
	EXPECT_EQ(Names[0], TEXT("Amount"));
	EXPECT_EQ(Names[1], TEXT("Scale"));

	UFunction* Split = UTestBase::StaticClass()->FindFunctionByName(TEXT("Split"));
	ASSERT_NE(Split, nullptr);
	EXPECT_TRUE(Split->HasAnyFunctionFlags(FUNC_HasOutParms));
	// An output parameter has both flags, while the plain input Value has no CPF_OutParm.
	EXPECT_TRUE(Split->FindPropertyByName(TEXT("OutHalf"))->HasAllPropertyFlags(CPF_OutParm | CPF_ReferenceParm));
	EXPECT_FALSE(Split->FindPropertyByName(TEXT("Value"))->HasAnyPropertyFlags(CPF_OutParm));

	UFunction* GetHealth = UTestBase::StaticClass()->FindFunctionByName(TEXT("GetHealth"));
	ASSERT_NE(GetHealth->GetReturnProperty(), nullptr);
	EXPECT_TRUE(GetHealth->HasAllFunctionFlags(FUNC_BlueprintPure | FUNC_Const));
	EXPECT_TRUE(UTestBase::StaticClass()->FindFunctionByName(TEXT("Twice"))->HasAnyFunctionFlags(FUNC_Static));
	// OnHit is an event without a C++ body, so it isn't native. ComputeDamage is an event with a
	// native body to fall back on, so it has both flags.
	EXPECT_FALSE(UTestBase::StaticClass()->FindFunctionByName(TEXT("OnHit"))->HasAnyFunctionFlags(FUNC_Native));
	EXPECT_TRUE(UTestBase::StaticClass()->FindFunctionByName(TEXT("ComputeDamage"))->HasAllFunctionFlags(FUNC_Native | FUNC_BlueprintEvent));

	// Inherited and interface functions are found from the child class.
	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(TEXT("Heal")), Heal);
	// Greet comes from the interface that only UTestDerived implements, so the parent class
	// doesn't know it.
	EXPECT_NE(UTestDerived::StaticClass()->FindFunctionByName(TEXT("Greet")), nullptr);
	EXPECT_EQ(UTestBase::StaticClass()->FindFunctionByName(TEXT("Greet")), nullptr);
}

TEST(FunctionCall, TypedCallsByName)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	// Health starts at 100, so 5 at scale 1.0 gives 105.
	EXPECT_TRUE(Object->CallFunctionIfExists(TEXT("Heal"), 5, 1.0f));
	EXPECT_EQ(Object->Health, 105);
	int32 Health = 0;
	EXPECT_TRUE(Object->CallFunctionWithResult(TEXT("GetHealth"), Health));
	EXPECT_EQ(Health, 105);
	int32 Doubled = 0;
	// The variable for the result comes before the arguments of the call.
	EXPECT_TRUE(Object->CallFunctionWithResult(TEXT("Twice"), Doubled, 21));
	EXPECT_EQ(Doubled, 42);
	int32 Half = 0;
	FString Text;
	// Output parameters are written back to the caller's variables: 9 halved as an integer is 4,
	// and Text receives "9".
	EXPECT_TRUE(Object->CallFunctionIfExists(TEXT("Split"), 9, Half, Text));
	EXPECT_EQ(Half, 4);
	EXPECT_EQ(Text, TEXT("9"));

	FScopedLogCapture Log;
	EXPECT_FALSE(Object->CallFunctionIfExists(TEXT("NoSuchFunction")));
	// Typed calls don't fill in declared defaults, so leaving out Scale is an error here, unlike
	// in the console form.
	EXPECT_FALSE(Object->CallFunctionIfExists(TEXT("Heal"), 5));
	// Argument types must match exactly: 1.0 is a double, Scale is a float, and no conversion is
	// made.
	EXPECT_FALSE(Object->CallFunctionIfExists(TEXT("Heal"), 5, 1.0));
	EXPECT_TRUE(Log.Contains(TEXT("expects float")));
	// Only the first call ran; the refused ones did not reach the function.
	EXPECT_EQ(Object->HealCalls, 1);

	// The raw form: a parameter buffer laid out from the function.
	UFunction* Heal = Object->FindFunction(TEXT("Heal"));
	// Allocates and initializes a buffer with the function's parameter layout and releases it at
	// the end of the scope. The values are then written at the offsets that the properties know.
	FStructOnScope Parms(Heal);
	*Heal->FindPropertyByName(TEXT("Amount"))->ContainerPtrToValuePtr<int32>(Parms.GetStructMemory()) = 3;
	*Heal->FindPropertyByName(TEXT("Scale"))->ContainerPtrToValuePtr<float>(Parms.GetStructMemory()) = 2.0f;
	Object->ProcessEvent(Heal, Parms.GetStructMemory());
	// 3 at scale 2.0 adds 6 to the 105 from before.
	EXPECT_EQ(Object->Health, 111);
}

TEST(FunctionCall, ConsoleFormConvertsTextArguments)
{
	using FunctionCallTestsPrivate::FStringOutput;
	UTestBase* Object = NewObject<UTestBase>();
	FStringOutput Output;
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("Heal 5"), Output, nullptr));
	// 5 at scale 2 adds 10 to the initial 100.
	EXPECT_EQ(Object->Health, 110) << "the declared default Scale=2.0f applies";
	// Function names match regardless of case. The call succeeds, but 1 * 0.5 is less than a whole
	// point, so Health stays at 110.
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("heal 1 0.5"), Output, nullptr));
	EXPECT_EQ(Object->Health, 110);
	// A final string parameter takes the rest of the line, spaces included, without quotes.
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("SetLabel two words here"), Output, nullptr));
	EXPECT_EQ(Object->Label, TEXT("two words here"));
	EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("Missing 1"), Output, nullptr));
	EXPECT_FALSE(Object->CallFunctionByNameWithArguments(TEXT("Twice 2"), Output, nullptr)) << "not Exec";
	// With true as the last argument, a function need not be marked Exec. The text supplies only
	// Value, as the output parameters need no argument.
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("Split 8"), Output, nullptr, true));

	const int32 Calls = Object->HealCalls;
	// True here means that the function was found, not that it ran. The unchanged call count shows
	// that it did not, and the output names the bad parameter.
	EXPECT_TRUE(Object->CallFunctionByNameWithArguments(TEXT("Heal lots"), Output, nullptr));
	EXPECT_EQ(Object->HealCalls, Calls) << "a bad argument stops the call";
	EXPECT_TRUE(Output.Text.Contains(TEXT("Amount"))) << *Output.Text;

	FString Result;
	FString Error;
	// This form takes a function that isn't Exec and returns the result as text: 7 doubled is
	// "14".
	EXPECT_TRUE(Object->CallFunctionWithTextArgs(Object->FindFunction(TEXT("Twice")), {TEXT("7")}, &Result, &Error));
	EXPECT_EQ(Result, TEXT("14"));
}

TEST(FunctionCall, NativeAndImplementableEvents)
{
	UTestBase* Base = NewObject<UTestBase>();
	UTestDerived* Derived = NewObject<UTestDerived>();
	// The native body adds 1 and the child's multiplies by 10, so the number shows which one ran.
	EXPECT_EQ(Base->ComputeDamage(4), 5);
	EXPECT_EQ(Derived->ComputeDamage(4), 40) << "the child's _Implementation override";
	FString Reaction = TEXT("unchanged");
	Base->OnHit(3.0f, Reaction);
	EXPECT_EQ(Reaction, TEXT("unchanged")) << "no handler: nothing happens";

	// A class made at run time gives the events handlers, as content classes do.
	UClass* Scripted = UClass::CreateDerivedClass(UTestBase::StaticClass(), nullptr, TEXT("ScriptedBase_C"));
	ASSERT_NE(Scripted, nullptr);
	EXPECT_TRUE(Scripted->IsChildOf(UTestBase::StaticClass()));
	// A handler gets the raw parameter buffer. It reads inputs and writes outputs through the
	// function's properties, which know the offsets.
	ASSERT_NE(Scripted->SetFunctionHandler(TEXT("OnHit"), [](UObject* Context, void* Parms)
	{
		UFunction* Function = Context->FindFunction(TEXT("OnHit"));
		const float Damage = *Function->FindPropertyByName(TEXT("Damage"))->ContainerPtrToValuePtr<float>(Parms);
		*Function->FindPropertyByName(TEXT("OutReaction"))->ContainerPtrToValuePtr<FString>(Parms) = FString::Printf(TEXT("ouch %d"), int32(Damage));
	}), nullptr);
	ASSERT_NE(Scripted->SetFunctionHandler(TEXT("ComputeDamage"), [](UObject*, void* Parms)
	{
		UFunction* Function = UTestBase::StaticClass()->FindFunctionByName(TEXT("ComputeDamage"));
		const int32 Base = *Function->FindPropertyByName(TEXT("Base"))->ContainerPtrToValuePtr<int32>(Parms);
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms) = -Base;
	}), nullptr);
	// A handler can only be set for a function that the class has, so an unknown name gives null.
	EXPECT_EQ(Scripted->SetFunctionHandler(TEXT("NotAFunction"), [](UObject*, void*) {}), nullptr);

	UTestBase* Instance = NewObject<UTestBase>(GetTransientPackage(), Scripted);
	ASSERT_NE(Instance, nullptr);
	Instance->OnHit(7.0f, Reaction);
	EXPECT_EQ(Reaction, TEXT("ouch 7"));
	// The handler negates its input. The native body would have given 7.
	EXPECT_EQ(Instance->ComputeDamage(6), -6);
	EXPECT_EQ(Base->ComputeDamage(6), 7) << "the native class keeps its body";
}

// One event called on objects of several classes in turn, and on a run-time class before and after
// it gains a handler (and its own child after that): each call runs what its object's class gives
// now, not what an earlier call found.
TEST(FunctionCall, AnEventRunsWhatEachClassGivesNowWhateverWasCalledBefore)
{
	UTestBase* Base = NewObject<UTestBase>();
	UTestDerived* Derived = NewObject<UTestDerived>();
	UClass* Later = UClass::CreateDerivedClass(UTestBase::StaticClass(), nullptr, TEXT("HandledLaterBase_C"));
	ASSERT_NE(Later, nullptr);
	UTestBase* Instance = NewObject<UTestBase>(GetTransientPackage(), Later);
	ASSERT_NE(Instance, nullptr);

	// These calls come before the handler on purpose: if the function found here were remembered
	// for the object or the event, the checks further down would still give 7.
	EXPECT_EQ(Instance->ComputeDamage(6), 7) << "no handler yet: the native body";
	EXPECT_EQ(Derived->ComputeDamage(6), 60);
	EXPECT_EQ(Instance->ComputeDamage(6), 7);

	// Instance already exists when its class gets the handler, and the handler must apply to it as
	// well. It triples the input: 6 becomes 18.
	ASSERT_NE(Later->SetFunctionHandler(TEXT("ComputeDamage"), [](UObject*, void* Parms)
	{
		UFunction* Function = UTestBase::StaticClass()->FindFunctionByName(TEXT("ComputeDamage"));
		const int32 Value = *Function->FindPropertyByName(TEXT("Base"))->ContainerPtrToValuePtr<int32>(Parms);
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms) = Value * 3;
	}), nullptr);
	// Has no handler of its own, so its objects must get the one from Later.
	UClass* Grandchild = UClass::CreateDerivedClass(Later, nullptr, TEXT("HandledLaterChild_C"));
	ASSERT_NE(Grandchild, nullptr);
	UTestBase* ChildInstance = NewObject<UTestBase>(GetTransientPackage(), Grandchild);
	ASSERT_NE(ChildInstance, nullptr);

	struct FCall
	{
		UTestBase* Object;
		int32 Expected;
		const char* Who;
	};
	// The order switches between classes so that a result kept from one call would show up as a
	// wrong number in the next: 18, 7 and 60 come from different bodies.
	const FCall Calls[] = {{Instance, 18, "the handler given after the first calls"}, {Instance, 18, "again"}, {Base, 7, "the native class"},
		{ChildInstance, 18, "a child of the handled class"}, {Derived, 60, "the native child"}, {Instance, 18, "the handled class once more"}};
	for (const FCall& Call : Calls)
	{
		EXPECT_EQ(Call.Object->ComputeDamage(6), Call.Expected) << Call.Who;
	}
}

TEST(FunctionCall, InterfaceExecuteForms)
{
	UTestDerived* Derived = NewObject<UTestDerived>();
	UTestBase* Plain = NewObject<UTestBase>();
	EXPECT_EQ(ITestGreeter::Execute_Greet(Derived, TEXT("Ann")), TEXT("Hello Ann"));
	EXPECT_EQ(Cast<ITestGreeter>(Derived)->Greet(TEXT("Bo")), TEXT("Hello Bo"));
	// Wave has no C++ body on UTestDerived, so the caller gets a zero value for the return type.
	EXPECT_EQ(ITestGreeter::Execute_Wave(Derived, 3), 0) << "no handler: the default return value";
	// A null object is tolerated and gives an empty string.
	EXPECT_EQ(ITestGreeter::Execute_Greet(nullptr, TEXT("x")), FString());
	{
		FScopedLogCapture Log;
		// Plain is a valid object, but its class doesn't implement the interface, so the result is
		// empty again.
		EXPECT_EQ(ITestGreeter::Execute_Greet(Plain, TEXT("x")), FString());
	}

	UClass* Scripted = UClass::CreateDerivedClass(UTestDerived::StaticClass(), nullptr, TEXT("ScriptedGreeter_C"));
	Scripted->SetFunctionHandler(TEXT("Wave"), [](UObject* Context, void* Parms)
	{
		UFunction* Function = Context->FindFunction(TEXT("Wave"));
		const int32 Times = *Function->FindPropertyByName(TEXT("Times"))->ContainerPtrToValuePtr<int32>(Parms);
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms) = Times * 2;
	});
	UTestDerived* Waver = NewObject<UTestDerived>(GetTransientPackage(), Scripted);
	// The handler doubles its input, so 4 gives 8 where the native class gave 0.
	EXPECT_EQ(ITestGreeter::Execute_Wave(Waver, 4), 8);
	// Handling Wave leaves the other interface function alone: Greet still runs the inherited C++
	// body.
	EXPECT_EQ(ITestGreeter::Execute_Greet(Waver, TEXT("Cy")), TEXT("Hello Cy"));
	// The argument is wrapped in an FString because typed calls compare types exactly. The return
	// value is not asked for, and the call still succeeds.
	EXPECT_TRUE(Waver->CallFunctionIfExists(TEXT("Greet"), FString(TEXT("Di"))));
}
