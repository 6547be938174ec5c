/*
 * Supplies the base behaviour of a death strategy: a chance roll, a running flag that is up from
 * the start until Finalize, and a shared push for the body. The procedure and the tick are empty
 * here, for subclasses to fill.
 */
#include "AI/AIDeathStrategy.h"

#include "AI/PawnFunctionLibrary.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"

UAIDeathStrategy::UAIDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UAIDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* /*Pawn*/, const FDamageInfo& /*DamageInfo*/)
{
	// At a probability of 1 every roll passes; at 0 only a roll of exactly 0 does.
	return FMath::FRand() <= DeathStrategyExecutionProbability;
}

void UAIDeathStrategy::OnStartDeathProcedure_Implementation(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	// Set before the procedure, so that one which calls Finalize at once still ends up as not
	// running.
	bIsRunning = true;
	StartDeathProcedure(Pawn, HealthComponent, DamageInfo);
}

void UAIDeathStrategy::StartDeathProcedure(APawn* /*Pawn*/, UHealthComponent* /*HealthComponent*/, const FDamageInfo& /*DamageInfo*/)
{
}

void UAIDeathStrategy::Tick_Implementation(float /*DeltaTime*/)
{
}

void UAIDeathStrategy::TickStrategy(float DeltaTime)
{
	Tick(DeltaTime);
}

void UAIDeathStrategy::Finalize()
{
	bIsRunning = false;
	OnDeathStrategyFinished.Broadcast();
}

void UAIDeathStrategy::ApplyDeathImpulse(APawn* Pawn, const FDamageInfo& DamageInfo) const
{
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	if (Mesh == nullptr)
	{
		return;
	}
	FVector Direction = DamageInfo.ShotFromDirection;
	if (Direction.IsNearlyZero(1e-4))
	{
		const AActor* Causer = DamageInfo.DamageCauser.Get();
		const FVector From = IsValid(Causer) ? Causer->GetActorLocation() : FVector::ZeroVector;
		Direction = Pawn->GetActorLocation() - From;
	}
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction = Direction.GetSafeNormal(0.0);
	}
	const float Magnitude = static_cast<float>(FMath::FRandRange(ImpulseMagnitudeRange.X, ImpulseMagnitudeRange.Y));
	const FName Bone = DamageInfo.BoneName.IsNone() ? DefaultBoneToApplyImpulseTo : DamageInfo.BoneName;
	// The last argument makes the magnitude a change of velocity, so the body's mass does not
	// weaken the push.
	Mesh->AddImpulse(Direction * Magnitude, Bone, true);
}
