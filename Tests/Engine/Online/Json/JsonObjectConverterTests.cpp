// Reflected values to JSON and back: every property kind, the visible-only flag mask of the
// telemetry export, unknown members, and mismatches refused with the property's name.

#include "JsonObjectConverter.h"
#include "Serialization/JsonSerializer.h"
#include "JsonTestTypes.h"
#include "Logging/ScopedLogCapture.h"
#include "UObject/ObjectMacros.h"

#include <gtest/gtest.h>

namespace JsonObjectConverterTestsPrivate
{
// Edit, ExportObject, Transient, InstancedReference: what the telemetry client's visible-only
// export asks for.
constexpr int64 VisibleOnlyFlags = 0x82009;

// Sets values that a wrong conversion would change: U32 and I64 do not fit an int32, the string
// needs both escaping and UTF-8, and the enums are not all the same entry. Fixed[1] is left alone
// on purpose of the expected text, which shows it as 0 between 1 and 3.
FJsonTestAllKinds MakeAllKinds(UJsonTestTarget* Target)
{
	FJsonTestAllKinds Value;
	Value.bPlain = true;
	Value.bBit = 1;
	Value.I8 = -8;
	Value.I16 = -1600;
	Value.I32 = -320000;
	Value.I64 = -6400000000LL;
	Value.U8 = 200;
	Value.U16 = 60000;
	Value.U32 = 4000000000u;
	// This is 2^53, or 9007199254740992. A double holds every whole number up to here exactly but
	// not the next one, so a larger value could change on its way through a JSON number.
	Value.U64 = 9007199254740993ULL - 1;
	Value.F = 0.1f;
	Value.D = -2.5;
	Value.Mood = EJsonTestMood::Angry;
	Value.Legacy = EJsonTestLegacy::Second;
	Value.Name = FName(TEXT("Hero"));
	Value.Str = TEXT("caf\xC3\xA9 \"quoted\"");
	Value.Text = FText::FromString(TEXT("Shown text"));
	Value.Inner.Count = 3;
	Value.Inner.Label = TEXT("inner");
	Value.Inner.Values = {1, 2};
	Value.Vec = FVector(1.0, -2.0, 3.5);
	Value.Guid = FGuid(0x01234567u, 0x89ABCDEFu, 0x0u, 0xFFFFFFFFu);
	Value.When = FDateTime(2026, 12, 19, 22, 30, 5);
	Value.Ints = {4, 5, 6};
	Value.Strings = {TEXT("a"), TEXT("b")};
	Value.Moods = {EJsonTestMood::Sleepy, EJsonTestMood::Calm};
	FJsonTestInner Item;
	Item.Count = 9;
	Value.Items = {Item};
	Value.IntSet = {7, 8};
	Value.Scores.Add(FName(TEXT("Brask")), 10);
	Value.ByMood.Add(EJsonTestMood::Sleepy, TEXT("zzz"));
	Value.ById.Add(42, Item);
	Value.Target = Target;
	Value.TargetClass = UJsonTestTarget::StaticClass();
	Value.Weak = Target;
	Value.Soft = TSoftObjectPtr<UObject>(FSoftObjectPath(TEXT("/Game/Props/Crate.Crate")));
	Value.Fixed[0] = 1;
	Value.Fixed[2] = 3;
	return Value;
}

// Uses EXPECT because gtest's ASSERT macros can only be used in functions that return void. After
// a failure the caller gets an empty object, so it can go on without a null check.
TSharedRef<FJsonObject> ParseJsonObject(const FString& Text)
{
	TSharedPtr<FJsonObject> Object;
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object)) << *Text;
	return Object ? Object.ToSharedRef() : MakeShared<FJsonObject>();
}
}

using namespace JsonObjectConverterTestsPrivate;

TEST(JsonObjectConverter, EveryPropertyKindIsWritten)
{
	UJsonTestTarget* Target = NewObject<UJsonTestTarget>();
	const FJsonTestAllKinds Value = MakeAllKinds(Target);
	const TSharedPtr<FJsonObject> Json = FJsonObjectConverter::UStructToJsonObject(Value);
	ASSERT_TRUE(Json.IsValid());

	FString Text;
	// This text is only for the trace below, which prints the whole document beside any failure;
	// the checks themselves work on Json.
	ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(Value, Text, 0, 0, 0, false));
	SCOPED_TRACE(*Text);

	// Members named as declared, in declaration order.
	TArray<FString> Keys;
	for (const auto& Pair : Json->Values)
	{
		Keys.Add(Pair.Key);
	}
	// Stops the test before the fixed indexes below would read past the end of a short list.
	ASSERT_GE(Keys.Num(), 3);
	EXPECT_EQ(Keys[0], TEXT("bPlain"));
	EXPECT_EQ(Keys[1], TEXT("bBit"));
	EXPECT_EQ(Keys.Last(), TEXT("Fixed"));

	struct FCase
	{
		const TCHAR* Member;
		const char* Json;
	};
	// Expected values are condensed JSON. F shows 0.1f widened to a double, hence the extra
	// digits. Items and ById set only Count, yet Label and Values appear too, because members at
	// their defaults are also written. Map keys become text whatever their type, so the key 42 is
	// "42".
	const FCase Cases[] = {
		{TEXT("bPlain"), "true"},
		{TEXT("bBit"), "true"},
		{TEXT("I8"), "-8"},
		{TEXT("I64"), "-6400000000"},
		{TEXT("U32"), "4000000000"},
		{TEXT("U64"), "9007199254740992"},
		{TEXT("F"), "0.10000000149011612"},
		{TEXT("D"), "-2.5"},
		{TEXT("Mood"), "\"Angry\""},
		{TEXT("Legacy"), "\"Second\""},
		{TEXT("Name"), "\"Hero\""},
		{TEXT("Str"), "\"caf\xC3\xA9 \\\"quoted\\\"\""},
		{TEXT("Text"), "\"Shown text\""},
		{TEXT("Inner"), "{\"Count\":3,\"Label\":\"inner\",\"Values\":[1,2]}"},
		{TEXT("Vec"), "{\"X\":1,\"Y\":-2,\"Z\":3.5}"},
		{TEXT("Guid"), "\"0123456789ABCDEF00000000FFFFFFFF\""},
		{TEXT("When"), "\"2026.12.19-22.30.05\""},
		{TEXT("Ints"), "[4,5,6]"},
		{TEXT("Moods"), "[\"Sleepy\",\"Calm\"]"},
		{TEXT("Items"), "[{\"Count\":9,\"Label\":\"\",\"Values\":[]}]"},
		{TEXT("IntSet"), "[7,8]"},
		{TEXT("Scores"), "{\"Brask\":10}"},
		{TEXT("ByMood"), "{\"Sleepy\":\"zzz\"}"},
		{TEXT("ById"), "{\"42\":{\"Count\":9,\"Label\":\"\",\"Values\":[]}}"},
		{TEXT("Soft"), "\"/Game/Props/Crate.Crate\""},
		{TEXT("Fixed"), "[1,0,3]"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Member);
		const TSharedPtr<FJsonValue> Member = Json->TryGetField(Case.Member);
		ASSERT_TRUE(Member.IsValid());
		FString Written;
		// Each member is written alone in the condensed layout, so a failure points to one
		// property and spacing plays no part.
		FJsonSerializer::Serialize(Member, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Written));
		EXPECT_EQ(Written.ToStdString(), std::string(Case.Json));
	}

	// References are paths; an empty one is null.
	EXPECT_EQ(Json->GetStringField(TEXT("Target")), Target->GetPathName());
	EXPECT_EQ(Json->GetStringField(TEXT("Weak")), Target->GetPathName());
	// Looks only for the class name, leaving the rest of the path open.
	EXPECT_TRUE(Json->GetStringField(TEXT("TargetClass")).Contains(TEXT("JsonTestTarget")));
	// A default struct has no Target, and the member must still be present as null, not left out.
	EXPECT_TRUE(FJsonObjectConverter::UStructToJsonObject(FJsonTestAllKinds())->HasTypedField<EJson::Null>(TEXT("Target")));
}

TEST(JsonObjectConverter, EveryPropertyKindReadsBack)
{
	UJsonTestTarget* Target = NewObject<UJsonTestTarget>();
	const FJsonTestAllKinds Original = MakeAllKinds(Target);
	// Both layouts have to read back to the same values, since spacing carries no meaning in JSON.
	for (const bool bPretty : {true, false})
	{
		SCOPED_TRACE(bPretty ? "pretty" : "condensed");
		FString Text;
		ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(Original, Text, 0, 0, 0, bPretty));
		FJsonTestAllKinds Read;
		ASSERT_TRUE(FJsonObjectConverter::JsonObjectStringToUStruct(Text, &Read)) << *Text;
		// Compares the reflected properties of the two structs, so a property added to the type is
		// covered here without a new line, provided MakeAllKinds gives it a value other than its
		// default.
		EXPECT_TRUE(GetScriptStructOf<FJsonTestAllKinds>()->CompareScriptStruct(&Original, &Read, 0)) << *Text;

		// Written again, the text is the same.
		FString Again;
		// Writing the struct that was read back also checks order and number formatting, which a
		// comparison of values alone would not show.
		ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(Read, Again, 0, 0, 0, bPretty));
		EXPECT_EQ(Again, Text);
	}
}

TEST(JsonObjectConverter, ReadingIsLenientWhereTheTextIsClear)
{
	// Member names in any case, numbers and bools given as text, enums by full name or value;
	// unknown members ignored and missing ones left alone.
	FJsonTestAllKinds Read;
	// Set beforehand and absent from the text, so the 77 expected below shows that a missing
	// member is not reset.
	Read.I16 = 77;
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectStringToUStruct(
		TEXT("{\"i32\": \"12\", \"BPLAIN\": \"true\", \"Str\": 5, \"Mood\": \"EJsonTestMood::Sleepy\", \"Legacy\": 1, "
			 "\"Unknown\": [1, 2], \"Target\": null, \"Fixed\": [9]}"),
		&Read));
	EXPECT_EQ(Read.I32, 12);
	EXPECT_TRUE(Read.bPlain);
	EXPECT_EQ(Read.Str, TEXT("5"));
	EXPECT_EQ(Read.Mood, EJsonTestMood::Sleepy);
	EXPECT_EQ(Read.Legacy, EJsonTestLegacy::Second);
	EXPECT_EQ(Read.I16, 77);
	EXPECT_EQ(Read.Target, nullptr);
	// The text gives one element for a longer fixed array; a short list is accepted, and only the
	// element it names is checked.
	EXPECT_EQ(Read.Fixed[0], 9);
}

// Each case must fail, give its reason through the out parameter and log that same reason as an
// error.
TEST(JsonObjectConverter, MismatchesNameTheProperty)
{
	struct FCase
	{
		const char* Json;
		const char* Reason;
	};
	// The reason starts with the path to the value: a dot enters a struct, and brackets hold an
	// array index counted from 0 or a map key, as in "Items[1].Values" for the second item. In the
	// Inner case Count is given as true and the error names Label, so a boolean is accepted for a
	// number. A null is refused for a number, although an object reference takes it. Entries that
	// end after the path leave the rest of the wording open.
	const FCase Cases[] = {
		{"{\"I32\": \"many\"}", "I32: expected a whole number, got String"},
		{"{\"I32\": 1.5}", "I32: expected a whole number, got Number"},
		{"{\"I8\": 300}", "I8: 300 is out of range for int8"},
		{"{\"U8\": -1}", "U8: -1 is out of range for uint8"},
		{"{\"bPlain\": [true]}", "bPlain: expected a boolean, got Array"},
		{"{\"Str\": {}}", "Str: expected a string, got Object"},
		{"{\"Mood\": \"Furious\"}", "Mood: 'Furious' is not an entry of EJsonTestMood"},
		{"{\"Inner\": {\"Count\": true, \"Label\": []}}", "Inner.Label: expected a string, got Array"},
		{"{\"Inner\": 4}", "Inner: expected an object, got Number"},
		{"{\"Ints\": [1, \"x\"]}", "Ints[1]: expected a whole number, got String"},
		{"{\"Items\": [{}, {\"Values\": {}}]}", "Items[1].Values: expected an array, got Object"},
		{"{\"ById\": {\"seven\": {}}}", "ById[seven]"},
		{"{\"Scores\": {\"A\": null}}", "Scores[A]: expected a whole number, got Null"},
		{"{\"Guid\": \"not a guid\"}", "Guid: "},
		{"{\"Target\": \"/Script/Nowhere.Nothing\"}", "Target: "},
		{"{\"Fixed\": 3}", "Fixed: expected an array, got Number"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		// Created anew for each case, so an error logged by an earlier one cannot satisfy the
		// check below.
		FScopedLogCapture Log;
		FJsonTestAllKinds Read;
		FString Reason;
		EXPECT_FALSE(FJsonObjectConverter::JsonObjectStringToUStruct(FString(Case.Json), &Read, 0, 0, &Reason));
		EXPECT_TRUE(Reason.StartsWith(Case.Reason, ESearchCase::CaseSensitive)) << *Reason;
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, Case.Reason));
	}

	FString Reason;
	FJsonTestAllKinds Read;
	// Text that is not valid JSON fails before any property is involved, so the reason gives a
	// place in the text instead of a property path.
	EXPECT_FALSE(FJsonObjectConverter::JsonObjectStringToUStruct(TEXT("{\"I32\": "), &Read, 0, 0, &Reason));
	EXPECT_TRUE(Reason.Contains(TEXT("line 1")));
}

// A zero check mask lets every property through. Otherwise one shared flag is enough: Exported is
// absent under CPF_Edit alone but passes the wider mask that also contains that flag. The skip
// mask wins over the check mask, which is how Owned drops out of the last case.
TEST(JsonObjectConverter, FlagMasksChooseTheProperties)
{
	UJsonTestFlagged* Object = NewObject<UJsonTestFlagged>();
	Object->Exported = NewObject<UJsonTestTarget>();

	struct FCase
	{
		const char* Name;
		int64 CheckFlags;
		int64 SkipFlags;
		TArray<FString> Members;
	};
	const FCase Cases[] = {
		{"everything", 0, 0, {TEXT("Edited"), TEXT("Exported"), TEXT("Temporary"), TEXT("Owned"), TEXT("Saved"), TEXT("Plain")}},
		{"visible only", VisibleOnlyFlags, 0, {TEXT("Edited"), TEXT("Exported"), TEXT("Temporary"), TEXT("Owned")}},
		{"edit only", CPF_Edit, 0, {TEXT("Edited")}},
		{"skip transient", 0, CPF_Transient, {TEXT("Edited"), TEXT("Exported"), TEXT("Owned"), TEXT("Saved"), TEXT("Plain")}},
		{"visible, skip instanced", VisibleOnlyFlags, CPF_InstancedReference, {TEXT("Edited"), TEXT("Exported"), TEXT("Temporary")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TSharedRef<FJsonObject> Json = MakeShared<FJsonObject>();
		ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObject(Object->GetClass(), Object, Json, Case.CheckFlags, Case.SkipFlags));
		TArray<FString> Members;
		for (const auto& Pair : Json->Values)
		{
			Members.Add(Pair.Key);
		}
		// The arrays are compared in order, so this checks declaration order as well as which
		// members were chosen.
		EXPECT_EQ(Members, Case.Members);
	}

	// Reading takes the same masks: properties outside them keep their values.
	UJsonTestFlagged* Read = NewObject<UJsonTestFlagged>();
	// Every member here gets a new value, but only Edited may change. Temporary matches the check
	// mask and is then skipped as transient; Saved and Plain have none of the wanted flags. The 2,
	// 3 and 4 expected below are the values a new object starts with.
	const TSharedRef<FJsonObject> Json = ParseJsonObject(TEXT("{\"Edited\": 10, \"Temporary\": 20, \"Saved\": 30, \"Plain\": 40}"));
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(Json, Read->GetClass(), Read, VisibleOnlyFlags, CPF_Transient));
	EXPECT_EQ(Read->Edited, 10);
	EXPECT_EQ(Read->Temporary, 2);
	EXPECT_EQ(Read->Saved, 3);
	EXPECT_EQ(Read->Plain, 4);
}

TEST(JsonObjectConverter, ObjectTextIsThePrettyLayout)
{
	UJsonTestFlagged* Object = NewObject<UJsonTestFlagged>();
	FString Text;
	// The mask keeps the expected text down to two members. No layout is passed, so this also
	// fixes the default one.
	ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(Object->GetClass(), Object, Text, CPF_Edit | CPF_Transient));
	// Pins the exact bytes: line breaks are \r\n, the indent is one tab, a space follows each
	// colon, and nothing comes after the last brace.
	EXPECT_EQ(Text, TEXT("{\r\n\t\"Edited\": 1,\r\n\t\"Temporary\": 2\r\n}"));
}
