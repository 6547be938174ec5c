// Reading JSON text: value kinds, escapes, nesting, case-insensitive keys, text reads of numbers
// and bools, and malformed text refused with where it went wrong.

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace JsonReaderTestsPrivate
{
// Keeps the reader in a variable because the error message is fetched from it after the parse. The
// message is copied out on success too, and a failed read gives a null pointer whatever Object
// holds by then.
TSharedPtr<FJsonObject> ReadJsonObject(const FString& Text, FString* OutError = nullptr)
{
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	TSharedPtr<FJsonObject> Object;
	const bool bRead = FJsonSerializer::Deserialize(Reader, Object);
	if (OutError)
	{
		*OutError = Reader->GetErrorMessage();
	}
	return bRead ? Object : TSharedPtr<FJsonObject>();
}
}

using namespace JsonReaderTestsPrivate;

TEST(JsonReader, ReadsEveryKindOfMember)
{
	struct FCase
	{
		const char* Member;
		EJson Type;
		const char* AsText;
	};
	// A null AsText means the value must refuse to be read as text, which is the case for null,
	// arrays and objects. It is kept apart from "", which is a successful read of an empty string.
	// The text of a number comes from its value, not its spelling, so 1e3 reads as 1000, and 2^64
	// - 1 reads as 2^64, the nearest double.
	const FCase Cases[] = {
		{"\"hello\"", EJson::String, "hello"},
		{"\"\"", EJson::String, ""},
		{"42", EJson::Number, "42"},
		{"-0.25", EJson::Number, "-0.25"},
		{"1e3", EJson::Number, "1000"},
		// Beyond 2^53 the number is only as exact as a double.
		{"18446744073709551615", EJson::Number, "18446744073709551616"},
		{"true", EJson::Boolean, "true"},
		{"false", EJson::Boolean, "false"},
		{"null", EJson::Null, nullptr},
		{"[1, 2]", EJson::Array, nullptr},
		{"{}", EJson::Object, nullptr},
		// Escapes: the short forms, \u in the basic plane, a surrogate pair, and raw UTF-8.
		{"\"\\\" \\\\ \\/ \\b \\f \\n \\r \\t\"", EJson::String, "\" \\ / \b \f \n \r \t"},
		{"\"caf\\u00e9 \\u20AC\"", EJson::String, "caf\xC3\xA9 \xE2\x82\xAC"},
		{"\"\\ud83d\\ude00\"", EJson::String, "\xF0\x9F\x98\x80"},
		{"\"\xE6\x97\xA5\xE6\x9C\xAC\"", EJson::String, "\xE6\x97\xA5\xE6\x9C\xAC"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Member);
		// Every value is placed under the key "v", so one object reader can test all kinds,
		// including bare literals.
		const TSharedPtr<FJsonObject> Object = ReadJsonObject(FString("{\"v\": ") + Case.Member + "}");
		ASSERT_TRUE(Object.IsValid());
		const TSharedPtr<FJsonValue> Value = Object->TryGetField(TEXT("v"));
		ASSERT_TRUE(Value.IsValid());
		EXPECT_EQ(Value->Type, Case.Type);
		EXPECT_TRUE(Object->HasTypedField(TEXT("v"), Case.Type));
		FString Text;
		EXPECT_EQ(Value->TryGetString(Text), Case.AsText != nullptr);
		if (Case.AsText)
		{
			EXPECT_EQ(Text.ToStdString(), std::string(Case.AsText));
		}
	}
}

TEST(JsonReader, NestedValuesAndMemberOrder)
{
	const TSharedPtr<FJsonObject> Object = ReadJsonObject(TEXT("{\"z\": 1, \"a\": {\"list\": [1, {\"deep\": [\"x\"]}, null]}, \"m\": true}"));
	ASSERT_TRUE(Object.IsValid());

	TArray<FString> Keys;
	for (const auto& Pair : Object->Values)
	{
		Keys.Add(Pair.Key);
	}
	// The keys are not in alphabetical order in the text, so a container that sorted them would
	// fail here.
	EXPECT_EQ(Keys, (TArray<FString>{TEXT("z"), TEXT("a"), TEXT("m")}));

	// The Try functions hand back plain pointers through these, so each is asserted before it is
	// followed.
	const TSharedPtr<FJsonObject>* Inner = nullptr;
	ASSERT_TRUE(Object->TryGetObjectField(TEXT("a"), Inner));
	const TArray<TSharedPtr<FJsonValue>>* List = nullptr;
	ASSERT_TRUE((*Inner)->TryGetArrayField(TEXT("list"), List));
	// The null counts as an element: the list has three entries, not two.
	ASSERT_EQ(List->Num(), 3);
	EXPECT_EQ((*List)[0]->AsNumber(), 1.0);
	EXPECT_EQ((*List)[1]->AsObject()->GetArrayField(TEXT("deep"))[0]->AsString(), TEXT("x"));
	EXPECT_TRUE((*List)[2]->IsNull());
}

// Reading, lookup, writing and removal must all treat keys that differ only in case as one key.
TEST(JsonReader, KeysIgnoreCase)
{
	const TSharedPtr<FJsonObject> Object = ReadJsonObject(TEXT("{\"Health\": 5, \"Name\": \"a\", \"NAME\": \"b\"}"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_TRUE(Object->HasField(TEXT("health")));
	EXPECT_EQ(Object->GetNumberField(TEXT("HEALTH")), 5.0);
	// A repeated key, in another case, replaces the earlier value in its place.
	EXPECT_EQ(Object->Values.Num(), 2);
	EXPECT_EQ(Object->GetStringField(TEXT("name")), TEXT("b"));

	// Replaces the number 5 with a string under a third spelling, so a field may change its kind
	// without adding a second entry.
	Object->SetStringField(TEXT("hEaLtH"), TEXT("full"));
	EXPECT_EQ(Object->Values.Num(), 2);
	EXPECT_EQ(Object->GetStringField(TEXT("Health")), TEXT("full"));
	Object->RemoveField(TEXT("HEALTH"));
	EXPECT_FALSE(Object->HasField(TEXT("Health")));
}

TEST(JsonReader, TypedReadsOfFields)
{
	const TSharedPtr<FJsonObject> Object =
		ReadJsonObject(TEXT("{\"n\": 42, \"f\": 0.5, \"t\": true, \"s\": \"7\", \"w\": \"TRUE\", \"o\": {}, \"a\": [\"x\", \"y\"]}"));
	ASSERT_TRUE(Object.IsValid());

	struct FStringCase
	{
		const TCHAR* Field;
		bool bRead;
		const TCHAR* Text;
	};
	// Numbers and bools read as their text; containers and missing fields do not.
	const FStringCase StringCases[] = {
		{TEXT("n"), true, TEXT("42")},
		{TEXT("f"), true, TEXT("0.5")},
		{TEXT("t"), true, TEXT("true")},
		{TEXT("s"), true, TEXT("7")},
		{TEXT("o"), false, TEXT("")},
		{TEXT("a"), false, TEXT("")},
		{TEXT("missing"), false, TEXT("")},
	};
	for (const FStringCase& Case : StringCases)
	{
		SCOPED_TRACE(Case.Field);
		FString Text;
		EXPECT_EQ(Object->TryGetStringField(Case.Field, Text), Case.bRead);
		// After a refused read the text must still be empty, which shows that nothing was written
		// to it.
		EXPECT_EQ(Text, FString(Case.Text));
	}

	int32 Whole = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("n"), Whole));
	EXPECT_EQ(Whole, 42);
	// 0.5 is refused for an int32, not rounded, while the string "7" below is accepted because its
	// text is a whole number.
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("f"), Whole));
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("s"), Whole));
	EXPECT_EQ(Whole, 7);
	double Number = 0.0;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("o"), Number));

	bool bValue = false;
	EXPECT_TRUE(Object->TryGetBoolField(TEXT("w"), bValue));
	EXPECT_TRUE(bValue);
	// The same "7" that reads as a number is no boolean; of the strings tried here, only "TRUE"
	// is, in capitals.
	EXPECT_FALSE(Object->TryGetBoolField(TEXT("s"), bValue));

	TArray<FString> Strings;
	EXPECT_TRUE(Object->TryGetStringArrayField(TEXT("a"), Strings));
	EXPECT_EQ(Strings, (TArray<FString>{TEXT("x"), TEXT("y")}));
	const TSharedPtr<FJsonObject>* Inner = nullptr;
	// An array does not pass for an object, although both are containers.
	EXPECT_FALSE(Object->TryGetObjectField(TEXT("a"), Inner));
	EXPECT_TRUE(Object->HasTypedField<EJson::Object>(TEXT("o")));
	// HasTypedField looks at the stored kind and does not convert, so "n" is no string here even
	// though TryGetStringField reads it as "42".
	EXPECT_FALSE(Object->HasTypedField<EJson::String>(TEXT("n")));
}

TEST(JsonReader, MalformedTextIsRefusedWithItsPlace)
{
	struct FCase
	{
		const char* Name;
		std::string Text;
		const char* Place;
	};
	// One level more than is allowed, so the bracket at column 513 is the first one refused.
	const std::string Deep = std::string(513, '[') + std::string(513, ']');
	// Lines and columns count from 1, and a tab counts as one column. The place is where reading
	// could not go on: in "{\"a\": tru}" the t is column 7, and column 10 is the brace found where
	// the e should be. Text that ends too soon is reported one past its last character, so 12
	// characters give column 13. A number too large for a double is reported at its last digit.
	const FCase Cases[] = {
		{"bad literal", "{\"a\": tru}", "line 1, column 10"},
		{"missing value on a later line", "{\n\t\"a\": 1,\n\t\"b\": }", "line 3, column 7"},
		{"empty text", "", "line 1, column 1"},
		{"text after the value", "{\"a\": 1} x", "line 1, column 10"},
		{"trailing comma", "[1, 2,]", "line 1, column 7"},
		{"single quotes", "{'a': 1}", "line 1, column 2"},
		{"leading zero", "{\"a\": 01}", "line 1, column 8"},
		{"raw control character in a string", "{\"a\": \"x\ty\"}", "line 1, column 9"},
		{"invalid UTF-8", "{\"a\": \"\xC3\x28\"}", "line 1, column 9"},
		{"lone surrogate", "{\"a\": \"\\ud800\"}", "line 1, column 14"},
		{"unclosed object", "{\"a\": [1, 2]", "line 1, column 13"},
		{"nesting deeper than 512", Deep, "line 1, column 513"},
		{"number too large for a double", "{\"a\": 1e400}", "line 1, column 11"},
		{"number too large on a later line", "{\n\t\"a\": -1e999}", "line 2, column 12"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Error;
		// Some of these texts start with an array, yet the place of the syntax error is expected,
		// so that error is reported ahead of the wrong top-level kind.
		EXPECT_FALSE(ReadJsonObject(FString(Case.Text), &Error).IsValid());
		EXPECT_TRUE(Error.Contains(Case.Place)) << *Error;
	}

	FString Error;
	// The table only checks the place; this checks that the message also names the limit.
	EXPECT_FALSE(ReadJsonObject(FString(Deep), &Error).IsValid());
	EXPECT_TRUE(Error.Contains(TEXT("nesting deeper than 512"))) << *Error;
}

TEST(JsonReader, TextThatBeginsWithNulSaysSo)
{
	struct FCase
	{
		const char* Name;
		std::string Bytes;
	};
	// The lengths are given explicitly because a C string would end at its first NUL. In the last
	// literal "\0" and "1" are written apart, since "\01" would be read as a single octal escape;
	// the 14 covers seven characters of two bytes each.
	const FCase Cases[] = {
		{"a single NUL", std::string(1, '\0')},
		{"a file of zeros", std::string(64, '\0')},
		{"UTF-16 big-endian without a byte order mark", std::string("\0{\0\"\0a\0\"\0:\0" "1\0}", 14)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// As a file of these bytes loads.
		FString Text;
		FFileHelper::BufferToString(Text, reinterpret_cast<const uint8*>(Case.Bytes.data()), int32(Case.Bytes.size()));
		// Shows that loading kept every byte, NULs included, so the reader really sees them. Text
		// cut at the first NUL would be empty and would test another error.
		ASSERT_EQ(Text.NumBytes(), int32(Case.Bytes.size()));
		FString Error;
		EXPECT_FALSE(ReadJsonObject(Text, &Error).IsValid());
		EXPECT_TRUE(Error.Contains(TEXT("begins with a NUL byte"))) << *Error;
		EXPECT_TRUE(Error.Contains(TEXT("line 1, column 1"))) << *Error;
	}
}

TEST(JsonReader, NegativeZeroKeepsItsSign)
{
	struct FCase
	{
		const char* Text;
		double Value;
	};
	// Every spelling of a negative zero must keep its sign, whether it has a fraction or an
	// exponent. The last two begin with a minus as well but are ordinary numbers.
	const FCase Cases[] = {
		{"-0", -0.0},
		{"-0.0", -0.0},
		{"-0e5", -0.0},
		{"0", 0.0},
		{"-0.5", -0.5},
		{"-10", -10.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		// Alone, among other numbers, and after a string and a key that hold "-0".
		const FString Text = FString("{\"-0\": \"-0\", \"list\": [1, -0, 2], \"v\": ") + Case.Text + "}";
		const TSharedPtr<FJsonObject> Object = ReadJsonObject(Text);
		ASSERT_TRUE(Object.IsValid());
		const double Value = Object->GetNumberField(TEXT("v"));
		EXPECT_EQ(Value, Case.Value);
		// -0.0 and 0.0 compare equal, so the check above cannot tell them apart; only the sign bit
		// can.
		EXPECT_EQ(std::signbit(Value), std::signbit(Case.Value));
		// A key and a string that look like a negative zero must stay plain text.
		EXPECT_EQ(Object->GetStringField(TEXT("-0")), TEXT("-0"));
		const TArray<TSharedPtr<FJsonValue>>& List = Object->GetArrayField(TEXT("list"));
		ASSERT_EQ(List.Num(), 3);
		// The sign belongs to the middle element alone; its neighbours 1 and 2 must not pick it
		// up.
		EXPECT_TRUE(std::signbit(List[1]->AsNumber()));
		EXPECT_FALSE(std::signbit(List[0]->AsNumber()));
		EXPECT_FALSE(std::signbit(List[2]->AsNumber()));
	}

	// What the writer writes for -0.0 reads back as -0.0.
	FString Written;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Written);
	// Reads the writer's own output, so the sign has to survive both directions, not just
	// hand-written text.
	FJsonSerializer::Serialize(MakeShared<FJsonValueNumber>(-0.0), Writer);
	TSharedPtr<FJsonValue> Again;
	ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Written), Again));
	ASSERT_TRUE(Again.IsValid());
	EXPECT_TRUE(std::signbit(Again->AsNumber())) << *Written;
}

TEST(JsonReader, NestingOf512LevelsIsRead)
{
	// The outer object is one level and the arrays add 511, which makes exactly 512. Together with
	// the 513 brackets refused above, this pins the limit from both sides.
	const FString Text = FString(TEXT("{\"v\": ")) + FString(std::string(511, '[') + std::string(511, ']')) + TEXT("}");
	EXPECT_TRUE(ReadJsonObject(Text).IsValid());
}

TEST(JsonReader, WholeTextKinds)
{
	// An object reader refuses other top-level values; the array and value readers take theirs.
	FString Error;
	// The text is valid JSON, so the refusal comes from its top-level kind and the message says
	// so.
	EXPECT_FALSE(ReadJsonObject(TEXT("[1]"), &Error).IsValid());
	EXPECT_TRUE(Error.Contains(TEXT("not an object")));

	TArray<TSharedPtr<FJsonValue>> Array;
	// The spaces around the array also show that blank text before and after the value is allowed.
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT(" [1, \"two\"] ")), Array));
	ASSERT_EQ(Array.Num(), 2);
	EXPECT_EQ(Array[1]->AsString(), TEXT("two"));

	TSharedPtr<FJsonValue> Value;
	// A bare number is a whole document for the value reader; no object or array has to surround
	// it.
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("3.5")), Value));
	EXPECT_EQ(Value->AsNumber(), 3.5);
}
