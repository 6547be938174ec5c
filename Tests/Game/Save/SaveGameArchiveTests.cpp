// The save-game archive's object encoding: what each kind of object is written as, and what
// reading makes of it (found, created, spawned or skipped).

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"
#include "SaveCreatorTestTypes.h"
#include "SaveCreatorTestSupport.h"

#include "Engine/Texture2D.h"
#include "Save/SaveGameArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/Package.h"

#include <cstring>

using namespace SaveCreatorTestSupport;

namespace SaveGameArchiveTestsPrivate
{
TArray<uint8> WriteObject(UObject* Object)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	FSaveGameArchive Ar(Writer, nullptr);
	Ar.SerializeObject(Object);
	return Bytes;
}

// Reads one object into Object from Bytes; returns where the reader stopped (-1 on error).
int64 ReadObject(const TArray<uint8>& Bytes, UObject*& Object, UObject* Context)
{
	FMemoryReader Reader(Bytes);
	FSaveGameArchive Ar(Reader, Context);
	Ar.SerializeObject(Object);
	return Ar.IsError() ? -1 : Ar.Tell();
}
}

using namespace SaveGameArchiveTestsPrivate;

// Classes and textures by path; saveable objects inline with their data; anything else, and
// null, inline with just a path name.
TEST(SaveGameArchive, EachObjectKindIsWrittenAsTheLayoutSays)
{
	FCreatorWorld Map;
	USaveCreatorTestObject* Saveable = NewObject<USaveCreatorTestObject>(Map.GameState);
	Saveable->Value = 42;
	USaveCreatorTestPlainObject* Plain = NewObject<USaveCreatorTestPlainObject>(Map.GameState);
	Plain->Value = 42;
	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage());

	struct FCase
	{
		const TCHAR* Name;
		UObject* Object;
		int32 Kind;
		FString ClassName;
		// The path a by-path object, or the path data of an inline non-saveable one, holds.
		FString Path;
	};
	const FCase Cases[] = {
		{TEXT("null"), nullptr, 0, FString(), TEXT("None")},
		{TEXT("class"), ASaveCreatorTestActor::StaticClass(), 1, FString(), ASaveCreatorTestActor::StaticClass()->GetPathName()},
		{TEXT("texture"), Texture, 1, FString(), Texture->GetPathName()},
		{TEXT("plain object"), Plain, 0, TEXT("SaveCreatorTestPlainObject"), Plain->GetPathName()},
		{TEXT("saveable object"), Saveable, 0, TEXT("SaveCreatorTestObject"), FString()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FEncodedObject Encoded;
		ASSERT_TRUE(ParseObject(WriteObject(Case.Object), Encoded));
		EXPECT_EQ(Encoded.Kind, Case.Kind);
		if (Case.Kind == 1)
		{
			EXPECT_EQ(Encoded.Path, Case.Path);
			continue;
		}
		EXPECT_EQ(Encoded.ClassName, Case.ClassName);
		EXPECT_EQ(Encoded.ClassPackage, Case.Object ? Case.Object->GetClass()->GetOutermost()->GetName() : FString());
		if (Case.Path.IsEmpty())
		{
			// Tagged SaveGame properties, not a path.
			EXPECT_TRUE(ContainsBytes(Encoded.ObjectData, TEXT("Value")));
		}
		else
		{
			EXPECT_EQ(ReadPathData(Encoded.ObjectData), Case.Path);
		}
	}
}

// Reading into a null reference: a saveable class is created in the context (an actor spawned
// at the origin, hidden), a plain class resolves its path, a missing class is stepped over; each
// leaves the reader just after the object.
TEST(SaveGameArchive, ReadingIntoNullFindsCreatesOrSkips)
{
	FCreatorWorld Map;
	USaveCreatorTestObject* Source = NewObject<USaveCreatorTestObject>(Map.GameState);
	Source->Value = 42;
	ASaveCreatorTestActor* SourceActor = Map.World.Spawn<ASaveCreatorTestActor>(ASaveCreatorTestActor::StaticClass(), FTransform(FVector(100.0, 0.0, 0.0)));
	SourceActor->Value = 9;
	AActor* Plain = Map.SpawnNamed<AActor>(TEXT("Plain_1"));

	{
		const TArray<uint8> Bytes = WriteObject(Source);
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num());
		USaveCreatorTestObject* Created = Cast<USaveCreatorTestObject>(Read);
		ASSERT_NE(Created, nullptr);
		EXPECT_NE(Created, Source);
		EXPECT_EQ(Created->GetOuter(), Map.GameState);
		EXPECT_EQ(Created->Value, 42);
		EXPECT_EQ(Created->AfterLoadCount, 1);
	}
	{
		const TArray<uint8> Bytes = WriteObject(SourceActor);
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num());
		ASaveCreatorTestActor* Spawned = Cast<ASaveCreatorTestActor>(Read);
		ASSERT_NE(Spawned, nullptr);
		EXPECT_NE(Spawned, SourceActor);
		EXPECT_EQ(Spawned->GetWorld(), Map.World.GetWorld());
		EXPECT_EQ(Spawned->GetActorLocation(), FVector::ZeroVector);
		EXPECT_TRUE(Spawned->IsHidden());
		EXPECT_EQ(Spawned->Value, 9);
		EXPECT_EQ(Spawned->Hooks.Calls, TArray<FString>({TEXT("BeforeLoad"), TEXT("AfterLoad 9")}));
	}
	{
		const TArray<uint8> Bytes = WriteObject(Plain);
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num());
		EXPECT_EQ(Read, Plain);
	}
	{
		const TArray<uint8> Bytes = WriteObject(ASaveCreatorTestActor::StaticClass());
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num());
		EXPECT_EQ(Read, ASaveCreatorTestActor::StaticClass());
	}
	{
		TArray<uint8> Bytes = InlineObject(TEXT("NoSuchClass"), TEXT("/Script/Game"), {1, 2, 3, 4, 5});
		Bytes.Add(0xAB);
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num() - 1);
		EXPECT_EQ(Read, nullptr);
	}
}

// A kind above 1, or an object longer than the data, fails the archive instead of reading on.
TEST(SaveGameArchive, DamagedObjectsFailTheArchive)
{
	FCreatorWorld Map;
	TArray<uint8> UnknownKind = WriteObject(nullptr);
	UnknownKind[0] = 2;
	TArray<uint8> TooLong = InlineObject(TEXT("SaveCreatorTestObject"), ASaveCreatorTestActor::StaticClass()->GetOutermost()->GetName(), {1, 2, 3});
	TooLong.SetNum(TooLong.Num() - 1);
	for (const TArray<uint8>* Bytes : {&UnknownKind, &TooLong})
	{
		UObject* Read = nullptr;
		EXPECT_EQ(ReadObject(*Bytes, Read, Map.GameState), -1);
		EXPECT_EQ(Read, nullptr);
		FString Reason;
		FMemoryReader Reader(*Bytes);
		EXPECT_FALSE(FSaveGameArchive::SkipObject(Reader, Bytes->Num(), Reason));
		EXPECT_FALSE(Reason.IsEmpty());
	}
}

// References inside a saved object's data take the same encoding: a saveable part inline with its
// own data, any other object inline with its path, null inline and empty, and a reference back to
// an object being written by path. Reading fills the parts the reader's object already has (hooks
// and all, before the holder's own after-load hook) and makes the ones it lacks.
TEST(SaveGameArchive, ObjectsInsideObjectDataTakeTheSameEncoding)
{
	FCreatorWorld Map;
	USaveCreatorTestPlainObject* Plain = NewObject<USaveCreatorTestPlainObject>(Map.GameState);
	USaveCreatorTestHolder* Holder = NewObject<USaveCreatorTestHolder>(Map.GameState);
	Holder->Value = 5;
	Holder->Part->Value = 42;
	Holder->Other = Plain;
	USaveCreatorTestObject* Listed = NewObject<USaveCreatorTestObject>(Holder);
	Listed->Value = 8;
	Holder->Parts.Add(Listed);

	const TArray<uint8> Bytes = WriteObject(Holder);
	FEncodedObject Encoded;
	ASSERT_TRUE(ParseObject(Bytes, Encoded));
	EXPECT_EQ(Encoded.ClassName, TEXT("SaveCreatorTestHolder"));
	FEncodedObject Part;
	ASSERT_TRUE(FindInlineObject(Encoded.ObjectData, TEXT("SaveCreatorTestObject"), Part));
	EXPECT_EQ(Part.Kind, 0);
	EXPECT_EQ(Part.ClassPackage, USaveCreatorTestObject::StaticClass()->GetOutermost()->GetName());
	EXPECT_TRUE(ContainsBytes(Part.ObjectData, TEXT("Value")));
	EXPECT_FALSE(ContainsBytes(Encoded.ObjectData, Holder->Part->GetPathName()));
	FEncodedObject Other;
	ASSERT_TRUE(FindInlineObject(Encoded.ObjectData, TEXT("SaveCreatorTestPlainObject"), Other));
	EXPECT_EQ(ReadPathData(Other.ObjectData), Plain->GetPathName());

	{
		Holder->Other = nullptr;
		FEncodedObject Null;
		ASSERT_TRUE(FindInlineObject(WriteObject(Holder), FString(), Null));
		EXPECT_TRUE(Null.ClassPackage.IsEmpty());
		EXPECT_EQ(ReadPathData(Null.ObjectData), TEXT("None"));
	}
	{
		// Inline, a reference back to the holder would never end.
		Holder->Other = Holder;
		const TArray<uint8> SelfBytes = WriteObject(Holder);
		EXPECT_TRUE(ContainsBytes(SelfBytes, Holder->GetPathName()));
		USaveCreatorTestHolder* Reader = NewObject<USaveCreatorTestHolder>(Map.GameState);
		UObject* Read = Reader;
		EXPECT_EQ(ReadObject(SelfBytes, Read, Map.GameState), SelfBytes.Num());
		EXPECT_EQ(Reader->Other, Holder);
		Holder->Other = Plain;
	}

	USaveCreatorTestHolder* Target = NewObject<USaveCreatorTestHolder>(Map.GameState);
	USaveCreatorTestObject* OwnPart = Target->Part;
	UObject* Read = Target;
	EXPECT_EQ(ReadObject(Bytes, Read, Map.GameState), Bytes.Num());
	EXPECT_EQ(Read, Target);
	EXPECT_EQ(Target->Value, 5);
	EXPECT_EQ(Target->Part, OwnPart);
	EXPECT_EQ(OwnPart->Value, 42);
	EXPECT_EQ(OwnPart->AfterLoadCount, 1);
	EXPECT_EQ(Target->PartValueAfterLoad, 42);
	EXPECT_EQ(Target->Other, Plain);
	ASSERT_EQ(Target->Parts.Num(), 1);
	ASSERT_NE(Target->Parts[0], nullptr);
	EXPECT_NE(Target->Parts[0], Listed);
	EXPECT_EQ(Target->Parts[0]->GetOuter(), Map.GameState);
	EXPECT_EQ(Target->Parts[0]->Value, 8);
}

// Validation enters the data of saveable objects: an object inside another one whose length runs
// past its holder's property is refused though the holder's own length is right.
TEST(SaveGameArchive, ValidationChecksObjectsInsideObjectData)
{
	FCreatorWorld Map;
	USaveCreatorTestHolder* Holder = NewObject<USaveCreatorTestHolder>(Map.GameState);
	Holder->Part->Value = 42;
	const TArray<uint8> Bytes = WriteObject(Holder);
	FEncodedObject Encoded;
	ASSERT_TRUE(ParseObject(Bytes, Encoded));
	FEncodedObject Part;
	int64 PartOffset = 0;
	ASSERT_TRUE(FindInlineObject(Encoded.ObjectData, TEXT("SaveCreatorTestObject"), Part, &PartOffset));
	const int64 LengthAt = (Bytes.Num() - Encoded.ObjectLength) + PartOffset + Part.LengthOffset;

	FString Reason;
	{
		FMemoryReader Reader(Bytes);
		EXPECT_TRUE(FSaveGameArchive::SkipObject(Reader, Bytes.Num(), Reason)) << *Reason;
		EXPECT_EQ(Reader.Tell(), Bytes.Num());
	}
	const int64 Lengths[] = {Part.ObjectLength + 1, Encoded.ObjectLength, -1};
	for (const int64 Length : Lengths)
	{
		SCOPED_TRACE(Length);
		TArray<uint8> Damaged = Bytes;
		std::memcpy(Damaged.GetData() + LengthAt, &Length, sizeof(Length));
		FMemoryReader Reader(Damaged);
		EXPECT_FALSE(FSaveGameArchive::SkipObject(Reader, Damaged.Num(), Reason));
		EXPECT_TRUE(Reason.Contains(TEXT("SaveCreatorTestHolder"))) << *Reason;
	}
}

// Property data of version-9 saves is read with the older engine object version.
TEST(SaveGameArchive, EngineVersionsFollowTheDataVersion)
{
	TArray<uint8> Bytes;
	FMemoryReader Reader(Bytes);
	FSaveGameArchive Ar(Reader, nullptr);
	EXPECT_TRUE(Ar.IsSaveGame());
	const TPair<int32, int32> Cases[] = {{9, 1009}, {10, 1012}};
	for (const TPair<int32, int32>& Case : Cases)
	{
		Ar.SetEngineVersions(Case.Key);
		EXPECT_EQ(Ar.GetEngineFileVersion(), 522);
		EXPECT_EQ(Ar.GetEngineObjectVersion(), Case.Value);
	}
}
