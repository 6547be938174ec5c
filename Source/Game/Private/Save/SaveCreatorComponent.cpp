#include "Save/SaveCreatorComponent.h"

#include "Core/MyGameStateBase.h"
#include "Engine/LevelScriptActor.h"
#include "Misc/CString.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/UObjectIterator.h"

#include <atomic>

namespace SaveCreatorComponentPrivate
{
// Polled by the save manager's tick while a worker may raise it.
std::atomic<bool>& SerialisationFinished()
{
	static std::atomic<bool> bFinished{false};
	return bFinished;
}

// Drops the trailing instance number of a spawned object's name: digits are removed from the end
// up to the last underscore, so the id is the same in every run.
void StripTrailingDigits(FString& Id)
{
	int32 Index = Id.Len() - 1;
	while (Index >= 0 && Id[Index] != TEXT('_'))
	{
		if (FChar::IsDigit(Id[Index]))
		{
			Id.RemoveAt(Index);
		}
		--Index;
	}
}
}

USaveCreatorComponent::USaveCreatorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USaveCreatorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerGameState = Cast<AMyGameStateBase>(GetOuter());
}

const FString& USaveCreatorComponent::GetDynamicIdSuffix()
{
	static const FString Suffix(TEXT("_Dynamic"));
	return Suffix;
}

bool USaveCreatorComponent::IsSerialisationFinished()
{
	return SaveCreatorComponentPrivate::SerialisationFinished().load();
}

void USaveCreatorComponent::SetSerialisationFinished(bool bFinished)
{
	SaveCreatorComponentPrivate::SerialisationFinished().store(bFinished);
}

void USaveCreatorComponent::RegisterAllSaveableObjects()
{
	RegisteredObjects.Empty();
	TArray<UObject*> Objects;
	for (FObjectIterator It; It; ++It)
	{
		Objects.Add(*It);
	}
	for (UObject* Object : Objects)
	{
		RegisterSaveableObject(Object, nullptr, 0);
	}
}

void USaveCreatorComponent::RegisterSaveableObject(UObject* Object, UObject* Spawner, int32 Index)
{
	if (!Object || Object->IsGarbage() || Object->HasAnyFlags(RF_ClassDefaultObject)
		|| !Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
	{
		return;
	}
	if (const UActorComponent* Component = Cast<UActorComponent>(Object))
	{
		const AActor* Owner = Component->GetOwner();
		if (!Owner || Owner->HasAnyFlags(RF_ClassDefaultObject))
		{
			return;
		}
	}

	FString Id = Object->GetPathName();
	if (IsValid(Spawner))
	{
		FString SpawnerId = Spawner->GetPathName();
		GetSaveId(Spawner, SpawnerId);
		Id = SpawnerId + TEXT("_") + FString::FromInt(Index) + TEXT("_") + Object->GetName();
		SaveCreatorComponentPrivate::StripTrailingDigits(Id);
		Id += GetDynamicIdSuffix();
	}
	else
	{
		GetSaveId(Object, Id);
	}

	if (Object != OwnerGameState)
	{
		RegisteredObjects.Add(Id, Object);
	}
}

void USaveCreatorComponent::GetSaveId(UObject* Object, FString& InOutId) const
{
	if (!Object)
	{
		return;
	}
	if (const ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		if (Saveable->UsesCustomSaveId())
		{
			InOutId = Saveable->GetSaveId();
		}
	}
	// Level script actors carry an instance number that changes between runs.
	if (Object->IsA<ALevelScriptActor>())
	{
		int32 LastUnderscore = INDEX_NONE;
		InOutId = InOutId.FindLastChar(TEXT('_'), LastUnderscore) ? InOutId.Left(LastUnderscore + 1) : FString();
	}
}

void USaveCreatorComponent::RemoveDynamicRegistrations()
{
	for (auto It = RegisteredObjects.CreateIterator(); It; ++It)
	{
		if (It->Key.EndsWith(GetDynamicIdSuffix()))
		{
			It.RemoveCurrent();
		}
	}
}

UObject* USaveCreatorComponent::FindRegisteredObject(const FString& Id) const
{
	const TWeakObjectPtr<UObject>* Found = RegisteredObjects.Find(Id);
	return Found ? Found->Get() : nullptr;
}

void USaveCreatorComponent::CallBeforeLoad(UObject* Object)
{
	if (ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		Saveable->OnBeforeLoad();
	}
}

void USaveCreatorComponent::CallAfterLoad(UObject* Object)
{
	if (!IsValid(Object))
	{
		return;
	}
	if (ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		Saveable->OnAfterLoad();
	}
	if (Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
	{
		ISaveLoadObjectInterface::Execute_OnLoaded(Object);
	}
}

void USaveCreatorComponent::CreateSave(TArray<uint8>& OutBytes, const TSharedPtr<TArray<uint8>>& PreviousSave, FQueuedThreadPool* Pool, bool bAsync, bool bNewGamePlusInitial)
{
	(void)PreviousSave;
	(void)Pool;
	(void)bNewGamePlusInitial;
	OutBytes.Reset();
	if (bAsync)
	{
		SetSerialisationFinished(true);
	}
}

bool USaveCreatorComponent::LoadSaveData(const TArray<uint8>& Bytes)
{
	FString Reason;
	return ValidateSaveData(Bytes, Reason);
}

bool USaveCreatorComponent::ValidateSaveData(const TArray<uint8>& Bytes, FString& OutReason)
{
	(void)Bytes;
	OutReason.Empty();
	return true;
}

bool USaveCreatorComponent::IsMergeRunning()
{
	return false;
}

bool USaveCreatorComponent::HasSerialisationFailed()
{
	return false;
}
