/*
 * Records what an explosion does to the actors around it. The target adds one entry to each of
 * three parallel arrays per TakeDamage call, so equal indices belong to the same hit, and the
 * carrier keeps one actor list per broadcast.
 */
#include "ExplosionTestTypes.h"

#include "Components/BoxComponent.h"
#include "Weapons/Damage/ExplosionComponent.h"

AExplosionTestTarget::AExplosionTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(20.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

float AExplosionTestTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// Noted before Super runs, so the arrays hold the amount as it came in, whatever the base
	// class makes of it.
	Amounts.Add(DamageAmount);
	Causers.Add(DamageCauser);
	Instigators.Add(EventInstigator);
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

AExplosionTestCarrier::AExplosionTestCarrier(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(5.0));
	Box->SetCollisionProfileName(FName(TEXT("NoCollision")));
	RootComponent = Box;
	Explosion = CreateDefaultSubobject<UExplosionComponent>(TEXT("Explosion"));
	// A dynamic delegate finds its handler through reflection, so OnRadialDamageApplied has to
	// stay a UFUNCTION.
	Explosion->OnRadialDamageApplied.AddDynamic(this, &AExplosionTestCarrier::OnRadialDamageApplied);
}

void AExplosionTestCarrier::OnRadialDamageApplied(const TArray<AActor*>& AffectedActors)
{
	Broadcasts.Add(AffectedActors);
}
