/*
 * Ties an asynchronous action's lifetime to a game instance's referenced objects, with a weak
 * pointer recording the current holder so that a later move or release reaches the right one.
 */
#include "Kismet/BlueprintAsyncActionBase.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

UBlueprintAsyncActionBase::UBlueprintAsyncActionBase() = default;

void UBlueprintAsyncActionBase::Activate()
{
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = nullptr;
	if (GEngine)
	{
		World = GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	}
	else if (WorldContextObject)
	{
		World = WorldContextObject->GetWorld();
	}
	if (World && World->GetGameInstance())
	{
		RegisterWithGameInstance(World->GetGameInstance());
	}
}

void UBlueprintAsyncActionBase::RegisterWithGameInstance(UGameInstance* GameInstance)
{
	if (!GameInstance)
	{
		return;
	}
	UGameInstance* OldGameInstance = RegisteredWithGameInstance.Get();
	if (OldGameInstance == GameInstance)
	{
		// Registering again with the same instance adds no second reference.
		return;
	}
	if (OldGameInstance)
	{
		// The old holder must let go here, because the pointer that remembers it is overwritten
		// below.
		OldGameInstance->UnregisterReferencedObject(this);
	}
	GameInstance->RegisterReferencedObject(this);
	RegisteredWithGameInstance = GameInstance;
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
	if (UGameInstance* GameInstance = RegisteredWithGameInstance.Get())
	{
		GameInstance->UnregisterReferencedObject(this);
	}
	// Clearing the pointer makes a repeated call do nothing.
	RegisteredWithGameInstance.Reset();
}
