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
