/*
 * Turns objects into their stored form and back, and checks stored data without loading it.
 * WriteObject, ReadObject and SkipObjectAt follow one layout: a kind, then either a path, or class
 * name, class package, data length and data. References inside an object's data come back to them
 * through the reference handler, so they recurse, and SavingObjects, LoadingObjects and a depth
 * count track how deep they are. A change to the layout has to be made in all three.
 */
#include "Save/SaveGameArchive.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/TaggedPropertySerializer.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <algorithm>

namespace SaveGameArchivePrivate
{
// These values are stored in the save data, so existing ones must keep their numbers.
enum class EObjectKind : int32
{
	Inline = 0,
	Path = 1,
};

bool IsSaveable(const UClass* Class)
{
	return Class && Class->ImplementsInterface(USaveLoadObjectInterface::StaticClass());
}

// Classes and textures are assets that exist in every run: their path finds them again.
bool GoesByPath(const UObject* Object)
{
	return Object && (Object->IsA<UClass>() || Object->IsA<UTexture2D>());
}

FString PathOf(const UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

UObject* FindByPath(const FString& Path)
{
	return StaticFindObject(UObject::StaticClass(), nullptr, *Path);
}

// An FString's stored count, and whether its characters and terminator fit before End.
bool SkipString(FArchive& Ar, int64 End, FString& OutReason, const TCHAR* What)
{
	int32 Count = 0;
	Ar << Count;
	if (Ar.IsError() || Ar.Tell() > End)
	{
		OutReason = FString::Printf(TEXT("%s: its length is cut off"), What);
		return false;
	}
	// A count of zero or more means one-byte characters, a negative one two-byte characters,
	// terminator included: 4 takes 4 bytes, -4 takes 8. It is widened first, since negating the
	// lowest int32 would overflow.
	const int64 Bytes = Count >= 0 ? int64(Count) : -int64(Count) * 2;
	if (Bytes > End - Ar.Tell())
	{
		OutReason = FString::Printf(TEXT("%s: %lld bytes stored with %lld left"), What, static_cast<long long>(Bytes), static_cast<long long>(End - Ar.Tell()));
		return false;
	}
	Ar.Seek(Ar.Tell() + Bytes);
	return true;
}

// An FString read only once its stored length is known to fit before End.
bool ReadString(FArchive& Ar, int64 End, FString& OutReason, const TCHAR* What, FString& OutValue)
{
	const int64 Start = Ar.Tell();
	if (!SkipString(Ar, End, OutReason, What))
	{
		return false;
	}
	Ar.Seek(Start);
	Ar << OutValue;
	return !Ar.IsError();
}

bool SkipObjectAt(FArchive& Ar, int64 End, FString& OutReason, int32 Depth);

// Checks the references inside a saveable object's tagged data as the tagged serialiser meets
// them, one level deeper each time.
class FCheckingReferenceHandler final : public FObjectReferenceHandler
{
public:
	FCheckingReferenceHandler(FString& InReason, int32 InDepth)
		: Reason(InReason)
		, Depth(InDepth)
	{
	}

	void SaveReference(FArchive& Ar, UObject*) override { Ar.SetError(); }
	bool LoadReference(FArchive&, UObject*&, int64) override { return false; }
	// Reason is the caller's own string, so the innermost message travels out to the record being
	// checked.
	bool SkipReference(FArchive& Ar, int64 Limit) override { return SkipObjectAt(Ar, Limit, Reason, Depth + 1); }

private:
	FString& Reason;
	int32 Depth;
};

// Walks one stored object without creating or changing any. Nothing may be read at or beyond End,
// and the object's own length narrows that bound for whatever lies inside it.
bool SkipObjectAt(FArchive& Ar, int64 End, FString& OutReason, int32 Depth)
{
	int32 Kind = 0;
	Ar << Kind;
	if (Ar.IsError() || Ar.Tell() > End)
	{
		OutReason = TEXT("object kind is cut off");
		return false;
	}
	if (Kind == static_cast<int32>(EObjectKind::Path))
	{
		return SkipString(Ar, End, OutReason, TEXT("object path"));
	}
	if (Kind != static_cast<int32>(EObjectKind::Inline))
	{
		OutReason = FString::Printf(TEXT("unknown object kind %d"), Kind);
		return false;
	}
	FString ClassName;
	FString ClassPackage;
	if (!ReadString(Ar, End, OutReason, TEXT("object class name"), ClassName) || !ReadString(Ar, End, OutReason, TEXT("object class package"), ClassPackage))
	{
		return false;
	}
	int64 ObjectLength = 0;
	Ar << ObjectLength;
	if (Ar.IsError() || Ar.Tell() > End)
	{
		OutReason = TEXT("object length is cut off");
		return false;
	}
	if (ObjectLength < 0 || ObjectLength > End - Ar.Tell())
	{
		OutReason = FString::Printf(TEXT("object of %lld bytes with %lld left"), static_cast<long long>(ObjectLength), static_cast<long long>(End - Ar.Tell()));
		return false;
	}
	const int64 DataEnd = Ar.Tell() + ObjectLength;
	// An empty class name is a saved null. Like an object whose class is not saveable, it has just
	// a path as its data.
	const UClass* Class = ClassName.IsEmpty() ? nullptr : FindObject<UClass>(nullptr, *(ClassPackage + TEXT(".") + ClassName));
	if (ClassName.IsEmpty() || (Class && !IsSaveable(Class)))
	{
		if (!SkipString(Ar, DataEnd, OutReason, TEXT("object path")))
		{
			return false;
		}
	}
	else if (Class)
	{
		// The data of a saveable object holds references of its own, each checked in turn.
		if (Depth >= FSaveGameArchive::MaxInlineDepth)
		{
			// Depth counts from 0, in step with SavingObjects.Num() in WriteObject, so nesting
			// that the writer allows is accepted here.
			OutReason = FString::Printf(TEXT("objects nest more than %d deep"), FSaveGameArchive::MaxInlineDepth);
			return false;
		}
		FCheckingReferenceHandler Handler(OutReason, Depth);
		FObjectReferenceHandler::FScope Binding(Ar, &Handler);
		// Emptied so that any text found after a failure comes from an inner reference. Each level
		// then adds its class in front, as in "in a Door: in a Lock: ...".
		OutReason.Empty();
		if (!SkipTaggedProperties(Ar, DataEnd))
		{
			if (OutReason.IsEmpty())
			{
				OutReason = FString::Printf(TEXT("properties of a %s do not fit its %lld bytes"), *ClassName, static_cast<long long>(ObjectLength));
			}
			else
			{
				OutReason = FString::Printf(TEXT("in a %s: %s"), *ClassName, *OutReason);
			}
			return false;
		}
	}
	// A class that is gone is stepped over when loading, whatever its data holds.
	Ar.Seek(DataEnd);
	return !Ar.IsError();
}
}

FSaveGameArchive::FSaveGameArchive(FArchive& InInnerArchive, UObject* InContextObject)
	: FObjectAndNameAsStringProxyArchive(InInnerArchive, true)
	, HandlerBinding(*this, this)
	, ContextObject(InContextObject)
{
	ArIsSaveGame = true;
}

int64 FSaveGameArchive::TotalSize()
{
	// While an object's data is read, ReadEnd acts as the end of the archive: 1000 bytes with
	// ReadEnd at 400 report 400. A negative ReadEnd sets no limit.
	const int64 Size = FObjectAndNameAsStringProxyArchive::TotalSize();
	return ReadEnd >= 0 && Size >= 0 ? std::min(Size, ReadEnd) : Size;
}

void FSaveGameArchive::SetEngineVersions(int32 DataVersion)
{
	FileVersion = EngineFileVersion;
	ObjectVersion = DataVersion == 9 ? EngineObjectVersionForVersion9 : EngineObjectVersion;
}

void FSaveGameArchive::SerializeObject(UObject*& Object)
{
	if (IsLoading())
	{
		ReadObject(*this, Object, TotalSize(), false);
	}
	else
	{
		WriteObject(*this, Object);
	}
}

void FSaveGameArchive::SaveReference(FArchive& Ar, UObject* Object)
{
	WriteObject(Ar, Object);
}

bool FSaveGameArchive::LoadReference(FArchive& Ar, UObject*& InOutObject, int64 Limit)
{
	return ReadObject(Ar, InOutObject, Limit, true);
}

bool FSaveGameArchive::SkipReference(FArchive& Ar, int64 Limit)
{
	FString Reason;
	return SkipObject(Ar, Limit, Reason);
}

void FSaveGameArchive::WriteObject(FArchive& Out, UObject* Object)
{
	using namespace SaveGameArchivePrivate;
	// An object that refers back to one being written (or nests too deep) goes by path: inline it
	// would never end.
	const bool bByPath = GoesByPath(Object) || (Object && (SavingObjects.Contains(Object) || SavingObjects.Num() >= MaxInlineDepth));
	// If A refers to B and B back to A, B is written inside A and its link to A becomes a path.
	int32 Kind = static_cast<int32>(bByPath ? EObjectKind::Path : EObjectKind::Inline);
	Out << Kind;
	if (bByPath)
	{
		FString Path = PathOf(Object);
		Out << Path;
		return;
	}

	const UClass* Class = Object ? Object->GetClass() : nullptr;
	// A null object still writes every field: two empty names, the length and the path "None".
	// Readers can then treat it like any other inline object.
	FString ClassName = Class ? Class->GetName() : FString();
	FString ClassPackage = Class ? Class->GetOutermost()->GetName() : FString();
	Out << ClassName;
	Out << ClassPackage;

	// The length is known only once the data is written: a placeholder now, filled in after.
	const int64 LengthPosition = Out.Tell();
	int64 ObjectLength = 0;
	Out << ObjectLength;
	const int64 DataStart = Out.Tell();
	if (Object && IsSaveable(Class))
	{
		if (!SavingObjects.IsEmpty())
		{
			WrittenInline.Add(Object);
		}
		SavingObjects.Add(Object);
		Object->Serialize(Out);
		SavingObjects.Pop();
	}
	else
	{
		FString Path = PathOf(Object);
		Out << Path;
	}
	const int64 DataEnd = Out.Tell();
	// With the length at byte 100 the data starts at 108; if it ends at 148, the length is 40.
	// That is written back at 100 before the position returns to 148.
	ObjectLength = DataEnd - DataStart;
	Out.Seek(LengthPosition);
	Out << ObjectLength;
	Out.Seek(DataEnd);
}

// For inline data, a nested read looks at what the reference holds now, while a top-level read
// fills the object passed in or, given null, finds or creates one. A class that is gone is no
// failure: its data is stepped over.
bool FSaveGameArchive::ReadObject(FArchive& In, UObject*& Object, int64 Limit, bool bNested)
{
	using namespace SaveGameArchivePrivate;
	int32 Kind = 0;
	In << Kind;
	if (In.IsError())
	{
		return false;
	}
	if (Kind == static_cast<int32>(EObjectKind::Path))
	{
		FString Path;
		In << Path;
		if (In.IsError() || In.Tell() > Limit)
		{
			return false;
		}
		Object = bNested ? ResolvePath(Path, Object) : FindByPath(Path);
		return true;
	}
	if (Kind != static_cast<int32>(EObjectKind::Inline))
	{
		In.SetError();
		return false;
	}

	FString ClassName;
	FString ClassPackage;
	int64 ObjectLength = 0;
	In << ClassName;
	In << ClassPackage;
	In << ObjectLength;
	// The data must fit both the caller's limit and the archive: at byte 460 with a limit of 500,
	// a length of 41 is refused.
	if (In.IsError() || ObjectLength < 0 || ObjectLength > std::min(Limit, In.TotalSize()) - In.Tell())
	{
		In.SetError();
		return false;
	}
	const int64 DataEnd = In.Tell() + ObjectLength;
	UClass* Class = ClassName.IsEmpty() ? nullptr : FindObject<UClass>(nullptr, *(ClassPackage + TEXT(".") + ClassName));

	if (bNested)
	{
		if (ClassName.IsEmpty())
		{
			// Saved as null.
			Object = nullptr;
		}
		else if (Class && IsSaveable(Class))
		{
			// The object the reference holds takes the data when it is of the saved class; else
			// the saved object is made anew.
			if (!Object || !Object->IsA(Class))
			{
				// At the nesting limit, or when no object can be made, the reference becomes null
				// and the seek at the end steps over the data.
				Object = LoadingObjects.Num() < MaxInlineDepth ? CreateObjectOfClass(Class) : nullptr;
			}
			if (Object)
			{
				LoadObjectData(In, Object, DataEnd);
			}
		}
		else if (Class)
		{
			FString Path;
			In << Path;
			if (!In.IsError())
			{
				Object = ResolvePath(Path, Object);
			}
		}
		// A class that is gone leaves the reference as it is.
	}
	else if (Object)
	{
		// The object's own class decides, not the saved one, so its data still reaches it when the
		// saved class is gone.
		if (IsSaveable(Object->GetClass()))
		{
			LoadObjectData(In, Object, DataEnd);
		}
	}
	else if (Class)
	{
		if (IsSaveable(Class))
		{
			Object = CreateObjectOfClass(Class);
			if (Object)
			{
				LoadObjectData(In, Object, DataEnd);
			}
		}
		else
		{
			FString Path;
			In << Path;
			if (!In.IsError())
			{
				Object = FindByPath(Path);
			}
		}
	}
	if (In.IsError())
	{
		return false;
	}
	// Reading less than the stored length is fine; reading more means bytes of the next field were
	// taken as this object's.
	if (In.Tell() > DataEnd)
	{
		In.SetError();
		return false;
	}
	// Whatever the data held, the next field starts after it; a class that is gone is skipped.
	In.Seek(DataEnd);
	return !In.IsError();
}

void FSaveGameArchive::LoadObjectData(FArchive& In, UObject* Object, int64 DataEnd)
{
	// The object's properties may not read into what follows its data.
	const int64 OuterReadEnd = ReadEnd;
	// TotalSize() applies this limit, so it works only when In is this archive. The outer limit is
	// put back at the end: 900 outside, 400 inside, then 900 again.
	if (&In == this)
	{
		ReadEnd = DataEnd;
	}
	// LoadingObjects is a stack, popped below; LoadedObjects keeps the object after that. Objects
	// nested in this one finish their load, hooks included, before this one's CallAfterLoad runs.
	LoadingObjects.Add(Object);
	LoadedObjects.Add(Object);
	USaveCreatorComponent::CallBeforeLoad(Object);
	Object->Serialize(In);
	USaveCreatorComponent::CallAfterLoad(Object);
	LoadingObjects.Pop();
	ReadEnd = OuterReadEnd;
}

UObject* FSaveGameArchive::ResolvePath(const FString& Path, UObject* Current) const
{
	using namespace SaveGameArchivePrivate;
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	if (UObject* Found = FindByPath(Path))
	{
		return Found;
	}
	// An object's path can differ from the one it was saved under. With "Door_3.Lock" stored and
	// the door now named "Door_7", the search finds nothing, but the reference already holds the
	// Lock inside the door being loaded, so it is kept. A value outside the objects being loaded
	// becomes null.
	if (Current)
	{
		for (const UObject* Loading : LoadingObjects)
		{
			if (Current == Loading || Current->IsIn(Loading))
			{
				return Current;
			}
		}
	}
	return nullptr;
}

UObject* FSaveGameArchive::CreateObjectOfClass(UClass* Class)
{
	// Actors must be spawned into a world and cannot come from NewObject, so without a context
	// object that has a world there is no actor.
	if (Class->IsChildOf(AActor::StaticClass()))
	{
		UWorld* World = ContextObject ? ContextObject->GetWorld() : nullptr;
		if (!World)
		{
			return nullptr;
		}
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
		const FTransform Origin = FTransform::Identity;
		AActor* Actor = World->SpawnActor(Class, &Origin, Params);
		if (Actor)
		{
			Actor->SetActorHiddenInGame(true);
		}
		return Actor;
	}
	return NewObject<UObject>(ContextObject ? ContextObject : GetTransientPackage(), Class);
}

void FSaveGameArchive::SerializeHeader(FSaveDataHeader& Header)
{
	*this << Header.Version;
	*this << Header.ProjectVersion;
	*this << Header.CarriedValue;
}

bool FSaveGameArchive::ReadRecordHeader(int32 DataVersion, FSaveRecordHeader& OutRecord)
{
	*this << OutRecord.Id;
	*this << OutRecord.ClassName;
	*this << OutRecord.DataLength;
	// Up to version 9 records carry no version of their own and take that of the whole data; from
	// 10 on each record stores one.
	OutRecord.RecordVersion = DataVersion;
	if (DataVersion > 9)
	{
		*this << OutRecord.RecordVersion;
	}
	OutRecord.DataStart = Tell();
	return !IsError() && OutRecord.DataLength >= 0 && OutRecord.DataLength <= TotalSize() - OutRecord.DataStart;
}

bool FSaveGameArchive::SkipObject(FArchive& Ar, int64 End, FString& OutReason)
{
	return SaveGameArchivePrivate::SkipObjectAt(Ar, End, OutReason, 0);
}

bool FSaveGameArchive::Validate(const TArray<uint8>& Bytes, FString& OutReason)
{
	OutReason.Empty();
	FMemoryReader Reader(Bytes);
	FSaveGameArchive Ar(Reader, nullptr);
	FSaveDataHeader Header;
	Ar.SerializeHeader(Header);
	if (Ar.IsError())
	{
		OutReason = TEXT("header is cut off");
		return false;
	}
	if (Header.Version <= 0 || Header.Version > CurrentVersion)
	{
		OutReason = FString::Printf(TEXT("unknown save data version %d"), Header.Version);
		return false;
	}
	const int64 Size = Ar.TotalSize();
	int32 RecordIndex = 0;
	// Data that ends right after its header is valid and has no records. Each pass ends at
	// RecordEnd, which is never before DataStart, so the loop moves forward even when a record's
	// data length is zero.
	while (Ar.Tell() < Size)
	{
		FSaveRecordHeader Record;
		if (!Ar.ReadRecordHeader(Header.Version, Record))
		{
			OutReason = FString::Printf(TEXT("record %d at byte %lld: its fields or its data length run past the end"), RecordIndex, static_cast<long long>(Record.DataStart));
			return false;
		}
		const int64 RecordEnd = Record.DataStart + Record.DataLength;
		FString ObjectReason;
		if (!SkipObject(Ar, RecordEnd, ObjectReason))
		{
			OutReason = FString::Printf(TEXT("record %d (\"%s\"): %s"), RecordIndex, *Record.Id, *ObjectReason);
			return false;
		}
		Ar.Seek(RecordEnd);
		++RecordIndex;
	}
	return true;
}
