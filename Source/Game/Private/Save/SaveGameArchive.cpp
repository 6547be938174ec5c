#include "Save/SaveGameArchive.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Serialization/MemoryReader.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace SaveGameArchivePrivate
{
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

// A saved reference of an object to one of its own parts (a component or subobject it made).
struct FOwnedPartReference
{
	const FObjectPropertyBase* Property = nullptr;
	int32 Index = 0;
	UObject* Part = nullptr;
};

TArray<FOwnedPartReference> CollectOwnedPartReferences(UObject* Object)
{
	TArray<FOwnedPartReference> References;
	for (TFieldIterator<FObjectPropertyBase> It(Object->GetClass()); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_SaveGame))
		{
			continue;
		}
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			UObject* Part = It->GetObjectPropertyValue_InContainer(Object, Index);
			if (Part && Part != Object && Part->IsIn(Object))
			{
				References.Add(FOwnedPartReference{*It, Index, Part});
			}
		}
	}
	return References;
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
	const int64 Bytes = Count >= 0 ? int64(Count) : -int64(Count) * 2;
	if (Bytes > End - Ar.Tell())
	{
		OutReason = FString::Printf(TEXT("%s: %lld bytes stored with %lld left"), What, static_cast<long long>(Bytes), static_cast<long long>(End - Ar.Tell()));
		return false;
	}
	Ar.Seek(Ar.Tell() + Bytes);
	return true;
}
}

FSaveGameArchive::FSaveGameArchive(FArchive& InInnerArchive, UObject* InContextObject)
	: FObjectAndNameAsStringProxyArchive(InInnerArchive, true)
	, ContextObject(InContextObject)
{
	ArIsSaveGame = true;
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
		ReadObject(Object);
	}
	else
	{
		WriteObject(Object);
	}
}

void FSaveGameArchive::WriteObject(UObject* Object)
{
	using namespace SaveGameArchivePrivate;
	int32 Kind = static_cast<int32>(GoesByPath(Object) ? EObjectKind::Path : EObjectKind::Inline);
	*this << Kind;
	if (Kind == static_cast<int32>(EObjectKind::Path))
	{
		FString Path = PathOf(Object);
		*this << Path;
		return;
	}

	const UClass* Class = Object ? Object->GetClass() : nullptr;
	FString ClassName = Class ? Class->GetName() : FString();
	FString ClassPackage = Class ? Class->GetOutermost()->GetName() : FString();
	*this << ClassName;
	*this << ClassPackage;

	// The length is known only once the data is written: a placeholder now, filled in after.
	const int64 LengthPosition = Tell();
	int64 ObjectLength = 0;
	*this << ObjectLength;
	const int64 DataStart = Tell();
	if (Object && IsSaveable(Class))
	{
		Object->Serialize(*this);
	}
	else
	{
		FString Path = PathOf(Object);
		*this << Path;
	}
	const int64 DataEnd = Tell();
	ObjectLength = DataEnd - DataStart;
	Seek(LengthPosition);
	*this << ObjectLength;
	Seek(DataEnd);
}

void FSaveGameArchive::ReadObject(UObject*& Object)
{
	using namespace SaveGameArchivePrivate;
	int32 Kind = 0;
	*this << Kind;
	if (IsError())
	{
		return;
	}
	if (Kind == static_cast<int32>(EObjectKind::Path))
	{
		FString Path;
		*this << Path;
		if (!IsError())
		{
			Object = FindByPath(Path);
		}
		return;
	}
	if (Kind != static_cast<int32>(EObjectKind::Inline))
	{
		SetError();
		return;
	}

	FString ClassName;
	FString ClassPackage;
	int64 ObjectLength = 0;
	*this << ClassName;
	*this << ClassPackage;
	*this << ObjectLength;
	if (IsError() || ObjectLength < 0 || ObjectLength > TotalSize() - Tell())
	{
		SetError();
		return;
	}
	const int64 DataEnd = Tell() + ObjectLength;

	if (Object)
	{
		if (IsSaveable(Object->GetClass()))
		{
			LoadObjectData(Object);
		}
		else
		{
			FString Path;
			*this << Path;
		}
	}
	else if (UClass* Class = ClassName.IsEmpty() ? nullptr : FindObject<UClass>(nullptr, *(ClassPackage + TEXT(".") + ClassName)))
	{
		if (IsSaveable(Class))
		{
			Object = CreateObjectOfClass(Class);
			if (Object)
			{
				LoadObjectData(Object);
			}
		}
		else
		{
			FString Path;
			*this << Path;
			if (!IsError())
			{
				Object = FindByPath(Path);
			}
		}
	}
	// Whatever the data held, the next field starts after it; a class that is gone is skipped.
	if (!IsError())
	{
		Seek(DataEnd);
	}
}

void FSaveGameArchive::LoadObjectData(UObject* Object)
{
	using namespace SaveGameArchivePrivate;
	// References inside the data are path names of the saving run's objects. An object's own
	// parts get new names with a new map (their owner's instance number changes), so such a path
	// finds nothing: the part the object has now stays rather than becoming null.
	const TArray<FOwnedPartReference> OwnedParts = CollectOwnedPartReferences(Object);
	USaveCreatorComponent::CallBeforeLoad(Object);
	Object->Serialize(*this);
	for (const FOwnedPartReference& Reference : OwnedParts)
	{
		if (!Reference.Property->GetObjectPropertyValue_InContainer(Object, Reference.Index))
		{
			Reference.Property->SetObjectPropertyValue_InContainer(Object, Reference.Part, Reference.Index);
		}
	}
	USaveCreatorComponent::CallAfterLoad(Object);
}

UObject* FSaveGameArchive::CreateObjectOfClass(UClass* Class)
{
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
	using namespace SaveGameArchivePrivate;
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
	if (!SkipString(Ar, End, OutReason, TEXT("object class name")) || !SkipString(Ar, End, OutReason, TEXT("object class package")))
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
	Ar.Seek(Ar.Tell() + ObjectLength);
	return true;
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
