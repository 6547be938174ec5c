// Writing JSON text: the telemetry envelope byte for byte in the readable layout (through the
// serializer and through the writer's own calls), the compact layout, numbers, escapes, and text
// that reads back to the same values.

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace JsonWriterTestsPrivate
{
using FPrettyWriterFactory = TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;
using FCondensedWriterFactory = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;

// One "game_start" event as the telemetry client posts it: envelope, message with the client's
// header fields, empty custom metadata, and the event's fields under "<type>_eventDatas".
const char* const TelemetryBody =
	"{\r\n"
	"\t\"topic\": \"projects/corvane-analytics/topics/gameplay\",\r\n"
	"\t\"projectId\": \"corvane-analytics\",\r\n"
	"\t\"messageData\": {\r\n"
	"\t\t\"USER_ID\": \"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\",\r\n"
	"\t\t\"SESSION_ID\": \"0A1B2C3D4E5F60718293A4B5C6D7E8F9\",\r\n"
	"\t\t\"EVENT_DATETIME\": \"2026-12-19 22:30:05\",\r\n"
	"\t\t\"EVENT_TYPE\": \"game_start\",\r\n"
	"\t\t\"PLATFORM\": \"Windows\",\r\n"
	"\t\t\"BUILD\": \"0\",\r\n"
	"\t\t\"gameEventMetadatas\": {},\r\n"
	"\t\t\"game_start_eventDatas\": {\r\n"
	"\t\t\t\"gpu\": \"Adapter \\\"One\\\"\",\r\n"
	"\t\t\t\"memory\": \"812 MB / 16384 MB\",\r\n"
	"\t\t\t\"level\": -5,\r\n"
	"\t\t\t\"playtime\": 0.10000000149011612,\r\n"
	"\t\t\t\"position\": {\r\n"
	"\t\t\t\t\"x\": 1.5,\r\n"
	"\t\t\t\t\"y\": -2,\r\n"
	"\t\t\t\t\"z\": 100000\r\n"
	"\t\t\t},\r\n"
	"\t\t\t\"kills\": [\r\n"
	"\t\t\t\t3,\r\n"
	"\t\t\t\t4\r\n"
	"\t\t\t],\r\n"
	"\t\t\t\"tags\": []\r\n"
	"\t\t}\r\n"
	"\t}\r\n"
	"}";

// Builds the tree from the innermost object outwards. The order of the Set calls matters: fields
// are written in the order they were added, and the result is compared byte for byte with
// TelemetryBody.
TSharedRef<FJsonObject> MakeTelemetryEnvelope()
{
	TSharedRef<FJsonObject> Position = MakeShared<FJsonObject>();
	Position->SetNumberField(TEXT("x"), 1.5);
	Position->SetNumberField(TEXT("y"), -2.0);
	Position->SetNumberField(TEXT("z"), 100000.0);

	TSharedRef<FJsonObject> Data = MakeShared<FJsonObject>();
	Data->SetStringField(TEXT("gpu"), TEXT("Adapter \"One\""));
	Data->SetStringField(TEXT("memory"), TEXT("812 MB / 16384 MB"));
	Data->SetNumberField(TEXT("level"), -5);
	// The float is widened to double before it is stored, which is why the text shows
	// 0.10000000149011612 and not 0.1.
	Data->SetNumberField(TEXT("playtime"), 0.1f);
	Data->SetObjectField(TEXT("position"), Position);
	Data->SetArrayField(TEXT("kills"), {MakeShared<FJsonValueNumber>(3.0), MakeShared<FJsonValueNumber>(4.0)});
	// An empty array, like the empty metadata object below, must stay on one line as [] or {}.
	Data->SetArrayField(TEXT("tags"), {});

	TSharedRef<FJsonObject> Message = MakeShared<FJsonObject>();
	Message->SetStringField(TEXT("USER_ID"), TEXT("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
	Message->SetStringField(TEXT("SESSION_ID"), TEXT("0A1B2C3D4E5F60718293A4B5C6D7E8F9"));
	Message->SetStringField(TEXT("EVENT_DATETIME"), TEXT("2026-12-19 22:30:05"));
	Message->SetStringField(TEXT("EVENT_TYPE"), TEXT("game_start"));
	Message->SetStringField(TEXT("PLATFORM"), TEXT("Windows"));
	Message->SetStringField(TEXT("BUILD"), TEXT("0"));
	Message->SetObjectField(TEXT("gameEventMetadatas"), MakeShared<FJsonObject>());
	Message->SetObjectField(TEXT("game_start_eventDatas"), Data);

	TSharedRef<FJsonObject> Envelope = MakeShared<FJsonObject>();
	Envelope->SetStringField(TEXT("topic"), TEXT("projects/corvane-analytics/topics/gameplay"));
	Envelope->SetStringField(TEXT("projectId"), TEXT("corvane-analytics"));
	Envelope->SetObjectField(TEXT("messageData"), Message);
	return Envelope;
}

// The factory type picks the layout, so one value can be written both ways. The serializer's own
// result is not passed on; callers judge the text.
template<typename FactoryType>
FString WriteJsonValue(const TSharedPtr<FJsonValue>& Value)
{
	FString Out;
	FJsonSerializer::Serialize(Value, FactoryType::Create(&Out));
	return Out;
}

// A parse error marks the test as failed but does not stop it, so the returned pointer can be null
// after bad text.
TSharedPtr<FJsonValue> ReadJsonValue(const FString& Text)
{
	TSharedPtr<FJsonValue> Value;
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value)) << *Text;
	return Value;
}
}

using namespace JsonWriterTestsPrivate;

TEST(JsonWriter, TelemetryEnvelopeIsByteExact)
{
	FString Out;
	EXPECT_TRUE(FJsonSerializer::Serialize(MakeTelemetryEnvelope(), FPrettyWriterFactory::Create(&Out)));
	// Compared as std::string so that letter case, tabs and \r\n all count; Unreal's == on FString
	// ignores case.
	EXPECT_EQ(Out.ToStdString(), std::string(TelemetryBody));
}

TEST(JsonWriter, DirectCallsGiveTheSameText)
{
	FString Out;
	// No print policy is named here, so this also pins the default layout to the readable one.
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("topic"), TEXT("projects/corvane-analytics/topics/gameplay"));
	// An FString where the line above passes a literal, so both kinds of string argument are
	// covered.
	Writer->WriteValue(TEXT("projectId"), FString(TEXT("corvane-analytics")));
	Writer->WriteObjectStart(TEXT("messageData"));
	Writer->WriteValue(TEXT("USER_ID"), TEXT("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
	Writer->WriteValue(TEXT("SESSION_ID"), TEXT("0A1B2C3D4E5F60718293A4B5C6D7E8F9"));
	Writer->WriteValue(TEXT("EVENT_DATETIME"), TEXT("2026-12-19 22:30:05"));
	Writer->WriteValue(TEXT("EVENT_TYPE"), TEXT("game_start"));
	Writer->WriteValue(TEXT("PLATFORM"), TEXT("Windows"));
	Writer->WriteValue(TEXT("BUILD"), TEXT("0"));
	Writer->WriteObjectStart(TEXT("gameEventMetadatas"));
	Writer->WriteObjectEnd();
	// Name and value are written in two steps here. The unnamed WriteObjectStart that follows must
	// attach to this name and give the same text as WriteObjectStart with a name.
	Writer->WriteIdentifierPrefix(TEXT("game_start_eventDatas"));
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("gpu"), TEXT("Adapter \"One\""));
	Writer->WriteValue(TEXT("memory"), TEXT("812 MB / 16384 MB"));
	Writer->WriteValue(TEXT("level"), -5);
	// A float passed directly must print the same digits as the widened double that the object
	// tree stores.
	Writer->WriteValue(TEXT("playtime"), 0.1f);
	Writer->WriteObjectStart(TEXT("position"));
	Writer->WriteValue(TEXT("x"), 1.5);
	Writer->WriteValue(TEXT("y"), -2.0);
	Writer->WriteValue(TEXT("z"), 100000.0);
	Writer->WriteObjectEnd();
	Writer->WriteArrayStart(TEXT("kills"));
	// Elements of an array carry no name, so the calls between WriteArrayStart and WriteArrayEnd
	// pass only the value.
	Writer->WriteValue(3);
	Writer->WriteValue(4);
	Writer->WriteArrayEnd();
	Writer->WriteArrayStart(TEXT("tags"));
	Writer->WriteArrayEnd();
	// The three ends close the event data, then the message, then the envelope.
	Writer->WriteObjectEnd();
	Writer->WriteObjectEnd();
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Out.ToStdString(), std::string(TelemetryBody));
}

TEST(JsonWriter, CondensedLayoutAndIndent)
{
	// The blanks in the input belong to no value, so none of them may come back in the condensed
	// text.
	const TSharedPtr<FJsonValue> Value = ReadJsonValue(TEXT("{\"a\": 1, \"b\": [true, null, []], \"c\": {\"d\": \"e\"}}"));
	EXPECT_EQ(WriteJsonValue<FCondensedWriterFactory>(Value), TEXT("{\"a\":1,\"b\":[true,null,[]],\"c\":{\"d\":\"e\"}}"));
	EXPECT_EQ(WriteJsonValue<FPrettyWriterFactory>(ReadJsonValue(TEXT("[1, {}]"))), TEXT("[\r\n\t1,\r\n\t{}\r\n]"));

	// A starting indent moves every nested line, not the first.
	FString Out = TEXT("x = ");
	// The writer appends, so the "x = " already in the string stays. With a starting indent of 1
	// the member gets two tabs and the closing brace one.
	FJsonSerializer::Serialize(ReadJsonValue(TEXT("{\"a\": 1}")), FPrettyWriterFactory::Create(&Out, 1));
	EXPECT_EQ(Out, TEXT("x = {\r\n\t\t\"a\": 1\r\n\t}"));
}

// Seventeen digits are enough to tell any two doubles apart. The exponent form is used when the
// decimal exponent is below -4 or at least 17: 1e-7 and 1e20 take it, while -2147483648 is written
// out.
TEST(JsonWriter, NumbersPrintAsSeventeenSignificantDigits)
{
	struct FCase
	{
		double Value;
		const char* Text;
	};
	// Some literals are rounded before the writer sees them: 99999999999999999.0 has no exact
	// double and becomes 1e17, hence "1e+17". Negative zero keeps its sign.
	const FCase Cases[] = {
		{42.0, "42"},
		{-5.0, "-5"},
		{0.0, "0"},
		{-0.0, "-0"},
		{double(0.1f), "0.10000000149011612"},
		{0.1, "0.10000000000000001"},
		{1.5, "1.5"},
		{1e20, "1e+20"},
		{123456789012345678.0, "1.2345678901234568e+17"},
		{99999999999999999.0, "1e+17"},
		{1e-7, "9.9999999999999995e-08"},
		{-2147483648.0, "-2147483648"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FString Out;
		TSharedRef<TCondensedJsonWriter<>> Writer = FCondensedWriterFactory::Create(&Out);
		// A bare number is a complete document here, so Close succeeds without any object or array
		// around it.
		Writer->WriteValue(Case.Value);
		EXPECT_TRUE(Writer->Close());
		EXPECT_EQ(Out.ToStdString(), std::string(Case.Text));
	}
}

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControlCharacters)
{
	struct FCase
	{
		const char* Value;
		const char* Text;
	};
	const FCase Cases[] = {
		{"plain / slash", "\"plain / slash\""},
		{"say \"hi\"", "\"say \\\"hi\\\"\""},
		{"back\\slash", "\"back\\\\slash\""},
		{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
		{"\x01\x1F", "\"\\u0001\\u001f\""},
		{"del \x7F", "\"del \x7F\""},
		{"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		// The case's UTF-8 bytes become an FString and are turned back into UTF-8 for the
		// comparison, so an accented letter or emoji must survive both conversions.
		EXPECT_EQ(WriteJsonValue<FCondensedWriterFactory>(MakeShared<FJsonValueString>(FString(Case.Value))).ToStdString(), std::string(Case.Text));
	}
}

TEST(JsonWriter, TextReadsBackToTheSameValues)
{
	const FString Texts[] = {
		TEXT("{\"s\":\"caf\xC3\xA9 \\\"q\\\" \\\\ \\n \\u0001\",\"n\":[0.1,-5,1e+300,4.9406564584124654e-324],\"o\":{\"deep\":{\"x\":[[],{}]}},\"b\":false,\"z\":null}"),
		TEXT("[\"\\ud83d\\ude00\",1.7976931348623157e+308,-0.5]"),
	};
	for (const FString& Text : Texts)
	{
		SCOPED_TRACE(*Text);
		const TSharedPtr<FJsonValue> Original = ReadJsonValue(Text);
		for (const FString& Written : {WriteJsonValue<FPrettyWriterFactory>(Original), WriteJsonValue<FCondensedWriterFactory>(Original)})
		{
			const TSharedPtr<FJsonValue> Again = ReadJsonValue(Written);
			// Stops the test here, since the comparison below dereferences the pointer.
			ASSERT_TRUE(Again.IsValid());
			// Compares values and not text, because the two layouts differ in blanks and the input
			// may spell a character as an escape.
			EXPECT_TRUE(FJsonValue::CompareEqual(*Original, *Again)) << *Written;
		}
	}

	// The envelope too, and the condensed text of a condensed text is itself.
	const FString Condensed = WriteJsonValue<FCondensedWriterFactory>(ReadJsonValue(FString(TelemetryBody)));
	// Reading and writing condensed text again must change nothing.
	EXPECT_EQ(WriteJsonValue<FCondensedWriterFactory>(ReadJsonValue(Condensed)), Condensed);
	// Going from the readable text to the condensed one and back restores every byte, so field
	// order and number digits survive both trips.
	EXPECT_EQ(WriteJsonValue<FPrettyWriterFactory>(ReadJsonValue(Condensed)).ToStdString(), std::string(TelemetryBody));
}

TEST(JsonWriter, CloseTellsWhetherTheTextIsComplete)
{
	FString Out;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteArrayStart(TEXT("open"));
	// Two scopes are still open, the object and the array inside it, so the text is not valid JSON
	// yet.
	EXPECT_FALSE(Writer->Close());
	// Close adds no missing brackets. There is no line break after the [ either: it comes only
	// with a first element, which is how an empty array stays [].
	EXPECT_EQ(Out, TEXT("{\r\n\t\"open\": ["));
}
