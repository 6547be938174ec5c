/*
 * Plays a death montage and hands the body to ragdoll when the montage runs out or the body hits
 * something. StartDeathProcedure picks the montage and binds OnActorHit; the handler only records
 * the hit and its impulse, and TickStrategy does the ending. The flags are worked out at the end
 * of a tick and acted on at the start of the next. Subclasses reuse this by filling Pawn,
 * HealthComponent and MontageDuration in their own start.
 */
#include "AI/DeathStrategies/BodyPartShootDeathStrategy.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

UBodyPartShootDeathStrategy::UBodyPartShootDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
}

bool UBodyPartShootDeathStrategy::CheckHit(APawn* InPawn, const FDamageInfo& DamageInfo, bool bCheckBone, bool bCheckMovement, bool bCheckCrouch) const
{
	// The roll is made anew on each call, so two checks of the same hit can differ. A probability
	// of 1 always passes, and 0.25 passes about one time in four.
	if (!(FMath::FRand() <= DeathStrategyExecutionProbability))
	{
		return false;
	}
	if (bCheckBone && !BonesToTriggerDeathStrategy.Contains(DamageInfo.BoneName))
	{
		return false;
	}
	if (!WeaponDamageCategories.Contains(DamageInfo.DamageCategory))
	{
		return false;
	}
	// Leaving out the movement check also leaves out crouching, speed and flying, whatever
	// bCheckCrouch says.
	if (!bCheckMovement)
	{
		return true;
	}
	const UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(InPawn);
	if (Movement == nullptr)
	{
		return false;
	}
	if (bCheckCrouch && Movement->IsCrouching())
	{
		return false;
	}
	// The full velocity counts, vertical part included. With the default threshold, exactly 50
	// still passes.
	if (Movement->Velocity.Size() > SpeedThreshold)
	{
		return false;
	}
	// With the flag set, a pawn whose nav agent can fly is refused whatever it is doing at that
	// moment.
	return !bShouldntProcessIfInTheAir || !Movement->NavAgentProps.bCanFly;
}

bool UBodyPartShootDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo)
{
	return CheckHit(InPawn, DamageInfo, true, true, true);
}

void UBodyPartShootDeathStrategy::StopActiveMontage(APawn* InPawn)
{
	const USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(InPawn);
	UAnimInstance* Anim = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr;
	if (Anim == nullptr)
	{
		return;
	}
	if (UAnimMontage* Active = Anim->GetCurrentActiveMontage())
	{
		Anim->Montage_Stop(Active->GetDefaultBlendOutTime(), Active);
	}
}

void UBodyPartShootDeathStrategy::PlayMontageAndListen(APawn* InPawn, UAnimMontage* Montage)
{
	MontageDuration = UPawnFunctionLibrary::PlayAnimMontage(InPawn, Montage, 1.f);
	// The unique add keeps a repeated start from binding the handler twice; TickStrategy removes
	// it at the end.
	InPawn->OnActorHit.AddUniqueDynamic(this, &UBodyPartShootDeathStrategy::OnActorHit);
}

bool UBodyPartShootDeathStrategy::IsInAir(const APawn* InPawn)
{
	const UALSComponent* ALS = GetComponentByNameOrClass<UALSComponent>(InPawn);
	return ALS != nullptr && ALS->EMovementState == EALS_MovementState::InAir;
}

void UBodyPartShootDeathStrategy::PlayMontageUnlessInAir(APawn* InPawn)
{
	if (IsInAir(InPawn))
	{
		// -1 marks that no montage was played. Elapsed time exceeds it at the end of the first
		// tick, so the body goes to ragdoll on the second, and TickStrategy reads the same mark to
		// apply the death impulse. The hit handler stays unbound on this path.
		MontageDuration = -1.f;
		return;
	}
	PlayedMontage = GetMontageToPlay(InPawn);
	PlayMontageAndListen(InPawn, PlayedMontage);
}

void UBodyPartShootDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	Pawn = InPawn;
	if (Pawn != nullptr)
	{
		PlayMontageUnlessInAir(Pawn);
		PlayDeathStrategySound();
	}
	HealthComponent = Cast<UAiHealthComponent>(InHealthComponent);
}

void UBodyPartShootDeathStrategy::TickStrategy(float DeltaTime)
{
	// With a 2 s montage and 0.5 s ticks, elapsed time is 2.0 after the fourth tick, which is not
	// yet past the end. The fifth sets bMontageFinished and the sixth ends the strategy.
	if (bMontageFinished || bHitRegistered)
	{
		if (Pawn != nullptr)
		{
			const USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Pawn);
			if (UAnimInstance* Anim = Mesh != nullptr ? Mesh->GetAnimInstance() : nullptr)
			{
				// A subclass that calls PlayMontageAndListen directly leaves PlayedMontage null,
				// so whatever montage is active is stopped instead.
				if (PlayedMontage != nullptr)
				{
					Anim->Montage_Stop(PlayedMontage->GetDefaultBlendOutTime(), PlayedMontage);
				}
				else
				{
					StopActiveMontage(Pawn);
				}
			}
			Pawn->OnActorHit.RemoveDynamic(this, &UBodyPartShootDeathStrategy::OnActorHit);
		}
		if (HealthComponent != nullptr)
		{
			if (bHitRegistered)
			{
				// A hit cuts the death sound short; when the montage simply runs out, the sound
				// plays on.
				HealthComponent->ActivateRagdollLastDamage();
				if (UAudioComponent* Sound = DeathSoundComponent.Get())
				{
					Sound->Stop();
					DeathSoundComponent.Reset();
				}
			}
			else
			{
				HealthComponent->ActivateRagdoll(FVector::ZeroVector, NAME_None);
			}
			// The death impulse is left out after a hit, since OnActorHit has already stored an
			// impulse taken from the collision. Otherwise it applies when the strategy asks for it
			// or no montage was played.
			if (!bHitRegistered && (bApplyImpulseAfterStrategy || MontageDuration == -1.f))
			{
				ApplyDeathImpulse(Pawn, HealthComponent->LastHitDamage);
			}
		}
		Finalize();
	}
	ElapsedTime += DeltaTime;
	bMontageFinished = ElapsedTime > MontageDuration;
	// Updated after the ending test, so with the default delay of 0.3 and ticks of 0.25 s, hits
	// start to count after the second tick.
	bHitProcessingEnabled = ElapsedTime > HitEventProcessingDelay;
}

void UBodyPartShootDeathStrategy::OnActorHit(AActor* /*SelfActor*/, AActor* OtherActor, FVector /*NormalImpulse*/, const FHitResult& Hit)
{
	if (!bHitProcessingEnabled)
	{
		return;
	}
	if (HealthComponent != nullptr)
	{
		FVector Direction = Hit.Location - (OtherActor != nullptr ? OtherActor->GetActorLocation() : FVector::ZeroVector);
		// Points from the other actor to the contact point. A length of 0.0001 or less is left as
		// it is rather than normalized, which keeps the impulse close to zero.
		if (Direction.SizeSquared() > 1e-8)
		{
			Direction = Direction.GetSafeNormal(0.0);
		}
		const float Magnitude = static_cast<float>(FMath::FRandRange(ImpulseMagnitudeRange.X, ImpulseMagnitudeRange.Y));
		HealthComponent->DefaultRagdollImpulse = Direction * Magnitude;
	}
	bHitRegistered = true;
}

UAnimMontage* UBodyPartShootDeathStrategy::GetMontageToPlay(APawn* InPawn) const
{
	if (const FCustomMontages* Custom = FindForPawnClass(CustomMontagesForAIType, InPawn))
	{
		// A class entry from which nothing can be picked falls through to MontageToPlay, as does a
		// class with no entry.
		if (const TObjectPtr<UAnimMontage>* Picked = PickRandom(Custom->Montages))
		{
			return *Picked;
		}
	}
	return MontageToPlay;
}

void UBodyPartShootDeathStrategy::PlayDeathStrategySound()
{
	USoundBase* Sound = DeathStrategyPawnSound;
	if (const TObjectPtr<USoundBase>* Custom = FindForPawnClass(CustomDeathSoundForAIType, Pawn))
	{
		Sound = *Custom;
	}
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn);
	if (Sound == nullptr || Mesh == nullptr)
	{
		return;
	}
	// The sound is not stopped when the mesh goes away, and its component destroys itself once
	// done, hence the weak pointer that TickStrategy tests before stopping it.
	DeathSoundComponent = UGameplayStatics::SpawnSoundAttached(Sound, Mesh, SocketToSpawnSoundAt, FVector::ZeroVector, FRotator::ZeroRotator,
		EAttachLocation::KeepRelativeOffset, false, 1.f, 1.f, 0.f, nullptr, nullptr, true);
}
