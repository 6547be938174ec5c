/*
 * Stands in for a frozen pawn until the first event that breaks it. The handlers for the pawn's
 * hit, damage, end play and deactivation, and the delayed ShatterOwner, lead to Shatter, which
 * does its work once and ignores later calls. SetRestCollection and SetFreezingEffect supply the
 * shape and the running effect and belong before that moment, since Shatter stops the effect and
 * forgets it.
 */
#include "Interaction/FrozenActor.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "FieldSystemActor.h"
#include "GeometryCollection.h"
#include "GeometryCollectionComponent.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "TimerManager.h"

AFrozenActor::AFrozenActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	FrozenActorRoot = CreateDefaultSubobject<USceneComponent>(TEXT("FrozenActorRoot"));
	SetRootComponent(FrozenActorRoot);
	FrozenMesh = CreateDefaultSubobject<UGeometryCollectionComponent>(TEXT("FrozenMesh"));
	FrozenMesh->SetupAttachment(FrozenActorRoot);
}

void AFrozenActor::PostInitProperties()
{
	Super::PostInitProperties();
	// Runs after the class defaults are copied in, so a Blueprint's own speed is used: 300 gives
	// 90000. A speed changed later does not reach the square.
	RequiredSpeedForShatteringSquared = RequiredSpeedForShattering * RequiredSpeedForShattering;
}

void AFrozenActor::RegisterAllComponents()
{
	// The field has to be in the list before the components register, because the collection reads
	// its initialisation fields when its physics state is created.
	if (FrozenMesh != nullptr)
	{
		AFieldSystemActor* Field = nullptr;
		UWorld* World = GetWorld();
		if (World != nullptr && FieldSystemActorClass != nullptr)
		{
			const FVector Location = GetActorLocation() + FrozenMesh->GetRelativeLocation();
			Field = World->SpawnActor<AFieldSystemActor>(FieldSystemActorClass.Get(), FTransform(GetActorRotation(), Location, FVector(1.0)));
		}
		FrozenMesh->InitializationFields.Add(Field);
	}
	SetActorHiddenInGame(true);
	Super::RegisterAllComponents();
}

void AFrozenActor::SetRestCollection(UGeometryCollection* Collection)
{
	if (Collection == nullptr || FrozenMesh == nullptr || FrozenMesh->GetRestCollection() == Collection)
	{
		return;
	}
	FrozenMesh->SetRestCollection(Collection, true);
	for (int32 Index = 0; Index < Collection->Materials.Num(); ++Index)
	{
		FrozenMesh->SetMaterial(Index, Collection->Materials[Index]);
	}
}

void AFrozenActor::SetFreezingEffect(UNiagaraComponent* Effect)
{
	FreezingEffect = Effect;
}

void AFrozenActor::ShatterOwnerNextTick()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &AFrozenActor::ShatterOwner);
	}
	// Set after scheduling but still in time, because ShatterOwner runs on the next tick at the
	// earliest.
	bRevealOnShatter = false;
}

void AFrozenActor::ShatterOwner()
{
	Shatter(GetOwner(), FVector::ZeroVector);
}

void AFrozenActor::OnActorHit(AActor* SelfActor, AActor* OtherActor, FVector /*NormalImpulse*/, const FHitResult& Hit)
{
	if (OtherActor == nullptr || OtherActor == SelfActor)
	{
		return;
	}
	// Squares are compared to avoid a root: 250 cm/s gives 62500 and leaves the ice whole, 301
	// gives 90601 and breaks it; exactly 300 does not.
	if (OtherActor->GetVelocity().SizeSquared() > RequiredSpeedForShatteringSquared)
	{
		Shatter(SelfActor, Hit.Location);
	}
}

void AFrozenActor::OnTakePointDamage(AActor* DamagedActor, float /*Damage*/, AController* /*InstigatedBy*/, FVector HitLocation, UPrimitiveComponent* /*HitComponent*/,
	FName /*BoneName*/, FVector /*ShotFromDirection*/, const UDamageType* /*DamageType*/, AActor* /*DamageCauser*/)
{
	Shatter(DamagedActor, HitLocation);
}

void AFrozenActor::OnTakeDamage(AActor* DamagedActor, float /*Damage*/, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/, AActor* /*DamageCauser*/)
{
	Shatter(DamagedActor, FVector::ZeroVector);
}

void AFrozenActor::OnFrozenPawnEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	Shatter(Actor, FVector::ZeroVector);
}

void AFrozenActor::OnFrozenPawnDeactivated(AActor* Actor)
{
	Shatter(Actor, FVector::ZeroVector);
}

void AFrozenActor::Shatter(AActor* FrozenPawn, FVector ImpactLocation)
{
	if (bShattered)
	{
		return;
	}
	if (FrozenPawn != nullptr)
	{
		FrozenPawn->SetActorHiddenInGame(true);
		FrozenPawn->SetActorEnableCollision(false);
		// The hit, end play and deactivation handlers are not unbound here; a later call from them
		// ends at the bShattered check.
		FrozenPawn->OnTakePointDamage.RemoveDynamic(this, &AFrozenActor::OnTakePointDamage);
		FrozenPawn->OnTakeAnyDamage.RemoveDynamic(this, &AFrozenActor::OnTakeDamage);
	}
	SetActorHiddenInGame(!bRevealOnShatter);
	// Damage without a point, end play and deactivation pass a zero vector, which moves the break
	// to the statue's own location.
	const FVector Location = ImpactLocation.IsZero() ? GetActorLocation() : ImpactLocation;
	UWorld* World = GetWorld();
	if (World != nullptr && MasterFieldSystemActorClass != nullptr)
	{
		World->SpawnActor<AFieldSystemActor>(MasterFieldSystemActorClass.Get(), FTransform(GetActorRotation(), Location, FVector(1.0)));
	}
	bShattered = true;
	if (ShatterNiagaraEffect != nullptr)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, ShatterNiagaraEffect, Location, GetActorRotation(), FVector(1.0), true, true, ENCPoolMethod::None, true);
	}
	if (UNiagaraComponent* Effect = FreezingEffect.Get())
	{
		Effect->DeactivateImmediate();
	}
	FreezingEffect.Reset();
}
