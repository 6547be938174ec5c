/*
 * Works out where the cable's end sits. The two setters record a target, GetAttachedActor and
 * GetAttachedComponent resolve it afresh at each call, and GetCableEndLocation places EndLocation
 * relative to the result.
 */
#include "CableComponent.h"

#include "GameFramework/Actor.h"

UCableComponent::UCableComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCableComponent::SetAttachEndToComponent(USceneComponent* Component, FName SocketName)
{
	AttachEndToComponent = Component;
	AttachEndToActor = Component ? Component->GetOwner() : nullptr;
	AttachEndToComponentName = Component ? Component->GetFName() : NAME_None;
	AttachEndToSocketName = SocketName;
	// Null withdraws the choice: with the actor and name cleared as well, an attached end falls
	// back to the owner's root component.
	bEndTargetSet = Component != nullptr;
}

void UCableComponent::SetAttachEndTo(AActor* Actor, FName ComponentName, FName SocketName)
{
	// A component left from an earlier call would win over Actor in both lookups.
	AttachEndToComponent = nullptr;
	AttachEndToActor = Actor;
	AttachEndToComponentName = ComponentName;
	AttachEndToSocketName = SocketName;
	bEndTargetSet = Actor != nullptr;
}

AActor* UCableComponent::GetAttachedActor() const
{
	if (!bAttachEnd)
	{
		return nullptr;
	}
	if (IsValid(AttachEndToComponent))
	{
		return AttachEndToComponent->GetOwner();
	}
	// A target that was set and is gone leaves the end loose rather than on the owner.
	if (!bEndTargetSet && !AttachEndToActor)
	{
		return GetOwner();
	}
	return IsValid(AttachEndToActor) ? AttachEndToActor : nullptr;
}

USceneComponent* UCableComponent::GetAttachedComponent() const
{
	if (!bAttachEnd)
	{
		return nullptr;
	}
	if (AttachEndToComponent)
	{
		// Set directly and since destroyed: the end is loose, not moved to another component.
		return IsValid(AttachEndToComponent) ? AttachEndToComponent : nullptr;
	}
	const AActor* Actor = GetAttachedActor();
	if (!Actor)
	{
		return nullptr;
	}
	if (AttachEndToComponentName.IsNone())
	{
		return Actor->GetRootComponent();
	}
	for (UActorComponent* Component : Actor->GetComponents())
	{
		if (Component && Component->GetFName() == AttachEndToComponentName)
		{
			// The first component of that name settles the search; one that is not a scene
			// component gives null.
			return Cast<USceneComponent>(Component);
		}
	}
	return nullptr;
}

FVector UCableComponent::GetCableEndLocation() const
{
	if (const USceneComponent* Target = GetAttachedComponent())
	{
		// With an unrotated, unscaled socket at (0, 0, 50), an EndLocation of (100, 0, 0) gives
		// (100, 0, 50).
		return Target->GetSocketTransform(AttachEndToSocketName).TransformPosition(EndLocation);
	}
	return GetComponentTransform().TransformPosition(EndLocation);
}
