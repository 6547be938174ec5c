#include "Enemies/LightOwnersUpdateRateManager.h"

#include "Core/MapScopedState.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

ULightOwnersUpdateRateManager* ULightOwnersUpdateRateManager::Get()
{
	// Rooted, so never collected while the pointer is kept; replaced only if someone killed it.
	static ULightOwnersUpdateRateManager* Instance = nullptr;
	if (!IsValid(Instance))
	{
		if (Instance)
		{
			Instance->RemoveFromRoot();
		}
		Instance = NewObject<ULightOwnersUpdateRateManager>(GetTransientPackage(), ULightOwnersUpdateRateManager::StaticClass(), TEXT("LightOwnersUpdateRateManager"));
		Instance->AddToRoot();
	}
	// Joins once; a replacement instance is reached through the same static.
	FMapScopedState::RegisterOnce(TEXT("LightOwners"), []
	{
		if (IsValid(Instance))
		{
			Instance->Reset();
		}
	});
	return Instance;
}

void ULightOwnersUpdateRateManager::RegisterMember(AActor* Member)
{
	if (IsValid(Member))
	{
		Members.AddUnique(TWeakObjectPtr<AActor>(Member));
	}
}

void ULightOwnersUpdateRateManager::UnRegisterMember(AActor* Member)
{
	Members.Remove(TWeakObjectPtr<AActor>(Member));
}

void ULightOwnersUpdateRateManager::Reset()
{
	Members.Empty();
}

void ULightOwnersUpdateRateManager::Tick()
{
	Members.RemoveAll([](const TWeakObjectPtr<AActor>& Member) { return !Member.IsValid(); });
}
