/*
 * Watches the owner's fall every tick and settles it on the first tick after the fall has ended.
 * While falling, TickComponent stores the speed and the damage share; Landed then spends them: it
 * damages or kills through the health component, broadcasts the speed and picks a reaction for
 * PlayReaction. If the reaction's montage takes the player's input, OnFallingDamageMontageEnd
 * hands it back. The speed has to be stored in flight, since the landing itself has already
 * changed the velocity.
 */
#include "Characters/Components/Health/FallingDamageComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/Engine.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundBase.h"

UFallingDamageComponent::UFallingDamageComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this the engine does not call InitializeComponent, and the cached movement and
	// health pointers would stay empty.
	bWantsInitializeComponent = true;
}

void UFallingDamageComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	Character = Cast<ACharacter>(Owner);
	CharMovement = Owner ? Owner->FindComponentByClass<UCharacterMovementComponent>() : nullptr;
	HealthComp = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
}

void UFallingDamageComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const UCharacterMovementComponent* Movement = CharMovement.Get();
	if (Movement && Movement->IsFalling())
	{
		const AActor* Owner = GetOwner();
		LastVelocity = Owner ? Owner->GetVelocity() : FVector::ZeroVector;
		LastVerticalSpeed = float(LastVelocity.Z);
		// Speeds are negative, so "greater or equal" means slower: a short hop at -400 against a
		// minimum of -600 leaves bFalling unset and lands without any effect.
		if (LastVerticalSpeed >= MinFallingVelocity)
		{
			return;
		}
		bFalling = true;
		// Both values are negative, so the quotient is positive: -900 / -1500 gives 0.6, and with
		// 200 MaxHealth the landing costs 120. Anything faster than the maximum is held at 1.
		DamageRatio = LastVerticalSpeed >= MaxFallingVelocity ? LastVerticalSpeed / MaxFallingVelocity : 1.f;
		return;
	}
	if (bFalling)
	{
		Landed();
	}
}

void UFallingDamageComponent::Landed()
{
	// Cleared first, so that one fall is settled once.
	bFalling = false;
	AActor* Owner = GetOwner();
	const float FallingVelocity = LastVerticalSpeed;
	// Taken before the damage: a death switches the capsule's collision off, and the kill volume
	// the owner thereby leaves clears the flag before the reaction is chosen.
	const bool bKilledByVolume = bInstantKill;
	if (bIsTakingFallingDamage)
	{
		if (UHealthComponent* Health = HealthComp.Get())
		{
			if (bKilledByVolume)
			{
				// ForceDeath skips the damage checks and multipliers that the ordinary hit below
				// goes through.
				Health->ForceDeath(FVector::ZeroVector, NAME_None);
			}
			else if (Owner)
			{
				// A plain damage event: the health component makes a hit of it like any other.
				const APawn* Pawn = Cast<APawn>(Owner);
				Owner->TakeDamage(Health->MaxHealth * DamageRatio, FDamageEvent(), Pawn ? Pawn->GetController() : nullptr, Owner);
			}
		}
	}
	OnFallingDamageTaken.Broadcast(FallingVelocity);

	if (bKilledByVolume)
	{
		PlayReaction(InstantKillDamageTakenDetails);
	}
	else
	{
		for (const FFallingDamageTakenDetails& Details : DamageTakenDetails)
		{
			// The minimum is the faster, more negative end: a landing at -900 fits a band from
			// -1000 to -600.
			if (Details.MinThresshold < FallingVelocity && FallingVelocity < Details.MaxThreshold)
			{
				PlayReaction(Details);
				break;
			}
		}
	}

	if (bDebugInfo && GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, FString::Printf(TEXT("Falling Velocity: %f"), FallingVelocity));
	}
}

void UFallingDamageComponent::PlayReaction(const FFallingDamageTakenDetails& Details)
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	if (UAnimMontage* Montage = Details.MontageOnDamageTaken.Get())
	{
		UPawnFunctionLibrary::PlayAnimMontage(Owner, Montage, 1.f, NAME_None);
		OnLandingAnimationBegin.Broadcast();
		APawn* Pawn = Cast<APawn>(Owner);
		APlayerController* PlayerController = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
		if (bBlockInputOnDamageTakenMontage && PlayerController)
		{
			Owner->DisableInput(PlayerController);
			// Remembered so that the end handler can tell this montage from others, as
			// OnMontageEnded fires for every montage of the anim instance.
			LandingMontage = Montage;
			if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
			{
				AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UFallingDamageComponent::OnFallingDamageMontageEnd);
			}
		}
	}

	USceneComponent* AttachTo = nullptr;
	if (Details.ParticleOnDamageTaken || Details.SoundOnDamageTaken)
	{
		// The first component with the tag carries both effects. If none has it, neither particle
		// nor sound is played, though the montage above has already started.
		const TArray<UActorComponent*> Tagged = Owner->GetComponentsByTag(USceneComponent::StaticClass(), Details.ParticleAndSoundAttachComponentTag);
		AttachTo = Tagged.Num() > 0 ? Cast<USceneComponent>(Tagged[0]) : nullptr;
	}
	if (!AttachTo)
	{
		return;
	}
	if (UParticleSystem* Particle = Details.ParticleOnDamageTaken.Get())
	{
		UGameplayStatics::SpawnEmitterAttached(Particle, AttachTo, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0, 1.0, 1.0),
			EAttachLocation::KeepRelativeOffset, true);
	}
	if (USoundBase* Sound = Details.SoundOnDamageTaken.Get())
	{
		UGameplayStatics::PlaySoundAtLocation(this, Sound, AttachTo->GetComponentLocation());
	}
}

void UFallingDamageComponent::OnFallingDamageMontageEnd(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	// An interrupted montage counts as ended too, so the input also returns when another animation
	// cuts the landing short.
	if (!bBlockInputOnDamageTakenMontage || !Montage || Montage != LandingMontage)
	{
		return;
	}
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		if (APlayerController* PlayerController = Cast<APlayerController>(Pawn->GetController()))
		{
			Pawn->EnableInput(PlayerController);
		}
	}
	OnLandingAnimationFinished.Broadcast();
}
