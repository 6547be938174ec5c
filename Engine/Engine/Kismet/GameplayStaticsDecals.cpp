/*
 * Both spawn calls go through one helper that creates, places and registers the decal, and differ
 * only in the placement callback they hand it. One sets a world transform, the other attaches the
 * decal to a component. A missing world or material gives null before anything is created.
 */
#include "Components/DecalComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"

namespace GameplayStaticsDecalsPrivate
{
// A registered decal owned by Owner (or, without one, by the world settings actor).
UDecalComponent* CreateDecalComponent(UMaterialInterface* DecalMaterial, FVector DecalSize, UWorld* World, AActor* Owner, float LifeSpan, const TFunctionRef<void(UDecalComponent&)>& Place)
{
	if (!World || !DecalMaterial)
	{
		return nullptr;
	}
	// The owner becomes the outer; without one it is the world settings actor, or the persistent
	// level if that is missing too.
	UObject* Outer = Owner ? static_cast<UObject*>(Owner) : static_cast<UObject*>(World->GetWorldSettings(false, false));
	if (!Outer)
	{
		Outer = World->PersistentLevel;
	}
	UDecalComponent* Decal = NewObject<UDecalComponent>(Outer);
	Decal->SetDecalMaterial(DecalMaterial);
	Decal->DecalSize = DecalSize;
	// Keeps a scaled parent from stretching DecalSize.
	Decal->SetUsingAbsoluteScale(true);
	// Placed before registration, so the decal is registered already at its final transform.
	Place(*Decal);
	Decal->RegisterComponentWithWorld(World);
	if (LifeSpan > 0.0f)
	{
		Decal->SetLifeSpan(LifeSpan);
	}
	return Decal;
}
}

UDecalComponent* UGameplayStatics::SpawnDecalAtLocation(const UObject* WorldContextObject, UMaterialInterface* DecalMaterial, FVector DecalSize, FVector Location, FRotator Rotation, float LifeSpan)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return GameplayStaticsDecalsPrivate::CreateDecalComponent(DecalMaterial, DecalSize, World, nullptr, LifeSpan, [&Location, &Rotation](UDecalComponent& Decal)
	{
		Decal.SetWorldLocationAndRotation(Location, Rotation);
	});
}

UDecalComponent* UGameplayStatics::SpawnDecalAttached(UMaterialInterface* DecalMaterial, FVector DecalSize, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location,
	FRotator Rotation, EAttachLocation::Type LocationType, float LifeSpan)
{
	if (!IsValid(AttachToComponent))
	{
		return nullptr;
	}
	// Capturing by reference is fine here: the callback runs before this call returns.
	return GameplayStaticsDecalsPrivate::CreateDecalComponent(DecalMaterial, DecalSize, AttachToComponent->GetWorld(), AttachToComponent->GetOwner(), LifeSpan,
		[&](UDecalComponent& Decal)
	{
		switch (LocationType)
		{
		case EAttachLocation::KeepWorldPosition:
			// Attached first, so the world transform set next is held as an offset from the attach
			// point.
			Decal.AttachToComponent(AttachToComponent, FAttachmentTransformRules::KeepWorldTransform, AttachPointName);
			Decal.SetWorldLocationAndRotation(Location, Rotation);
			break;
		case EAttachLocation::SnapToTarget:
		case EAttachLocation::SnapToTargetIncludingScale:
			// The parent's scale is left out for both snap modes, in keeping with the absolute
			// scale.
			Decal.AttachToComponent(AttachToComponent, FAttachmentTransformRules::SnapToTargetNotIncludingScale, AttachPointName);
			break;
		case EAttachLocation::KeepRelativeOffset:
		default:
			Decal.AttachToComponent(AttachToComponent, FAttachmentTransformRules::KeepRelativeTransform, AttachPointName);
			Decal.SetRelativeLocationAndRotation(Location, Rotation);
			break;
		}
	});
}
