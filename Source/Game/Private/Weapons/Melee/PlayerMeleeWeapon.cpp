/*
 * Resolves the player's blow in two passes that share one set of query parameters. A line trace
 * along the aim first damages an actor with AI health, which is then ignored by the sphere sweep
 * that damages the others around the path. The effect, camera shake and push follow only if the
 * line trace hit something, while the struck-living event can come from either pass and is sent
 * last, once per blow.
 */
#include "Weapons/Melee/PlayerMeleeWeapon.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Framework/MyPlayerController.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Kismet/GameplayStatics.h"
#include "Weapons/Damage/MeleeDamageType.h"

namespace PlayerMeleeWeaponPrivate
{
const FName WeaponTraceTag(TEXT("WeaponTrace"));

// An ally the player's blows must not hurt.
bool IsProtectedAlly(const APawn* Holder, const AActor* Actor)
{
	const AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(Actor);
	// Protection needs a holder steered by AMyPlayerController; for other holders, or none, no
	// actor is protected.
	return Friendly && Holder && Cast<AMyPlayerController>(Holder->GetController()) && !Friendly->FriendlyParams.bCanBeShotByPlayer;
}
}

APlayerMeleeWeapon::APlayerMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bSingleShotMode = true;
}

void APlayerMeleeWeapon::MeleeHitTrace()
{
	using namespace PlayerMeleeWeaponPrivate;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	APawn* Holder = GetOwnerCharacter();
	AController* Instigator = Holder ? Holder->GetController() : GetInstigatorController();
	const FVector Start = GetAimOrigin();
	const FVector Direction = GetAimDirection();
	const FVector End = Start + Direction * double(WeaponRange);

	FCollisionQueryParams Params(WeaponTraceTag, true, this);
	Params.bReturnPhysicalMaterial = true;
	if (Holder)
	{
		Params.AddIgnoredActor(Holder);
	}

	FHitResult Hit;
	const bool bTraceHit = World->LineTraceSingleByChannel(Hit, Start, End, ECC_GameTraceChannel3, Params);
	bool bStruckLivingTarget = false;
	if (AActor* Traced = bTraceHit ? Hit.GetActor() : nullptr)
	{
		// An actor without AI health is not damaged here and stays open to the sweep below.
		if (UAiHealthComponent* Health = GetComponentByNameOrClass<UAiHealthComponent>(Traced))
		{
			if (IsProtectedAlly(Holder, Traced))
			{
				// An ally directly in the line of aim cancels the whole blow, including the sweep
				// and the effects.
				return;
			}
			// Read before the damage is dealt, so a blow that kills still counts as striking a
			// living target.
			bStruckLivingTarget = Health->IsAlive();
			const FPointDamageEvent DamageEvent(HitDamage, Hit, Direction, UMeleeDamageType::StaticClass());
			Traced->TakeDamage(HitDamage, DamageEvent, Instigator, this);
			// Keeps the sweep from damaging the same actor a second time.
			Params.AddIgnoredActor(Traced);
		}
	}

	if (Instigator)
	{
		Params.AddIgnoredActor(Instigator);
	}
	TArray<FHitResult> Swept;
	World->SweepMultiByChannel(Swept, Start, End, FQuat::Identity, ECC_GameTraceChannel3, FCollisionShape::MakeSphere(DamageRadius), Params);
	// Starts as the line hit and is replaced by each swept actor that has health, so the last such
	// actor receives the effect and the push.
	FHitResult EffectHit = Hit;
	TArray<const AActor*> Damaged;
	for (const FHitResult& SweptHit : Swept)
	{
		AActor* Actor = SweptHit.GetActor();
		// An actor is recorded only after passing the mesh test, so touching its capsule first
		// does not use up its one hit.
		if (!Actor || !Cast<UMeshComponent>(SweptHit.GetComponent()) || Damaged.Contains(Actor) || IsProtectedAlly(Holder, Actor))
		{
			continue;
		}
		Damaged.Add(Actor);
		if (GetComponentByNameOrClass<UHealthComponent>(Actor))
		{
			EffectHit = SweptHit;
		}
		if (!bStruckLivingTarget && Actor->GetInstigatorController())
		{
			const UAiHealthComponent* AiHealth = GetComponentByNameOrClass<UAiHealthComponent>(Actor);
			bStruckLivingTarget = AiHealth && AiHealth->IsAlive();
		}
		// Swept actors take the plain damage type, unlike the melee type of the line hit.
		const FPointDamageEvent DamageEvent(HitDamage, SweptHit, Direction, UDamageType::StaticClass());
		Actor->TakeDamage(HitDamage, DamageEvent, Instigator, this);
	}

	// A blow that only the sweep lands still deals damage, but shows no effect and gives no push.
	if (bTraceHit)
	{
		UClass* ImpactClass = ImpactTemplate.Get();
		if (ImpactClass && ImpactClass->IsChildOf(AHitEffect::StaticClass()))
		{
			FEffectsPool::SpawnHitEffect(ImpactClass, EffectHit.ImpactPoint, EffectHit.ImpactNormal.Rotation(), EffectHit, FActorSpawnParameters(), World);
		}
		if (CameraShake.Get())
		{
			if (APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0))
			{
				Player->ClientStartCameraShake(CameraShake, 1.f, ECameraShakePlaySpace::CameraLocal);
			}
		}
		UPrimitiveComponent* HitComponent = EffectHit.GetComponent();
		if (!DamageImpulse.IsZero() && HitComponent)
		{
			// With an impact normal of (-1, 0, 0) and DamageImpulse (300, 300, 100), the push is
			// (300, 0, 0).
			const FVector Reversed = -EffectHit.ImpactNormal;
			HitComponent->AddImpulse(FVector(Reversed.X * DamageImpulse.X, Reversed.Y * DamageImpulse.Y, Reversed.Z * DamageImpulse.Z), EffectHit.BoneName);
		}
	}

	if (bStruckLivingTarget)
	{
		OnMeleeeDamageDealed.Broadcast();
	}
}
