// The voice-generator types the dialogue tables store: a voice choice read from table text, and
// the text-source interface that gives the offline tool nothing unless a dialogue says otherwise.

#include "VoiceGeneratorTestTypes.h"

#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

TEST(VoiceGenerator, VoiceChoiceReadsFromTableText)
{
	const FProperty* Speaker = FVoiceTestRow::StaticStruct()->FindPropertyByName(TEXT("Speaker"));
	ASSERT_NE(Speaker, nullptr);
	FVoiceTestRow Row;
	EXPECT_FALSE(Row.Speaker.IsSet());
	FString Error;
	ASSERT_TRUE(Speaker->ImportTextValue(TEXT("(VoiceId=\"v-17\",VoiceName=\"Narrator\")"), Speaker->ContainerPtrToValuePtr<void>(&Row), &Error)) << *Error;
	EXPECT_TRUE(Row.Speaker.IsSet());
	EXPECT_EQ(Row.Speaker.VoiceId, TEXT("v-17"));
	EXPECT_EQ(Row.Speaker.VoiceName, TEXT("Narrator"));
}

TEST(VoiceGenerator, TextSourceGivesNoLinesByDefault)
{
	UVoiceTestDialogue* Dialogue = NewObject<UVoiceTestDialogue>();
	ASSERT_TRUE(Dialogue->GetClass()->ImplementsInterface(UVoiceGeneratorTextSource::StaticClass()));
	TArray<TPair<int32, FString>> Lines;
	static_cast<const IVoiceGeneratorTextSource*>(Dialogue)->CollectVoiceGeneratorTexts(Lines);
	EXPECT_TRUE(Lines.IsEmpty());
}
