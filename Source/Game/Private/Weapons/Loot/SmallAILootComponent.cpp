/*
 * Replaces the dead owner with a pickup and later destroys the owner. GenerateLoot hides it,
 * spawns the pickup and listens for its taken event; OnLootItemTaken then starts the timer that
 * ends in DestroyOwner. The owner has to outlive the pickup's stay, since this component receives
 * the event.
 */
#include "Weapons/Loot/SmallAILootComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"

USmallAILootComponent::USmallAILootComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void USmallAILootComponent::GenerateLoot(const FTransform& Transform, UPrimitiveComponent* Mesh, bool bUseTransform)
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	Owner->SetActorHiddenInGame(true);
	if (Mesh)
	{
		Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}

	ALootItemActor* Pickup = nullptr;
	UWorld* World = GetWorld();
	if (World && LootItemActorClass && LootItemClass)
	{
		const FTransform SpawnTransform(Owner->GetActorRotation(), Owner->GetActorLocation() + LootTranslation, LootScale);
		Pickup = Cast<ALootItemActor>(World->SpawnActor(LootItemActorClass, &SpawnTransform));
	}
	if (!Pickup)
	{
		// With no pickup there is no event to wait for, so the clean-up starts now; otherwise the
		// hidden owner would stay in the level.
		OnLootItemTaken(nullptr);
		return;
	}
	if (bUseTransform)
	{
		// Owner at (100, 0, 0), LootTranslation (0, 0, 20) and a translation of (0, 0, -90) put
		// the pickup at (100, 0, -70).
		Pickup->SetActorLocation(Owner->GetActorLocation() + LootTranslation + Transform.GetTranslation());
		Pickup->AddActorWorldRotation(FRotator(0.f, Transform.Rotator().Yaw, 0.f));
	}
	Pickup->ItemClass = LootItemClass;
	Pickup->UpdateAppearance();
	Pickup->OnLootItemTakenDelegate.AddDynamic(this, &USmallAILootComponent::OnLootItemTaken);
}

void USmallAILootComponent::OnLootItemTaken(ALootItemActor* Item)
{
	if (!GetOwner())
	{
		return;
	}
	if (Item)
	{
		Item->OnLootItemTakenDelegate.RemoveDynamic(this, &USmallAILootComponent::OnLootItemTaken);
	}
	if (UWorld* World = GetWorld())
	{
		// CleanUpTime must be above zero: SetTimer with a zero or negative rate schedules nothing.
		World->GetTimerManager().SetTimer(CleanUpTimerHandle, this, &USmallAILootComponent::DestroyOwner, CleanUpTime, false);
	}
}

void USmallAILootComponent::DestroyOwner()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(CleanUpTimerHandle);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->Destroy();
	}
}
