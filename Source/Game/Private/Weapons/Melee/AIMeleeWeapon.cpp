#include "Weapons/Melee/AIMeleeWeapon.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/HitResult.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"

AAIMeleeWeapon::AAIMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AAIMeleeWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	DamagingShape = GetComponentByNameOrClass<UPrimitiveComponent>(this, DamaginingShapeName);
	// The attack animation opens the shape for its damaging frames only.
	if (UPrimitiveComponent* Shape = DamagingShape.Get())
	{
		Shape->SetGenerateOverlapEvents(false);
	}
}

void AAIMeleeWeapon::ActivateDamaging()
{
	UPrimitiveComponent* Shape = DamagingShape.Get();
	if (!Shape)
	{
		return;
	}
	// Bound before the events start, so what the shape already touches as the window opens is hit.
	Shape->OnComponentBeginOverlap.AddUniqueDynamic(this, &AAIMeleeWeapon::DamagingShapeOverlap);
	Shape->SetGenerateOverlapEvents(true);
}

void AAIMeleeWeapon::DeactivateDamaging()
{
	if (UPrimitiveComponent* Shape = DamagingShape.Get())
	{
		Shape->SetGenerateOverlapEvents(false);
		Shape->OnComponentBeginOverlap.RemoveDynamic(this, &AAIMeleeWeapon::DamagingShapeOverlap);
	}
	HitActors.Empty();
}

void AAIMeleeWeapon::DamagingShapeOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& SweepResult)
{
	APawn* Holder = GetOwnerCharacter();
	if (!OtherActor || OtherActor == Holder || OtherActor == GetOwner() || HitActors.Contains(OtherActor))
	{
		return;
	}
	UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(OtherActor);
	if (!Health)
	{
		return;
	}
	const FVector HitLocation = SweepResult.bBlockingHit ? FVector(SweepResult.Location) : OtherActor->GetActorLocation();
	UPrimitiveComponent* HitComponent = OtherActor->FindComponentByClass<UMeshComponent>();
	if (!HitComponent)
	{
		HitComponent = OverlappedComponent;
	}
	UClass* TypeClass = DamageTypeClass.Get();
	const UDamageType* DamageType = TypeClass && TypeClass->IsChildOf(UDamageType::StaticClass()) ? GetDefault<UDamageType>(TypeClass) : nullptr;
	AController* Instigator = Holder ? Holder->GetInstigatorController() : nullptr;
	Health->TakePointDamage(OtherActor, HitDamage, Instigator, HitLocation, HitComponent, SweepResult.BoneName, FVector::ZeroVector, DamageType, GetOwner());
	HitActors.Add(OtherActor);
}
