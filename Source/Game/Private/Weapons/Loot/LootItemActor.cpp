#include "Weapons/Loot/LootItemActor.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/OptimizationSettings.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemsManager.h"

ALootItemActor::ALootItemActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LootMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("LootMesh"));
	RootComponent = LootMesh;
}

void ALootItemActor::SetItemClass(TSubclassOf<ALootItem> NewItemClass)
{
	ItemClass = NewItemClass;
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (ULootItemsManager* Manager = GameState ? GameState->LootItemsManager.Get() : nullptr)
	{
		Manager->RegisterLootItemActor(this);
	}
}

void ALootItemActor::UpdateAppearance_Implementation()
{
}

void ALootItemActor::ItemDrop(bool bApplyImpulseOnDrop, float ImpulseStrength)
{
	if (!LootMesh)
	{
		return;
	}
	LootMesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	LootMesh->SetSimulatePhysics(true);
	if (bApplyImpulseOnDrop)
	{
		const APawn* Player = UGameplayStatics::GetPlayerPawn(this, 0);
		const USceneComponent* PlayerRoot = Player ? Player->GetRootComponent() : nullptr;
		const FVector Forward = PlayerRoot ? PlayerRoot->GetForwardVector() : FVector::ForwardVector;
		LootMesh->AddImpulse(ImpulseStrength * FVector(Forward.X, Forward.Y, Forward.Z + 0.5), NAME_None, true);
	}
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (UOptimizationSettings* Optimization = GameState ? GameState->OptimizationSettings.Get() : nullptr)
	{
		Optimization->RegisterPhysicsActor(LootMesh);
	}
}
