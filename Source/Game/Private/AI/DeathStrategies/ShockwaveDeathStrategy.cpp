/*
 * Plays an electrocution montage for a random time and then drops the body into ragdoll.
 * StartDeathProcedure fixes the start offset and the end time, and TickStrategy advances the
 * clock, sets the animation rate and finishes once the end is reached. ElapsedTime serves as
 * montage position, curve input and death clock, so it starts at the offset and not at zero.
 */
#include "AI/DeathStrategies/ShockwaveDeathStrategy.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Curves/CurveFloat.h"
#include "Math/UnrealMathUtility.h"

UShockwaveDeathStrategy::UShockwaveDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UShockwaveDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	Pawn = InPawn;
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
	ElapsedTime = FMath::FRand() * MaxDeathAnimOffset;
	// The offset is added to the end as well, so it does not shorten the death: offset 0.4 and
	// duration 2 give an end of 2.4, reached 2 seconds later.
	DeathEndTime = static_cast<float>(FMath::FRandRange(DeathDurationMin, DeathDurationMax)) + ElapsedTime;
	PlayShockwaveDeathMontage();
}

void UShockwaveDeathStrategy::PlayShockwaveDeathMontage()
{
	const UAIMovementComponent* Movement = GetComponentByNameOrClass<UAIMovementComponent>(Pawn);
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	const bool bDown = HealthComponent != nullptr && (HealthComponent->IsFainted() || HealthComponent->IsGettingUp());
	const bool bFlying = Movement != nullptr && Movement->IsFlying();
	if (Mesh == nullptr || bDown || bFlying)
	{
		// A pawn that is down, flying or without a mesh has no montage to wait for; moving the
		// clock to the end makes the next running tick start the ragdoll.
		ElapsedTime = DeathEndTime;
		return;
	}
	UAnimInstance* Anim = Mesh->GetAnimInstance();
	if (Anim == nullptr)
	{
		return;
	}
	Anim->StopAllMontages(0.f);
	const FShockwaveDeathAnims* Override = FindForPawnClass(DeathAnimsOverride, Pawn);
	const FShockwaveDeathAnims& Entry = Override != nullptr ? *Override : DefaultDeathAnimation;
	const bool bCrouching = Movement != nullptr && Movement->IsCrouching();
	UAnimMontage* Montage = GetIfLoaded(bCrouching ? Entry.CrouchingDeathMontage : Entry.StandingDeathMontage);
	Anim->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, ElapsedTime, true);
}

void UShockwaveDeathStrategy::TickStrategy(float DeltaTime)
{
	if (!bIsRunning)
	{
		return;
	}
	ElapsedTime += DeltaTime;
	if (ElectrocutedAnimPlayrate != nullptr)
	{
		if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn))
		{
			// The scale applies to everything the mesh plays, not only to the death montage.
			Mesh->GlobalAnimRateScale = ElectrocutedAnimPlayrate->GetFloatValue(ElapsedTime);
		}
	}
	if (DeathEndTime > ElapsedTime)
	{
		return;
	}
	if (HealthComponent != nullptr)
	{
		HealthComponent->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	}
	Finalize();
}
