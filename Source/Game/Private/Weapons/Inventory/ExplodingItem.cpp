/*
 * Runs a one-time explosion and the warning that precedes it. BeginPlay shows the indicator; both
 * explode calls end in ExplodeForcedTarget, which hides it and then lets bExploded decide whether
 * anything more happens. The first call makes noise, deals radial damage, spawns the impact effect
 * and raises OnExplosion, in that order.
 */
#include "Weapons/Inventory/ExplodingItem.h"

#include "AI/PawnFunctionLibrary.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Weapons/Damage/ExplosionIndicatorComponent.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

AExplodingItem::AExplodingItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MainMesh"));
	SetRootComponent(Mesh);
	ExplosionIndicatorComponent = CreateDefaultSubobject<UExplosionIndicatorComponent>(TEXT("ExplosionIndicator"));
	DamageParams.DamageFalloff = 1.f;
	DamageType = UExplosiveDamageType::StaticClass();
}

void AExplodingItem::BeginPlay()
{
	Super::BeginPlay();
	if (bIsShowingIndicator && ExplosionIndicatorComponent)
	{
		ExplosionIndicatorComponent->Show(this);
	}
}

void AExplodingItem::Explode()
{
	ExplodeForcedTarget(nullptr);
}

void AExplodingItem::ExplodeForcedTarget(AActor* TriggeringActor)
{
	// The warning goes even for a second call: a dud must not keep it on screen.
	if (bIsShowingIndicator && ExplosionIndicatorComponent)
	{
		ExplosionIndicatorComponent->Hide(this);
	}
	if (bExploded)
	{
		return;
	}
	// Set before any damage is dealt, so a call that comes back here during the explosion returns
	// above instead of exploding again.
	bExploded = true;

	const FVector Origin = GetRootComponent() ? GetActorLocation() : FVector::ZeroVector;
	UPawnFunctionLibrary::MakeNoise(this, ExplosionNoise, GetInstigator(), Origin, 0.f, TEXT("TAG_SoundExplosion"), true);

	FRadialDamageParams Params = DamageParams;
	// Works on a copy: a subclass's GetBaseDamage sets the damage of this blast while DamageParams
	// keeps its configured value.
	Params.BaseDamage = GetBaseDamage();
	const TArray<AActor*> Ignored = {this};
	TArray<AActor*> Affected;
	UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(this, Origin, Params, Params, DamageType, Ignored, Affected, TriggeringActor, this, GetInstigatorController());

	SpawnImpactEffect();
	// Comes last, so the blueprint may dispose of the actor without cutting off the damage or the
	// effect.
	OnExplosion();
}

float AExplodingItem::GetExplosionRange() const
{
	return FMath::Max(DamageParams.InnerRadius, DamageParams.OuterRadius);
}

void AExplodingItem::SpawnImpactEffect()
{
	UWorld* World = GetWorld();
	if (!World || !ImpactTemplate)
	{
		return;
	}
	const FVector Start = GetActorLocation();
	const FVector Down = bTraceToFloor ? -FVector::UpVector : -GetActorUpVector();
	// The item itself is ignored, or the trace, which starts at its own location, could hit its
	// mesh.
	FCollisionQueryParams Params(TEXT("ExplosionImpact"), false, this);
	FHitResult Hit;
	// Without a hit within the trace length, as in mid-air, the effect keeps the item's own place
	// and rotation.
	FVector Location = Start;
	FRotator Rotation = GetActorRotation();
	if (World->LineTraceSingleByChannel(Hit, Start, Start + Down * ImpactTraceLength, ECC_GameTraceChannel3, Params) && Hit.bBlockingHit)
	{
		Location = Hit.ImpactPoint;
		Rotation = Hit.ImpactNormal.Rotation();
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Owner = this;
	SpawnParameters.Instigator = GetInstigator();
	FEffectsPool::SpawnHitEffect(ImpactTemplate, Location, Rotation, Hit, SpawnParameters, World);
}
