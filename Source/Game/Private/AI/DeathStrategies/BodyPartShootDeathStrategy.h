#pragma once

// UBodyPartShootDeathStrategy: a death montage (per pawn class) and a death sound when listed
// bones were hit by listed damage categories; the body goes to ragdoll when the montage ends or
// when the falling body hits something after a short delay. Its subclasses share its tick and
// its hit handler.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Engine/HitResult.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BodyPartShootDeathStrategy.generated.h"

class UAiHealthComponent;
class UAnimMontage;
class UAudioComponent;
class USoundBase;

USTRUCT(BlueprintType)
struct FCustomMontages
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	TArray<TObjectPtr<UAnimMontage>> Montages;
};

UCLASS(Blueprintable)
class UBodyPartShootDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UBodyPartShootDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;
	void TickStrategy(float DeltaTime) override;

	UFUNCTION()
	void OnActorHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit);

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TObjectPtr<UAnimMontage> MontageToPlay = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TMap<TSoftClassPtr<APawn>, FCustomMontages> CustomMontagesForAIType;

	// Hits of the falling body are ignored this long after the start.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float HitEventProcessingDelay = 0.3f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TObjectPtr<USoundBase> DeathStrategyPawnSound = nullptr;

	// A class listed with no sound dies silently.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TMap<TSoftClassPtr<APawn>, TObjectPtr<USoundBase>> CustomDeathSoundForAIType;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName SocketToSpawnSoundAt = FName(TEXT("head"));

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<FName> BonesToTriggerDeathStrategy;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<EWeaponDamageCategory> WeaponDamageCategories;

	// Highest speed (cm/s) of the pawn at its death.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float SpeedThreshold = 50.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bShouldntProcessIfInTheAir = false;

	float GetMontageDuration() const { return MontageDuration; }
	UAnimMontage* GetPlayedMontage() const { return PlayedMontage; }
	UAudioComponent* GetDeathSoundComponent() const { return DeathSoundComponent.Get(); }

protected:
	UAnimMontage* GetMontageToPlay(APawn* InPawn) const;
	void PlayDeathStrategySound();

	// The checks of the body-part and headshot deaths; the subclasses leave some out.
	bool CheckHit(APawn* InPawn, const FDamageInfo& DamageInfo, bool bCheckBone, bool bCheckMovement, bool bCheckCrouch) const;
	// The start shared by the body-part, limb and headshot deaths: no montage in the air, else
	// the class montage with the hit handler bound.
	void PlayMontageUnlessInAir(APawn* InPawn);
	void PlayMontageAndListen(APawn* InPawn, UAnimMontage* Montage);
	static void StopActiveMontage(APawn* InPawn);
	static bool IsInAir(const APawn* InPawn);

	bool bMontageFinished = false;
	bool bHitRegistered = false;
	bool bHitProcessingEnabled = false;
	float MontageDuration = 0.f;
	float ElapsedTime = 0.f;

	UPROPERTY()
	TObjectPtr<APawn> Pawn = nullptr;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent = nullptr;

	TWeakObjectPtr<UAudioComponent> DeathSoundComponent;

	UPROPERTY()
	TObjectPtr<UAnimMontage> PlayedMontage = nullptr;
};
