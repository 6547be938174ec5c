// Getting and setting properties by name and path, typed and as text.

#include "Logging/ScopedLogCapture.h"
#include "NastyTextGenerator.h"
#include "ReflectionTestObjects.h"
#include "UObject/Package.h"
#include "UObject/PropertyPathHelpers.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace PropertyAccessTestsPrivate
{
// Gives the container paths something to hit: Items has indexes 0 and 1, Scores has Alice at 10
// and Bob at 20, and Named has a single key. Ptr and RawRef stay null. Tests rely on these counts
// and values, so a change here shifts their expectations.
UTestDerived* MakeFilledObject()
{
	UTestDerived* Object = NewObject<UTestDerived>();
	FTestInner Item;
	Item.Count = 7;
	Item.Label = TEXT("first");
	Object->Items.Add(Item);
	// Add copies Item, so reusing it leaves the first element with the label "first" and its
	// default Values.
	Item.Label = TEXT("second");
	Item.Values = {4, 5, 6};
	Object->Items.Add(Item);
	Object->Scores.Add(FName(TEXT("Alice")), 10);
	Object->Scores.Add(FName(TEXT("Bob")), 20);
	Object->Tags.Add(TEXT("red"));
	// The key contains '.' and ']', which are both path syntax, so a path can reach it only with
	// the key in quotes.
	Object->Named.Add(TEXT("key.with]dots"), Item);
	return Object;
}

// Writes Value through the path, reads it back through the same path and compares. T selects the
// typed access, so callers cast literals to the exact property type. A failed ASSERT leaves this
// helper only; the calling test goes on with its next line.
template<typename T>
void ExpectTypedRoundTrip(UObject* Object, const TCHAR* Path, const T& Value)
{
	FString Error;
	ASSERT_TRUE(PropertyPathHelpers::SetPropertyValue(Object, Path, Value, &Error)) << Path << ": " << *Error;
	// Read starts from the empty value of T, so a get that reports success without writing shows
	// up whenever Value is something else.
	T Read{};
	ASSERT_TRUE(PropertyPathHelpers::GetPropertyValue(Object, Path, Read, &Error)) << Path << ": " << *Error;
	EXPECT_TRUE(Read == Value) << Path;
}
}

TEST(PropertyAccess, TypedGetAndSetForEveryKind)
{
	using namespace PropertyAccessTestsPrivate;
	UTestDerived* Object = MakeFilledObject();
	UTestBase* Other = NewObject<UTestBase>();

	ExpectTypedRoundTrip(Object, TEXT("bPlain"), true);
	ExpectTypedRoundTrip(Object, TEXT("bBitA"), true);
	// The constructor starts bBitA at 0 and bBitB at 1. Setting one and then clearing the other,
	// with both checked each time, catches a write that touches the whole byte in place of a
	// single bit.
	EXPECT_EQ(Object->bBitA, 1);
	EXPECT_EQ(Object->bBitB, 1);
	ExpectTypedRoundTrip(Object, TEXT("bBitB"), false);
	EXPECT_EQ(Object->bBitA, 1);
	EXPECT_EQ(Object->bBitB, 0);
	ExpectTypedRoundTrip(Object, TEXT("I8"), int8(-100));
	ExpectTypedRoundTrip(Object, TEXT("I16"), int16(-30000));
	ExpectTypedRoundTrip(Object, TEXT("I32"), int32(123456));
	// This value does not fit in 32 bits, so a cut to int32 on the way would change it.
	ExpectTypedRoundTrip(Object, TEXT("I64"), int64(-9000000000));
	ExpectTypedRoundTrip(Object, TEXT("U8"), uint8(250));
	ExpectTypedRoundTrip(Object, TEXT("U16"), uint16(60000));
	ExpectTypedRoundTrip(Object, TEXT("U32"), uint32(4000000000u));
	ExpectTypedRoundTrip(Object, TEXT("U64"), uint64(18000000000000000000ull));
	// 0.25 and -1.125 are exact in binary, so the helper can compare with == and no tolerance.
	ExpectTypedRoundTrip(Object, TEXT("F"), 0.25f);
	ExpectTypedRoundTrip(Object, TEXT("D"), -1.125);
	ExpectTypedRoundTrip(Object, TEXT("Mood"), ETestMood::Sleepy);
	ExpectTypedRoundTrip(Object, TEXT("Legacy"), TEnumAsByte<ETestLegacy::Type>(ETestLegacy::Third));
	ExpectTypedRoundTrip(Object, TEXT("Name"), FName(TEXT("Villain")));
	ExpectTypedRoundTrip(Object, TEXT("Str"), FString(TEXT("changed")));
	ExpectTypedRoundTrip(Object, TEXT("Vec"), FVector(4.0, 5.0, 6.0));
	ExpectTypedRoundTrip(Object, TEXT("Outer.Inner.Count"), int32(42));
	ExpectTypedRoundTrip(Object, TEXT("Outer.Offset.Z"), 9.5);
	ExpectTypedRoundTrip(Object, TEXT("Outer.bFlag"), true);
	ExpectTypedRoundTrip(Object, TEXT("Items[1].Label"), FString(TEXT("renamed")));
	ExpectTypedRoundTrip(Object, TEXT("Items[1].Values[2]"), int32(60));
	ExpectTypedRoundTrip(Object, TEXT("Scores[Bob]"), int32(21));
	// Carol is not in the map yet: a set through a missing key adds it, while a get through a
	// missing key fails.
	ExpectTypedRoundTrip(Object, TEXT("Scores[Carol]"), int32(30));
	ExpectTypedRoundTrip(Object, TEXT("Named[\"key.with]dots\"].Count"), int32(99));
	ExpectTypedRoundTrip(Object, TEXT("Fixed[2]"), int32(33));
	// The cast makes T a UObject*, the declared type of RawRef. Ptr below takes the UTestBase* as
	// it is.
	ExpectTypedRoundTrip(Object, TEXT("RawRef"), static_cast<UObject*>(Other));
	ExpectTypedRoundTrip(Object, TEXT("Ptr"), Other);
	ExpectTypedRoundTrip(Object, TEXT("AnyClass"), UTestBase::StaticClass());

	// Reading the members directly proves the values landed in the right place. A set and a get
	// that shared the same wrong address would still pass the round trip.
	EXPECT_TRUE(Object->Outer.bFlag);
	EXPECT_EQ(Object->Items[1].Values[2], 60);
	EXPECT_EQ(Object->Scores.FindRef(FName(TEXT("Carol"))), 30);
	EXPECT_EQ(Object->Named.Find(TEXT("key.with]dots"))->Count, 99);
	EXPECT_EQ(Object->Fixed[2], 33);
	EXPECT_EQ(Object->Ptr.Get(), Other);

	// Through a referenced object.
	ExpectTypedRoundTrip(Object, TEXT("Ptr.Health"), int32(5));
	// The path followed Ptr into the other object, so the write has to show there and not in
	// Object.
	EXPECT_EQ(Other->Health, 5);

	// Struct values work the same way.
	FTestOuter Value;
	int32 Count = 0;
	// This form takes the struct type and a pointer to its memory, for values that live outside an
	// object. The error argument can be left out.
	ASSERT_TRUE(PropertyPathHelpers::SetPropertyValue(FTestOuter::StaticStruct(), &Value, TEXT("Inner.Count"), int32(8)));
	ASSERT_TRUE(PropertyPathHelpers::GetPropertyValue(FTestOuter::StaticStruct(), &Value, TEXT("Inner.Count"), Count));
	EXPECT_EQ(Count, 8);
	EXPECT_EQ(Value.Inner.Count, 8);
}

TEST(PropertyAccess, TypedAccessRejectsWrongTypesAndPaths)
{
	using namespace PropertyAccessTestsPrivate;
	UTestDerived* Object = MakeFilledObject();
	struct FBadCase
	{
		const TCHAR* Path;
		const TCHAR* ErrorPart;
	};
	// Each path breaks at a different step. Items has two elements, so index 5 is past the end,
	// and an index that is no number gets the same error. Fixed has three elements, so 3 is the
	// first bad index. Ptr is null, so the walk stops before it gets to Health.
	const FBadCase Cases[] = {
		{TEXT("Missing"), TEXT("no property 'Missing'")},
		{TEXT("Items[5].Count"), TEXT("out of range")},
		{TEXT("Items[x]"), TEXT("out of range")},
		{TEXT("Scores[Nobody]"), TEXT("no key")},
		{TEXT("I32.Foo"), TEXT("has no fields")},
		{TEXT("Str[0]"), TEXT("not an array or map")},
		{TEXT("Ptr.Health"), TEXT("is None")},
		{TEXT("Fixed[3]"), TEXT("out of range")},
	};
	for (const FBadCase& Case : Cases)
	{
		// The int32 matches what several of these paths would end in, which leaves the path itself
		// as the thing to refuse.
		int32 Value = 0;
		FString Error;
		EXPECT_FALSE(PropertyPathHelpers::GetPropertyValue(Object, Case.Path, Value, &Error)) << Case.Path;
		EXPECT_TRUE(Error.Contains(Case.ErrorPart)) << Case.Path << ": " << *Error;
	}
	FString Error;
	float WrongType = 0.0f;
	// Numbers are not converted between types: an int32 property cannot be read into a float, and
	// the error names the type the property has.
	EXPECT_FALSE(PropertyPathHelpers::GetPropertyValue(Object, TEXT("I32"), WrongType, &Error));
	EXPECT_TRUE(Error.Contains(TEXT("int32"))) << *Error;
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValue(Object, TEXT("Str"), int32(3), &Error));
	UTestBase* WrongObject = nullptr;
	// A package is a UObject but not a UTestBase. RawRef may hold it, yet it can neither be read
	// out as a UTestBase* nor be stored in Ptr, so the check has to look at the object's real
	// class.
	Object->RawRef = NewObject<UPackage>(nullptr, FName(TEXT("/Temp/NotABase")));
	EXPECT_FALSE(PropertyPathHelpers::GetPropertyValue(Object, TEXT("RawRef"), WrongObject, &Error));
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValue(Object, TEXT("Ptr"), Object->RawRef, &Error));
	// The value is a valid class, but BaseClass accepts only UTestBase and its children.
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValue(Object, TEXT("BaseClass"), static_cast<UObject*>(UPackage::StaticClass()), &Error));
	// Ptr was null from the start, so null here means the refused set stored nothing.
	EXPECT_EQ(Object->Ptr.Get(), nullptr);
}

TEST(PropertyAccess, TextFormsRoundTrip)
{
	using namespace PropertyAccessTestsPrivate;
	UTestDerived* Object = MakeFilledObject();
	// The fixed name and the transient package give this object the path
	// /Engine/Transient.TextTarget, which the object rows below spell out.
	UTestBase* Target = NewObject<UTestBase>(GetTransientPackage(), TEXT("TextTarget"));
	struct FTextCase
	{
		const TCHAR* Path;
		const TCHAR* Input;
		// The text the export writes, which can differ from Input because import accepts more
		// forms: "no" comes back as "False" and "ETestMood::Calm" as "Calm". The small float
		// 0.000001234 comes back with an exponent, since six decimals would cut it to 0.000001.
		const TCHAR* Expected;
	};
	// The rows share one object and run in order, so some depend on earlier ones. "(Z=7)" names
	// one field and keeps X=1 and Y=2.5 from the row before, and the Outer row keeps the Values
	// and Label set through Outer.Inner. Importing a whole map replaces it: Alice and Bob are gone
	// once Zed and Amy are read. Take care when moving or inserting rows.
	const FTextCase Cases[] = {
		{TEXT("bPlain"), TEXT("true"), TEXT("True")},
		{TEXT("bBitA"), TEXT("True"), TEXT("True")},
		{TEXT("bBitB"), TEXT("no"), TEXT("False")},
		{TEXT("I8"), TEXT("-128"), TEXT("-128")},
		{TEXT("U16"), TEXT("65535"), TEXT("65535")},
		{TEXT("I64"), TEXT("-9223372036854775808"), TEXT("-9223372036854775808")},
		{TEXT("U64"), TEXT("18446744073709551615"), TEXT("18446744073709551615")},
		{TEXT("F"), TEXT("2.5"), TEXT("2.500000")},
		{TEXT("F"), TEXT("0.000001234"), TEXT("1.23400002e-06")},
		{TEXT("D"), TEXT("-3"), TEXT("-3.000000")},
		{TEXT("Mood"), TEXT("Sleepy"), TEXT("Sleepy")},
		{TEXT("Mood"), TEXT("ETestMood::Calm"), TEXT("Calm")},
		{TEXT("Legacy"), TEXT("ETestLegacy::Third"), TEXT("Third")},
		{TEXT("Plain"), TEXT("TP_Low"), TEXT("TP_Low")},
		{TEXT("Name"), TEXT("Some Name"), TEXT("Some Name")},
		{TEXT("Str"), TEXT("plain text, with comma"), TEXT("plain text, with comma")},
		{TEXT("Str"), TEXT("\"quoted \\\"inner\\\"\""), TEXT("quoted \"inner\"")},
		{TEXT("Text"), TEXT("Shown to players"), TEXT("Shown to players")},
		{TEXT("Vec"), TEXT("(X=1,Y=2.5,Z=-3)"), TEXT("(X=1.000000,Y=2.500000,Z=-3.000000)")},
		{TEXT("Vec"), TEXT("(Z=7)"), TEXT("(X=1.000000,Y=2.500000,Z=7.000000)")},
		{TEXT("Rot"), TEXT("(Pitch=10,Yaw=20,Roll=30)"), TEXT("(Pitch=10.000000,Yaw=20.000000,Roll=30.000000)")},
		{TEXT("Point"), TEXT("(X=3,Y=-4)"), TEXT("(X=3,Y=-4)")},
		{TEXT("Guid"), TEXT("0123456789ABCDEF0123456789ABCDEF"), TEXT("0123456789ABCDEF0123456789ABCDEF")},
		{TEXT("Outer.Inner"), TEXT("(Count=5,Values=(1,2),Label=\"a, b\")"), TEXT("(Count=5,Values=(1,2),Label=\"a, b\")")},
		{TEXT("Outer"), TEXT("(Inner=(Count=1),bFlag=True)"), TEXT("(Inner=(Count=1,Values=(1,2),Label=\"a, b\"),Offset=(X=1.000000,Y=2.000000,Z=3.000000),bFlag=True,Ref=None)")},
		{TEXT("Items[0].Values"), TEXT("( 7 , 8 )"), TEXT("(7,8)")},
		{TEXT("Scores"), TEXT("((Zed,1),(Amy,2))"), TEXT("((\"Zed\",1),(\"Amy\",2))")},
		{TEXT("Scores[Amy]"), TEXT("5"), TEXT("5")},
		{TEXT("Tags"), TEXT("(\"b\",\"a\")"), TEXT("(\"b\",\"a\")")},
		{TEXT("Fixed[1]"), TEXT("12"), TEXT("12")},
		{TEXT("RawRef"), TEXT("/Engine/Transient.TextTarget"), TEXT("/Engine/Transient.TextTarget")},
		{TEXT("Ptr"), TEXT("TextTarget"), TEXT("/Engine/Transient.TextTarget")},
		{TEXT("Ptr"), TEXT("None"), TEXT("None")},
		{TEXT("AnyClass"), TEXT("/Script/CoreUObjectReflectionTests.TestBase"), TEXT("/Script/CoreUObjectReflectionTests.TestBase")},
		{TEXT("BaseClass"), TEXT("TestDerived"), TEXT("/Script/CoreUObjectReflectionTests.TestDerived")},
		{TEXT("Weak"), TEXT("/Engine/Transient.TextTarget"), TEXT("/Engine/Transient.TextTarget")},
		{TEXT("Soft"), TEXT("/Game/Items/Sword.Sword"), TEXT("/Game/Items/Sword.Sword")},
		{TEXT("SoftClass"), TEXT("/Script/CoreUObjectReflectionTests.TestDerived"), TEXT("/Script/CoreUObjectReflectionTests.TestDerived")},
		{TEXT("SoftPath"), TEXT("/Game/Maps/Start.Start:PersistentLevel.Door"), TEXT("/Game/Maps/Start.Start:PersistentLevel.Door")},
	};
	for (const FTextCase& Case : Cases)
	{
		FString Error;
		// ASSERT ends the test at the first failed import, as later rows may build on the value it
		// should have set.
		ASSERT_TRUE(PropertyPathHelpers::SetPropertyValueFromString(Object, Case.Path, Case.Input, &Error)) << Case.Path << " <- " << Case.Input << ": " << *Error;
		FString Output;
		ASSERT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(Object, Case.Path, Output, &Error)) << Case.Path;
		EXPECT_EQ(Output, FString(Case.Expected)) << Case.Path << " <- " << Case.Input;
	}
	// The last Ptr row wrote None, so null is right here. These checks look at the resolved
	// objects and classes, which matching text alone would not prove.
	EXPECT_EQ(Object->Ptr.Get(), nullptr);
	EXPECT_EQ(Object->Weak.Get(), Target);
	EXPECT_EQ(Object->BaseClass.Get(), UTestDerived::StaticClass());
	// The part after ':' is stored apart from the asset path.
	EXPECT_EQ(Object->SoftPath.GetSubPathString(), TEXT("PersistentLevel.Door"));

	// Every property's exported text reads back into an equal value on a fresh object.
	Object->Ptr = Target;
	// Moves Transform away from its default, so an import that did nothing would leave Copy
	// different and be noticed.
	Object->Transform.SetTranslation(FVector(1.0, 2.0, 3.0));
	UTestDerived* Copy = NewObject<UTestDerived>();
	for (TFieldIterator<FProperty> It(UTestDerived::StaticClass()); It; ++It)
	{
		// ArrayDim is 1 for a plain property and 3 for Fixed. Each element of a fixed array has
		// its own address and its own text.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			const FString Text = It->ExportTextValue(It->ContainerPtrToValuePtr<void>(Object, Index));
			FString Error;
			ASSERT_TRUE(It->ImportTextValue(Text, It->ContainerPtrToValuePtr<void>(Copy, Index), &Error)) << *It->GetName() << " <- " << *Text << ": " << *Error;
			EXPECT_TRUE(It->Identical_InContainer(Object, Copy, Index)) << *It->GetName() << ": " << *Text;
		}
	}

	// A native struct with no reflected fields still compares by value.
	const FProperty* TransformProperty = UTestDerived::StaticClass()->FindPropertyByName(TEXT("Transform"));
	ASSERT_NE(TransformProperty, nullptr);
	Copy->Transform.SetTranslation(FVector(9.0, 9.0, 9.0));
	// The translations are now (1,2,3) and (9,9,9). The loop above would also pass with a
	// comparison that called everything equal; this line rules that out.
	EXPECT_FALSE(TransformProperty->Identical_InContainer(Object, Copy));
}

// Takes the exported text before and after each failed import and requires both to match, which
// covers every kind of property with one comparison.
TEST(PropertyAccess, BadTextIsRejectedAndLeavesTheValue)
{
	UTestDerived* Object = PropertyAccessTestsPrivate::MakeFilledObject();
	struct FBadText
	{
		const TCHAR* Path;
		const TCHAR* Input;
		// Only part of the message is matched, so the wording around it can change without
		// breaking the test.
		const TCHAR* ErrorPart;
	};
	// Some rows fail late on purpose. "(Count=1,Values=(1,x))" gets through Count and element 0
	// before element 1 fails, and nothing of that may remain in the object. The range rows sit
	// outside their types: int8 ends at 127, and uint8 starts at 0. The object rows tell apart a
	// path that finds nothing from one that finds an object of the wrong class.
	const FBadText Cases[] = {
		{TEXT("I32"), TEXT("12abc"), TEXT("unexpected text")},
		{TEXT("I32"), TEXT("lots"), TEXT("expected a whole number")},
		{TEXT("I32"), TEXT("2.5"), TEXT("whole number")},
		{TEXT("I8"), TEXT("200"), TEXT("out of range")},
		{TEXT("U8"), TEXT("-1"), TEXT("out of range")},
		{TEXT("F"), TEXT("fast"), TEXT("expected a number")},
		{TEXT("bPlain"), TEXT("maybe"), TEXT("not True or False")},
		{TEXT("Mood"), TEXT("Furious"), TEXT("not a value of ETestMood")},
		{TEXT("Mood"), TEXT("3"), TEXT("not a value")},
		{TEXT("Vec"), TEXT("(X=1,W=2)"), TEXT("'W' is not a field")},
		{TEXT("Vec"), TEXT("X=1"), TEXT("starts with '('")},
		{TEXT("Vec"), TEXT("(X=1"), TEXT("expected ',' or ')'")},
		{TEXT("Outer.Inner"), TEXT("(Count=1,Values=(1,x))"), TEXT("element 1")},
		{TEXT("Items[0].Values"), TEXT("1,2"), TEXT("starts with '('")},
		{TEXT("Scores"), TEXT("((Zed))"), TEXT("pair 0")},
		{TEXT("Str"), TEXT("\"unterminated"), TEXT("missing closing quote")},
		{TEXT("Ptr"), TEXT("/Engine/Transient.NoSuchObject"), TEXT("no object")},
		{TEXT("Ptr"), TEXT("/Script/CoreUObject"), TEXT("not a TestBase")},
		{TEXT("BaseClass"), TEXT("/Script/CoreUObject.Package"), TEXT("not a child of TestBase")},
		{TEXT("Greeter"), TEXT("/Script/CoreUObject"), TEXT("does not implement")},
		{TEXT("Soft"), TEXT("Sword"), TEXT("not a path")},
		{TEXT("Guid"), TEXT("xyz"), TEXT("not a guid")},
	};
	for (const FBadText& Case : Cases)
	{
		FString Before;
		ASSERT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(Object, Case.Path, Before));
		FString Error;
		EXPECT_FALSE(PropertyPathHelpers::SetPropertyValueFromString(Object, Case.Path, Case.Input, &Error)) << Case.Path << " <- " << Case.Input;
		EXPECT_TRUE(Error.Contains(Case.ErrorPart)) << Case.Path << " <- " << Case.Input << ": " << *Error;
		FString After;
		ASSERT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(Object, Case.Path, After));
		// Text equality stands in for value equality here, so a change too small to show in the
		// exported text would not be seen.
		EXPECT_EQ(Before, After) << Case.Path;
	}
}

// A leading zero does not mean octal: "010" is 10 and not 8, and "08" is valid. Hex works with a
// sign, and 0x1F is 16 + 15 = 31. 1e39 is above the float limit of about 3.4e38 and 1e999 above
// the double limit of about 1.8e308, so both are refused and do not turn into infinity.
TEST(PropertyAccess, NumberTextIsDecimalOrHexAndFinite)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	struct FNumberCase
	{
		const TCHAR* Path;
		const TCHAR* Input;
		const TCHAR* Expected;
	};
	// Expected null: rejected, the value kept.
	const FNumberCase Cases[] = {
		{TEXT("I32"), TEXT("010"), TEXT("10")},
		{TEXT("I32"), TEXT("08"), TEXT("8")},
		{TEXT("I32"), TEXT("0x1F"), TEXT("31")},
		{TEXT("I32"), TEXT("-0x10"), TEXT("-16")},
		{TEXT("I32"), TEXT("0x"), nullptr},
		{TEXT("F"), TEXT("1e39"), nullptr},
		{TEXT("F"), TEXT("nan"), nullptr},
		{TEXT("F"), TEXT("-inf"), nullptr},
		{TEXT("D"), TEXT("1e999"), nullptr},
	};
	for (const FNumberCase& Case : Cases)
	{
		FString Before;
		ASSERT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(Object, Case.Path, Before));
		FString Error;
		// The result is kept and judged below, because a refusal is the right outcome for the rows
		// without an Expected text.
		const bool bSet = PropertyPathHelpers::SetPropertyValueFromString(Object, Case.Path, Case.Input, &Error);
		FString After;
		ASSERT_TRUE(PropertyPathHelpers::GetPropertyValueAsString(Object, Case.Path, After));
		if (Case.Expected)
		{
			EXPECT_TRUE(bSet) << Case.Path << " <- " << Case.Input << ": " << *Error;
			EXPECT_EQ(After, FString(Case.Expected)) << Case.Path << " <- " << Case.Input;
		}
		else
		{
			EXPECT_FALSE(bSet) << Case.Path << " <- " << Case.Input;
			EXPECT_EQ(After, Before) << Case.Path << " <- " << Case.Input;
		}
	}

	FTimespan Span(42);
	FString Error;
	// The number is larger than a signed 64-bit integer can hold (about 9.2e18). Import signals
	// failure by returning null, and the 42 ticks must survive.
	EXPECT_EQ(TBaseStructure<FTimespan>::Get()->CustomImportText(TEXT("99999999999999999999"), &Span, 0, Error), nullptr);
	EXPECT_EQ(Span.GetTicks(), 42);
}

// A set may create a map key, so the key must not be added until both the rest of the path and the
// value are known to be good.
TEST(PropertyAccess, FailedSetAddsNoMapKey)
{
	UTestDerived* Object = PropertyAccessTestsPrivate::MakeFilledObject();
	FString Error;
	// Bad value for a new key, and a path that fails past a new key.
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValueFromString(Object, TEXT("Scores[Zed]"), TEXT("lots"), &Error));
	// Fails while walking the path, since the value type has no field of that name. The next line
	// has a good path and fails on the value text.
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValueFromString(Object, TEXT("Named[fresh].Missing"), TEXT("1"), &Error));
	EXPECT_FALSE(PropertyPathHelpers::SetPropertyValueFromString(Object, TEXT("Named[fresh].Count"), TEXT("x"), &Error));
	// Still just Alice and Bob, and below the one key MakeFilledObject added.
	EXPECT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Object->Named.Num(), 1);

	// The same key is accepted with a good value, so the refusal above was due to the text and not
	// to the key.
	EXPECT_TRUE(PropertyPathHelpers::SetPropertyValueFromString(Object, TEXT("Scores[Zed]"), TEXT("30"), &Error)) << *Error;
	// ASSERT is needed because the next line dereferences the result.
	ASSERT_NE(Object->Scores.Find(FName(TEXT("Zed"))), nullptr);
	EXPECT_EQ(*Object->Scores.Find(FName(TEXT("Zed"))), 30);
}

// Soft paths and soft pointers export text their own import reads back to the same path: at top
// level and inside containers, with quotes, spaces, parentheses and the rest in the path.
TEST(PropertyAccess, SoftPathTextReadsBackTheSamePath)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	UTestDerived* Copy = NewObject<UTestDerived>();
	const TCHAR* const PropertyNames[] = {TEXT("Soft"), TEXT("SoftClass"), TEXT("SoftPath"), TEXT("SoftList"), TEXT("SoftPathList")};
	// Stores Path in all five properties of Object, then moves each one to Copy as text and
	// compares. The ASSERTs inside return from the lambda only, so callers have to check
	// HasFailure themselves.
	auto ExpectReadsBack = [&](const FSoftObjectPath& Path, const FSoftObjectPath& Other)
	{
		Object->Soft = Path;
		Object->SoftClass = Path;
		Object->SoftPath = Path;
		// Path has a neighbour in the list, so a comma, quote or parenthesis that was not escaped
		// would spill into the next element or end the list early.
		Object->SoftList = {TSoftObjectPtr<UObject>(Path), TSoftObjectPtr<UObject>(Other)};
		Object->SoftPathList = {Path, Other};
		for (const TCHAR* Name : PropertyNames)
		{
			const FProperty* Property = UTestDerived::StaticClass()->FindPropertyByName(FName(Name));
			ASSERT_NE(Property, nullptr) << Name;
			const FString Text = Property->ExportTextValue(Property->ContainerPtrToValuePtr<void>(Object));
			FString Error;
			// Copy is reused from call to call, so importing a list has to replace the old
			// elements; leftovers would fail the comparison below.
			ASSERT_TRUE(Property->ImportTextValue(Text, Property->ContainerPtrToValuePtr<void>(Copy), &Error)) << Name << " <- " << *Text << ": " << *Error;
			EXPECT_TRUE(Property->Identical_InContainer(Object, Copy)) << Name << " <- " << *Text;
		}
		// Checks the path itself as well, without relying on the property's own comparison.
		EXPECT_EQ(Copy->SoftPath, Path) << *Path.ToString();
		EXPECT_EQ(Copy->SoftPath.ToString(), Path.ToString());
	};

	// Each path but the last holds something that the text form or the path syntax could trip
	// over: a space, quotes, parentheses, a comma, an apostrophe as in Class'path', a backslash,
	// or ':' before a sub-path.
	const TCHAR* const Cases[] = {
		TEXT("/Game/My Map.My Map"),
		TEXT("/Game/Say \"Hi\".Say \"Hi\""),
		TEXT("/Game/Crate (1).Crate (1)"),
		TEXT("/Game/A,B.A,B"),
		TEXT("/Game/It's.It's"),
		TEXT("/Game/Back\\Slash.Asset"),
		TEXT("/Game/Map.Map:PersistentLevel.Door (2)"),
		TEXT("/Game/Plain.Plain"),
	};
	for (const TCHAR* Case : Cases)
	{
		// The empty second path also puts an empty element into both lists.
		ExpectReadsBack(FSoftObjectPath(Case), FSoftObjectPath());
	}
	// A failure on the fixed paths is easier to read than one on generated text, so the random
	// part is skipped then.
	if (HasFailure())
	{
		return;
	}

	for (int32 Seed = 1; Seed <= 300; ++Seed)
	{
		// Prints the seed with a failure, which tells which of the 300 rounds to repeat.
		SCOPED_TRACE(Seed);
		const FNastyTextGenerator Gen(Seed);
		auto MakePath = [&Gen]()
		{
			FString Text = FString(TEXT("/")) + Gen.Make(0, 12);
			// Only some of the paths get a sub-path, so both shapes are covered.
			if (Gen.Range(0, 3) == 0)
			{
				Text += FString(TEXT(":")) + Gen.Make(1, 6);
			}
			return FSoftObjectPath(Text);
		};
		const FSoftObjectPath Path = MakePath();
		const FSoftObjectPath Other = MakePath();
		// Soft paths are rooted at '/'; text that does not start with one is refused by design.
		if (!Path.ToString().StartsWith(TEXT("/")) || !Other.ToString().StartsWith(TEXT("/")))
		{
			// Other is checked too because it goes into the lists. The test looks at the stored
			// path and not at the generated text, so a path that came out empty is skipped as
			// well.
			continue;
		}
		ExpectReadsBack(Path, Other);
		if (HasFailure())
		{
			// Stops at the first bad seed, so the output shows one case and not hundreds.
			return;
		}
	}
}

// A NUL would end the asset's name and the exported text, so a path holding one could not be
// kept whole: it is refused, with a warning, and the path keeps what it held.
TEST(PropertyAccess, SoftPathHoldingANulIsRefusedAndWhatIsKeptReadsBack)
{
	// Built from a std::string with an explicit length, because a plain literal would end at the
	// NUL and give an empty string.
	const FString Nul(std::string(1, '\0'));
	// The NUL sits in a different place each time: in the asset path, in the sub-path, inside
	// surrounding quotes, inside the Class'path' form and at the very start. No way of writing a
	// path may let it through.
	const FString Cases[] = {
		FString(TEXT("/Game/Maps/A")) + Nul + TEXT("B.A"),
		FString(TEXT("/Game/Maps/A.A:Door")) + Nul + TEXT("Hinge"),
		FString(TEXT("\"/Game/Q")) + Nul + TEXT(".Q\""),
		FString(TEXT("Class'/Game/C.C")) + Nul + TEXT("'"),
		Nul + TEXT("/Game/Lead.Lead"),
	};
	UTestDerived* Object = NewObject<UTestDerived>();
	UTestDerived* Copy = NewObject<UTestDerived>();
	const FProperty* SoftPathProperty = UTestDerived::StaticClass()->FindPropertyByName(FName(TEXT("SoftPath")));
	const FProperty* SoftProperty = UTestDerived::StaticClass()->FindPropertyByName(FName(TEXT("Soft")));
	ASSERT_NE(SoftPathProperty, nullptr);
	ASSERT_NE(SoftProperty, nullptr);
	for (int32 Index = 0; Index < int32(std::size(Cases)); ++Index)
	{
		SCOPED_TRACE(Index);
		const FString& Case = Cases[Index];
		// A fresh capture for each case, so a warning from an earlier case cannot satisfy the
		// check below.
		FScopedLogCapture Log;
		FSoftObjectPath Path(TEXT("/Game/Kept.Kept"));
		// Path already holds a value, so a refusal has to leave that value alone. The constructors
		// further down start from nothing, so there a refusal gives a null path.
		Path.SetPath(Case);
		EXPECT_EQ(Path.ToString(), TEXT("/Game/Kept.Kept")) << "refused when set";
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("NUL")));
		EXPECT_TRUE(FSoftObjectPath(Case).IsNull());
		EXPECT_TRUE(TSoftObjectPtr<UObject>(FSoftObjectPath(Case)).IsNull());

		// Whatever a soft property holds exports text that reads back to it.
		Object->SoftPath = FSoftObjectPath(Case);
		// The refused text leaves both properties empty, so the loop below checks that an empty
		// path survives the trip through text.
		Object->Soft = FSoftObjectPath(Case);
		for (const FProperty* Property : {SoftPathProperty, SoftProperty})
		{
			const FString Text = Property->ExportTextValue(Property->ContainerPtrToValuePtr<void>(Object));
			FString Error;
			ASSERT_TRUE(Property->ImportTextValue(Text, Property->ContainerPtrToValuePtr<void>(Copy), &Error)) << *Text << ": " << *Error;
			EXPECT_TRUE(Property->Identical_InContainer(Object, Copy)) << *Text;
		}
	}
	// This constructor takes the asset path and the sub-path separately. A NUL in the sub-path
	// empties the whole path, even though the asset part is good. Without the NUL, the next check
	// gets both parts joined by ':'.
	const FSoftObjectPath WithSubPath(FName(TEXT("/Game/Map.Map")), FString(TEXT("Door")) + Nul + TEXT("Hinge"));
	EXPECT_TRUE(WithSubPath.IsNull());
	EXPECT_EQ(FSoftObjectPath(FName(TEXT("/Game/Map.Map")), TEXT("Door")).ToString(), TEXT("/Game/Map.Map:Door"));
}
