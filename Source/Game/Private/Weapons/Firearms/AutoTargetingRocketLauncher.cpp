/*
 * Turns each rocket the base launcher spawns into a guided one. The spawn notification bound at
 * initialisation leads to OnRocketSpawned, which asks the owner's AI controller for a target and
 * writes a point or a target component into the rocket.
 */
#include "Weapons/Firearms/AutoTargetingRocketLauncher.h"

#include "AI/BaseAIController.h"
#include "AI/IdleLookAtData.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Pawn.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "Weapons/Projectiles/BoxHomingProjectile.h"
#include "Weapons/Projectiles/HomingProjectile.h"

AAutoTargetingRocketLauncher::AAutoTargetingRocketLauncher(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bHasPerfectAim = false;
	bUseMuzzleAsAimDir = true;
}

void AAutoTargetingRocketLauncher::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	OnProjectileSpawned.AddUObject(this, &AAutoTargetingRocketLauncher::OnRocketSpawned);
}

float AAutoTargetingRocketLauncher::GetBurstTime() const
{
	// RocketsPerBurst shots at RateOfFire per minute: 4 rockets at 120 give 4 * 60 / 120 = 2
	// seconds. A zero rate gives 0 instead of a division by zero.
	const int32 RateOfFire = AIWeaponConfig.RateOfFire;
	return RateOfFire > 0 ? float(RocketsPerBurst) * 60.f / float(RateOfFire) : 0.f;
}

void AAutoTargetingRocketLauncher::OnRocketSpawned(AProjectile* Rocket)
{
	const APawn* Owner = GetOwnerCharacter();
	const ABaseAIController* Controller = Owner ? Cast<ABaseAIController>(Owner->GetController()) : nullptr;
	if (!Controller || !Rocket)
	{
		return;
	}
	AActor* Target = Controller->AITargetsComponent ? Controller->AITargetsComponent->GetTargetCharacter() : nullptr;
	bool bFromRecord = false;
	if (!Target)
	{
		// The look-at record is only a fallback for a controller without a target character: its
		// precise entries come first, then its plain target, and that one only while the request
		// is fake shooting.
		const FIdleLookAtData& Record = Controller->GetIdleLookAtData();
		if (Record.PreciseEntries.Num() > 0)
		{
			Target = Record.GetShootTarget(GetOwnerWeaponComponent());
		}
		if (!Target && Record.RequestState == EIdleLookAtRequestState::FakeShooting)
		{
			Target = Record.Target.Get();
		}
		bFromRecord = Target != nullptr;
	}
	USceneComponent* TargetRoot = Target ? Target->GetRootComponent() : nullptr;
	if (!Target)
	{
		return;
	}
	const FVector Centre = TargetRoot ? TargetRoot->GetComponentLocation() : FVector::ZeroVector;
	if (ABoxHomingProjectile* Box = Cast<ABoxHomingProjectile>(Rocket))
	{
		if (bFromRecord)
		{
			// A recorded target is hit exactly; the random ring below applies only to a live
			// target character.
			Box->TargetLocation = Centre;
			return;
		}
		bool bProjected = false;
		Box->TargetLocation = UGlobalFunctionLibrary::RandomPointInCircle(this, Centre, RandomMaxRadius, bProjected, RandomMinRadius, FVector2D(Centre),
			false, nullptr, nullptr, FVector::ZeroVector);
	}
	else if (AHomingProjectile* Homing = Cast<AHomingProjectile>(Rocket))
	{
		Homing->UpdateTargetInfo(TargetRoot);
	}
}
