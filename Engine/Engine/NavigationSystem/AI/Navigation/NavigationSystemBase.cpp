#include "AI/Navigation/NavigationSystemBase.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UNavigationSystemBase* FNavigationSystem::GetCurrent(UWorld* World)
{
	return World ? World->GetNavigationSystem() : nullptr;
}

void FNavigationSystem::OnComponentRegistered(UActorComponent& Comp)
{
	if (UNavigationSystemBase* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->OnComponentRegistered(Comp);
	}
}

void FNavigationSystem::OnComponentUnregistered(UActorComponent& Comp)
{
	if (UNavigationSystemBase* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->OnComponentUnregistered(Comp);
	}
}

void FNavigationSystem::UpdateComponentData(UActorComponent& Comp)
{
	if (UNavigationSystemBase* NavSys = GetCurrent(Comp.GetWorld()))
	{
		NavSys->UpdateComponentData(Comp);
	}
}

void FNavigationSystem::UpdateActorData(AActor& Actor)
{
	if (UNavigationSystemBase* NavSys = GetCurrent(Actor.GetWorld()))
	{
		NavSys->UpdateActorData(Actor);
	}
}

void FNavigationSystem::UpdateActorAndComponentData(AActor& Actor, bool bUpdateAttachedActors)
{
	UNavigationSystemBase* NavSys = GetCurrent(Actor.GetWorld());
	if (!NavSys)
	{
		return;
	}
	NavSys->UpdateActorData(Actor);
	TArray<UActorComponent*> Components;
	Actor.GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && Component->CanEverAffectNavigation())
		{
			NavSys->UpdateComponentData(*Component);
		}
	}
	if (bUpdateAttachedActors)
	{
		TArray<AActor*> Attached;
		Actor.GetAttachedActors(Attached);
		for (AActor* Child : Attached)
		{
			if (IsValid(Child) && Child != &Actor)
			{
				UpdateActorAndComponentData(*Child, true);
			}
		}
	}
}

void FNavigationSystem::OnNavigationBoundsChanged(UWorld* World)
{
	if (UNavigationSystemBase* NavSys = GetCurrent(World))
	{
		NavSys->OnNavigationBoundsChanged();
	}
}
