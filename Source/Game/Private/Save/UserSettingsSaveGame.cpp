#include "Save/UserSettingsSaveGame.h"

#include "Async/Async.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "PlatformFeatures.h"
#include "Protection/DataProtection.h"
#include "SaveGameSystem.h"
#include "Save/SaveGameArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/StrongObjectPtr.h"

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogUserSettingsSave, Log, All);

namespace UserSettingsSaveGamePrivate
{
// The slot's bytes read under the slot's file name, so whatever the serialisers find wrong in
// them names the file.
class FSlotFileReader : public FMemoryReader
{
public:
	FSlotFileReader(const TArray<uint8>& InBytes, FString InFileName)
		: FMemoryReader(InBytes, true)
		, FileName(MoveTemp(InFileName))
	{
	}

	FString GetArchiveName() const override { return FileName; }

private:
	FString FileName;
};
}

// One background write of the settings slot. It owns its bytes and names, and a strong reference
// to the save game, so a garbage collection while it runs can take neither the object nor the
// lock the write gives back. Queued, it deletes itself once done.
class FUserSettingsWriteTask : public IQueuedWork
{
public:
	FUserSettingsWriteTask(UUserSettingsSaveGame* InOwner, FString InSlotName, int32 InUserIndex, TArray<uint8>&& InBytes)
		: Owner(InOwner)
		, SlotName(MoveTemp(InSlotName))
		, UserIndex(InUserIndex)
		, Bytes(MoveTemp(InBytes))
	{
	}

	void DoThreadedWork() override
	{
		ISaveGameSystem* SaveSystem = IPlatformFeaturesModule::Get().GetSaveGameSystem();
		if (!SaveSystem || !SaveSystem->SaveGame(false, *SlotName, UserIndex, Bytes))
		{
			UE_LOG(LogUserSettingsSave, Warning, TEXT("Writing the user settings to slot \"%s\" failed"), *SlotName);
		}

		UUserSettingsSaveGame* SaveGame = Owner.Get();
		FUserSettingsWriteTask* Self = this;
		SaveGame->PendingWrite.compare_exchange_strong(Self, nullptr);
		SaveGame->SettingsLock.Trigger();

		// The reference travels with the event, so the object lives until its listeners have heard.
		AsyncTask(ENamedThreads::GameThread, [Keep = MoveTemp(Owner)]() { Keep->OnUserSettingsSaveFinished.Broadcast(); });
		delete this;
	}

	// A pool shutting down still writes the settings: they are the player's.
	void Abandon() override { DoThreadedWork(); }

private:
	TStrongObjectPtr<UUserSettingsSaveGame> Owner;
	FString SlotName;
	int32 UserIndex = 0;
	TArray<uint8> Bytes;
};

UUserSettingsSaveGame::UUserSettingsSaveGame()
{
	// One permit: the lock starts free.
	SettingsLock.Trigger();
}

UMyGameUserSettings* UUserSettingsSaveGame::GetUserSettings() const
{
	if (UMyGameUserSettings* Outer = Cast<UMyGameUserSettings>(GetOuter()))
	{
		return Outer;
	}
	return UMyGameUserSettings::GetMyGameUserSettings();
}

bool UUserSettingsSaveGame::LoadUserSettings(int32 UserIndex)
{
	SettingsLock.Wait();
	ISaveGameSystem* SaveSystem = IPlatformFeaturesModule::Get().GetSaveGameSystem();
	TArray<uint8> Bytes;
	if (!SaveSystem || !SaveSystem->LoadGame(false, *SlotName, UserIndex, Bytes))
	{
		SettingsLock.Trigger();
		return false;
	}

	if (UMyGameUserSettings* Settings = GetUserSettings())
	{
		const FString FileName = SlotName + TEXT(".sav");
		UserSettingsSaveGamePrivate::FSlotFileReader Reader(Bytes, FileName);
		FSaveGameArchive Archive(Reader, Settings);
		Settings->Serialize(Archive);
		if (!Archive.IsError() && !Archive.AtEnd())
		{
			ReadProtectedToken(Archive, Settings->ZelvanToken);
		}
		if (Archive.IsError())
		{
			UE_LOG(LogUserSettingsSave, Warning, TEXT("The user settings file \"%s\" is damaged; only the values read before the damage are taken"), *FileName);
		}
		// The slot is outside input like the settings file: its values are brought into range
		// before anything applies them.
		Settings->ValidateSettings();
	}
	SettingsLock.Trigger();
	return true;
}

void UUserSettingsSaveGame::SaveUserSettings(int32 UserIndex)
{
	if (!IPlatformFeaturesModule::Get().GetSaveGameSystem())
	{
		return;
	}
	SettingsLock.Wait();

	TArray<uint8> Bytes;
	if (UMyGameUserSettings* Settings = GetUserSettings())
	{
		FMemoryWriter Writer(Bytes, true);
		FSaveGameArchive Archive(Writer, Settings);
		Settings->Serialize(Archive);
		WriteProtectedToken(Archive, Settings->ZelvanToken);
	}

	FUserSettingsWriteTask* Task = new FUserSettingsWriteTask(this, SlotName, UserIndex, MoveTemp(Bytes));
	PendingWrite.store(Task);
	if (GThreadPool)
	{
		GThreadPool->AddQueuedWork(Task);
	}
	else
	{
		Task->DoThreadedWork();
	}
}

void UUserSettingsSaveGame::WriteProtectedToken(FArchive& Ar, const FString& Token)
{
	TArray<uint8> Sealed;
	if (!Token.IsEmpty())
	{
		const char* Utf8 = TCHAR_TO_UTF8(*Token);
		const TArray<uint8> Plain(reinterpret_cast<const uint8*>(Utf8), int32(std::strlen(Utf8)));
		if (TOptional<TArray<uint8>> Protected = IDataProtection::Get().Protect(Plain))
		{
			Sealed = MoveTemp(Protected.GetValue());
		}
		else
		{
			// Better lost than kept in the clear; the player signs in again.
			UE_LOG(LogUserSettingsSave, Warning, TEXT("The session token could not be protected and is not stored"));
		}
	}
	Ar << Sealed;
}

FString UUserSettingsSaveGame::TokenFromUtf8(const TArray<uint8>& Utf8)
{
	return Utf8.IsEmpty() ? FString() : FString(Utf8.Num(), UTF8_TO_TCHAR(reinterpret_cast<const char*>(Utf8.GetData())));
}

void UUserSettingsSaveGame::ReadProtectedToken(FArchive& Ar, FString& InOutToken)
{
	TArray<uint8> Sealed;
	Ar << Sealed;
	if (Ar.IsError())
	{
		return;
	}
	if (Sealed.IsEmpty())
	{
		InOutToken.Empty();
		return;
	}
	IDataProtection& Protection = IDataProtection::Get();
	if (!Protection.IsProtectedForm(Sealed))
	{
		// An older version kept the token's bytes in the clear. The player stays signed in; the
		// next save seals it, so the clear copy lasts only until then.
		InOutToken = TokenFromUtf8(Sealed);
		UE_LOG(LogUserSettingsSave, Log, TEXT("The stored session token is not protected; it is protected at the next save"));
		return;
	}
	if (const TOptional<TArray<uint8>> Plain = Protection.Unprotect(Sealed))
	{
		InOutToken = TokenFromUtf8(Plain.GetValue());
	}
	else
	{
		UE_LOG(LogUserSettingsSave, Warning, TEXT("The stored session token could not be unprotected and is dropped"));
	}
}
