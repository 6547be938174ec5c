// UGameplayStatics' save-game functions. A save-game blob is a small header (magic, format
// versions, the class path of the save-game object) followed by the object's SaveGame
// properties in tagged form; slots hold such blobs through the platform save-game system.

#include "Kismet/GameplayStatics.h"

#include "GameFramework/SaveGame.h"
#include "PlatformFeatures.h"
#include "SaveGameSystem.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace GameplayStaticsSaveGamePrivate
{
// "GVAS" read as a little-endian number.
constexpr uint32 SaveGameFileTypeTag = 0x53415647;
// Raised when the header layout changes; older blobs are still read.
constexpr int32 SaveGameFileVersion = 1;
// Raised when the property encoding changes in a way older readers cannot step over.
constexpr int32 SavePropertyFormatVersion = 1;

struct FSaveGameHeader
{
	uint32 FileTypeTag = SaveGameFileTypeTag;
	int32 FileVersion = SaveGameFileVersion;
	int32 PropertyFormatVersion = SavePropertyFormatVersion;
	FString SaveGameClassPath;

	void Serialize(FArchive& Ar)
	{
		Ar << FileTypeTag;
		if (Ar.IsLoading() && FileTypeTag != SaveGameFileTypeTag)
		{
			Ar.SetError();
			return;
		}
		Ar << FileVersion;
		Ar << PropertyFormatVersion;
		Ar << SaveGameClassPath;
	}
};

ISaveGameSystem* GetSaveGameSystem()
{
	return IPlatformFeaturesModule::Get().GetSaveGameSystem();
}
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	UClass* Class = SaveGameClass.Get();
	if (!Class)
	{
		UE_LOG(LogSaveGame, Warning, TEXT("CreateSaveGameObject: no save-game class given"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSaveGame, Warning, TEXT("CreateSaveGameObject: %s is abstract"), *Class->GetName());
		return nullptr;
	}
	return NewObject<USaveGame>(GetTransientPackage(), Class);
}

bool UGameplayStatics::SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData)
{
	using namespace GameplayStaticsSaveGamePrivate;
	if (!SaveGameObject)
	{
		return false;
	}
	OutSaveData.Reset();
	FMemoryWriter MemoryWriter(OutSaveData, true);

	FSaveGameHeader Header;
	Header.SaveGameClassPath = SaveGameObject->GetClass()->GetPathName();
	Header.Serialize(MemoryWriter);

	FObjectAndNameAsStringProxyArchive Ar(MemoryWriter, false);
	Ar.SetIsSaveGame(true);
	SaveGameObject->Serialize(Ar);
	return !MemoryWriter.IsError() && !Ar.IsError();
}

bool UGameplayStatics::SaveDataToSlot(const TArray<uint8>& InSaveData, const FString& SlotName, const int32 UserIndex)
{
	ISaveGameSystem* SaveSystem = GameplayStaticsSaveGamePrivate::GetSaveGameSystem();
	// The save system refuses bad slot names itself, with a log line.
	if (!SaveSystem || InSaveData.Num() == 0)
	{
		return false;
	}
	return SaveSystem->SaveGame(false, *SlotName, UserIndex, InSaveData);
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	return SaveGameToMemory(SaveGameObject, Data) && SaveDataToSlot(Data, SlotName, UserIndex);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
	ISaveGameSystem* SaveSystem = GameplayStaticsSaveGamePrivate::GetSaveGameSystem();
	return SaveSystem && SaveSystem->DoesSaveGameExist(*SlotName, UserIndex);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32 UserIndex)
{
	ISaveGameSystem* SaveSystem = GameplayStaticsSaveGamePrivate::GetSaveGameSystem();
	return SaveSystem && SaveSystem->DeleteGame(false, *SlotName, UserIndex);
}

// Validates the blob before anything is built from it: a bad header, an unknown class or a
// broken property stream gives null with a log line.
USaveGame* UGameplayStatics::LoadGameFromMemory(const TArray<uint8>& InSaveData)
{
	using namespace GameplayStaticsSaveGamePrivate;
	if (InSaveData.Num() == 0)
	{
		return nullptr;
	}
	FMemoryReader MemoryReader(InSaveData, true);

	FSaveGameHeader Header;
	Header.Serialize(MemoryReader);
	if (MemoryReader.IsError())
	{
		UE_LOG(LogSaveGame, Warning, TEXT("LoadGameFromMemory: the data is not a save game"));
		return nullptr;
	}
	if (Header.FileVersion < 1 || Header.FileVersion > SaveGameFileVersion || Header.PropertyFormatVersion < 1 || Header.PropertyFormatVersion > SavePropertyFormatVersion)
	{
		UE_LOG(LogSaveGame, Warning, TEXT("LoadGameFromMemory: unsupported save-game version %d.%d"), Header.FileVersion, Header.PropertyFormatVersion);
		return nullptr;
	}

	UClass* SaveGameClass = StaticLoadClass(USaveGame::StaticClass(), nullptr, *Header.SaveGameClassPath, nullptr, LOAD_Quiet | LOAD_NoWarn);
	if (!SaveGameClass)
	{
		UE_LOG(LogSaveGame, Warning, TEXT("LoadGameFromMemory: '%s' is not a save-game class"), *Header.SaveGameClassPath);
		return nullptr;
	}
	USaveGame* SaveGameObject = CreateSaveGameObject(SaveGameClass);
	if (!SaveGameObject)
	{
		return nullptr;
	}

	FObjectAndNameAsStringProxyArchive Ar(MemoryReader, true);
	Ar.SetIsSaveGame(true);
	SaveGameObject->Serialize(Ar);
	if (Ar.IsError() || MemoryReader.IsError())
	{
		UE_LOG(LogSaveGame, Warning, TEXT("LoadGameFromMemory: the %s data is damaged"), *SaveGameClass->GetName());
		SaveGameObject->MarkAsGarbage();
		return nullptr;
	}
	return SaveGameObject;
}

bool UGameplayStatics::LoadDataFromSlot(TArray<uint8>& OutSaveData, const FString& SlotName, const int32 UserIndex)
{
	ISaveGameSystem* SaveSystem = GameplayStaticsSaveGamePrivate::GetSaveGameSystem();
	return SaveSystem && SaveSystem->LoadGame(false, *SlotName, UserIndex, OutSaveData);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
	TArray<uint8> Data;
	if (!LoadDataFromSlot(Data, SlotName, UserIndex))
	{
		return nullptr;
	}
	return LoadGameFromMemory(Data);
}
