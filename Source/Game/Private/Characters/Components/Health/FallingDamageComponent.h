#pragma once

// UFallingDamageComponent: hurts a character that lands after a fast fall. While the character
// falls it keeps the vertical speed; at landing it takes a share of MaxHealth that grows with that
// speed (all of it at MaxFallingVelocity), and a reaction (montage, particle, sound) is picked by
// speed band. A kill volume turns the next landing into a death (bInstantKill).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "FallingDamageComponent.generated.h"

class ACharacter;
class UAnimMontage;
class UCharacterMovementComponent;
class UHealthComponent;
class UParticleSystem;
class USoundBase;

// A landing reaction, used for landings whose speed lies strictly between the two thresholds
// (speeds are negative: downwards).
USTRUCT(BlueprintType)
struct FFallingDamageTakenDetails
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	float MinThresshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	float MaxThreshold = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	TObjectPtr<UAnimMontage> MontageOnDamageTaken;

	// The owner's component the particle hangs on and the sound plays at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	FName ParticleAndSoundAttachComponentTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	TObjectPtr<UParticleSystem> ParticleOnDamageTaken;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	TObjectPtr<USoundBase> SoundOnDamageTaken;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFallingDamageTaken, float, FallingVelocity);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLandingAnimation);

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UFallingDamageComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFallingDamageComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Gives the player's input back when the landing montage that took it ends.
	UFUNCTION(BlueprintCallable, Category = "Falling")
	void OnFallingDamageMontageEnd(UAnimMontage* Montage, bool bInterrupted);

	UPROPERTY(BlueprintReadOnly, Category = "Falling")
	TWeakObjectPtr<UCharacterMovementComponent> CharMovement;

	UPROPERTY(BlueprintReadOnly, Category = "Falling")
	TWeakObjectPtr<UHealthComponent> HealthComp;

	UPROPERTY(BlueprintReadOnly, Category = "Falling")
	TWeakObjectPtr<ACharacter> Character;

	// A fall counts once the vertical speed drops below this (negative: downwards).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	float MinFallingVelocity = -600.f;

	// Fired at every counted landing with the vertical speed.
	UPROPERTY(BlueprintAssignable, Category = "Falling")
	FOnFallingDamageTaken OnFallingDamageTaken;

	UPROPERTY(BlueprintAssignable, Category = "Falling")
	FOnLandingAnimation OnLandingAnimationBegin;

	UPROPERTY(BlueprintAssignable, Category = "Falling")
	FOnLandingAnimation OnLandingAnimationFinished;

	// At this vertical speed or faster the whole of MaxHealth is lost.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	float MaxFallingVelocity = -1500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	bool bIsTakingFallingDamage = true;

	// The player's input is off while the landing montage plays.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	bool bBlockInputOnDamageTakenMontage = false;

	// Reactions by speed band; the first band that holds the landing speed is used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	TArray<FFallingDamageTakenDetails> DamageTakenDetails;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	FFallingDamageTakenDetails InstantKillDamageTakenDetails;

	// Posts the landing speed on screen at each counted landing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Falling")
	bool bDebugInfo = true;

	// Set by a kill volume the character is in: its next landing kills.
	bool bInstantKill = false;

	bool IsFallingFast() const { return bFalling; }
	float GetLastVerticalSpeed() const { return LastVerticalSpeed; }
	float GetDamageRatio() const { return DamageRatio; }

private:
	void Landed();
	void PlayReaction(const FFallingDamageTakenDetails& Details);

	bool bFalling = false;
	FVector LastVelocity = FVector::ZeroVector;
	float LastVerticalSpeed = 0.f;
	float DamageRatio = 0.f;

	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> LandingMontage;
};
