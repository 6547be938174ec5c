/*
 * Turns a spawn request into a placed, registered component, or null when the request is refused.
 * The refusals come first; then a component is taken from the world's pool or made and given its
 * template. Recycling settings, placement, registration and activation follow in that order for
 * both kinds, so a reused component takes on the new request's position and settings.
 */
#include "Particles/FXSystemSpawn.h"

#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Particles/FXSystemAsset.h"
#include "Particles/FXSystemComponent.h"

namespace FXSystemSpawnPrivate
{
void Place(UFXSystemComponent& Component, const FFXSystemSpawnRequest& Request)
{
	// Where the component goes: a world transform, or relative to the attach point as the location type says.
	USceneComponent* Parent = Request.AttachToComponent;
	if (!IsValid(Parent))
	{
		Component.SetWorldTransform(Request.Transform);
		return;
	}
	switch (Request.LocationType)
	{
	case EAttachLocation::KeepWorldPosition:
		Component.AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform, Request.AttachPointName);
		// The attach rule keeps the component's current world transform, which for a reused one is
		// from its last use, so the requested one is set afterwards.
		Component.SetWorldTransform(Request.Transform);
		break;
	case EAttachLocation::SnapToTarget:
	case EAttachLocation::SnapToTargetIncludingScale:
		Component.AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, Request.AttachPointName);
		// Both snap types drop the requested location and rotation and keep only its scale,
		// relative to the attach point.
		Component.SetRelativeTransform(FTransform(FQuat::Identity, FVector::ZeroVector, Request.Transform.GetScale3D()));
		break;
	case EAttachLocation::KeepRelativeOffset:
	default:
		Component.AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, Request.AttachPointName);
		Component.SetRelativeTransform(Request.Transform);
		break;
	}
}
}

UFXSystemComponent* FXSystemSpawn::Spawn(UWorld* World, UClass* ComponentClass, const FFXSystemSpawnRequest& Request, TFunctionRef<void(UFXSystemComponent*)> SetTemplate)
{
	if (!World || !Request.Template || !ComponentClass)
	{
		return nullptr;
	}
	if (Request.Template->bSpawnFails || (Request.bPreCullCheck && Request.Template->bCulledByPreCullCheck))
	{
		return nullptr;
	}
	const bool bPooled = Request.PoolingMethod == EPSCPoolMethod::AutoRelease || Request.PoolingMethod == EPSCPoolMethod::ManualRelease;
	// Null for the other pooling methods; the steps below test Pool, not the requested method, to
	// tell whether the component is pooled.
	FWorldPSCPool* Pool = bPooled ? FWorldPSCPool::Get(World) : nullptr;

	UFXSystemComponent* Component = Pool ? Cast<UFXSystemComponent>(Pool->Acquire(Request.Template)) : nullptr;
	if (Component)
	{
		Component->ClearParameters();
	}
	else
	{
		// Attached, unpooled systems belong to the parent's actor and end with it; the others to
		// the world settings actor, so they end with the world.
		AActor* ParentOwner = (!Pool && IsValid(Request.AttachToComponent)) ? Request.AttachToComponent->GetOwner() : nullptr;
		UObject* Outer = ParentOwner ? static_cast<UObject*>(ParentOwner) : static_cast<UObject*>(World->GetWorldSettings(false, false));
		if (!Outer)
		{
			Outer = World->PersistentLevel;
		}
		Component = NewObject<UFXSystemComponent>(Outer, ComponentClass);
		if (!Component)
		{
			return nullptr;
		}
		// Activated once placed, below.
		Component->bAutoActivate = false;
		SetTemplate(Component);
		if (Pool)
		{
			Pool->AddInUse(Component, Request.Template);
		}
	}
	// Pooled components are never destroyed by their run's end.
	Component->bAutoDestroy = Pool ? false : Request.bAutoDestroy;
	Component->SetPoolingMethodForSpawn(Pool ? Request.PoolingMethod : EPSCPoolMethod::None);

	FXSystemSpawnPrivate::Place(*Component, Request);
	AActor* ParentOwner = Component->GetAttachParent() ? Component->GetAttachParent()->GetOwner() : nullptr;
	if (Pool && ParentOwner && ParentOwner != Component->GetOwner())
	{
		// The parent's actor does not own the pooled component, so its end is heard through this
		// delegate. The unique add keeps a reused component from being bound twice to the same
		// actor.
		ParentOwner->OnDestroyed.AddUniqueDynamic(Component, &UFXSystemComponent::OnAttachParentOwnerDestroyed);
	}
	if (!Component->IsRegistered())
	{
		Component->RegisterComponentWithWorld(World);
	}
	Component->SetVisibility(true);
	if (Request.bAutoActivate)
	{
		Component->ActivateSystem(true);
	}
	return Component;
}
