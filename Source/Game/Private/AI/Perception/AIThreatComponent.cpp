/*
 * Puts a threat on the manager's list when play begins and takes it off when play ends, the timer
 * fires or OnThreatRemoval is called. bRegistered pairs the two halves: registration turns the
 * shape into an obstacle and then announces the threat, removal hands the obstacle flag back and
 * withdraws it, and a repeated removal finds nothing left to do.
 */
#include "AI/Perception/AIThreatComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AIThreatsManager.h"
#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/ShapeComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "TimerManager.h"

UAIThreatComponent::UAIThreatComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UAIThreatComponent::IsLocationInThreat(const FVector& Location) const
{
	// Squares are compared to spare a root: with a radius of 50, a point 49 away is inside (2500 >
	// 2401) and one exactly 50 away is not.
	return ThreatRadius * ThreatRadius > FVector::DistSquared(Location, GetThreatLocation());
}

FVector UAIThreatComponent::GetThreatLocation() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetActorLocation() : FVector::ZeroVector;
}

void UAIThreatComponent::RefreshShapeNavigation(UShapeComponent& ShapeComponent) const
{
	FNavigationSystem::UpdateComponentData(ShapeComponent);
}

void UAIThreatComponent::BeginPlay()
{
	Super::BeginPlay();
	Shape = bModifyNavmeshCost ? GetComponentByNameOrClass<UShapeComponent>(GetOwner(), ShapeColliderName) : nullptr;
	ThreatsManager = UPawnFunctionLibrary::GetAIThreatsManager(GetWorld());
	UAIThreatsManager* Manager = ThreatsManager.Get();
	if (!bRegistered && Manager)
	{
		bRegistered = true;
		if (UShapeComponent* ShapeComponent = Shape.Get(); ShapeComponent && bModifyNavmeshCost)
		{
			// Saved before it is overwritten, because OnThreatRemoval puts this value back.
			bShapeWasDynamicObstacle = ShapeComponent->bDynamicObstacle;
			ShapeComponent->AreaClass = NavmeshModificationClass;
			ShapeComponent->bDynamicObstacle = true;
			// The flags must be set first: the refresh makes navigation read the shape as it is
			// now.
			RefreshShapeNavigation(*ShapeComponent);
		}
		Manager->AddThreat(this);
	}
	if (bAutomaticallyRemoveThreatAfterTime)
	{
		if (UWorld* World = GetWorld())
		{
			// One shot; the engine sets no timer for a delay of 0 or less.
			World->GetTimerManager().SetTimer(RemoveThreatTimer, this, &UAIThreatComponent::OnRemoveThreatTimer, RemoveThreatTimeDelay, false);
		}
	}
}

void UAIThreatComponent::OnRemoveThreatTimer()
{
	if (bDestroyThreatOwner)
	{
		// Its EndPlay removes the threat.
		if (AActor* Owner = GetOwner())
		{
			Owner->Destroy();
		}
		return;
	}
	OnThreatRemoval();
}

void UAIThreatComponent::OnThreatRemoval()
{
	UAIThreatsManager* Manager = ThreatsManager.Get();
	if (!bRegistered || !Manager)
	{
		return;
	}
	if (UShapeComponent* ShapeComponent = Shape.Get(); ShapeComponent && bModifyNavmeshCost)
	{
		ShapeComponent->bDynamicObstacle = bShapeWasDynamicObstacle;
		RefreshShapeNavigation(*ShapeComponent);
	}
	// IsRegistered still answers true to handlers of this broadcast.
	Manager->RemoveThreat(this);
	bRegistered = false;
}

void UAIThreatComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	OnThreatRemoval();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(RemoveThreatTimer);
	}
	Super::EndPlay(EndPlayReason);
}
