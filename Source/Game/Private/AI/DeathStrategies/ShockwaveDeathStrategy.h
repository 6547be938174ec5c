#pragma once

// UShockwaveDeathStrategy: the electrocution death the player's shock wave forces on the enemies
// it kills. A crouching or standing montage plays from a random offset with its play rate driven
// by a curve, and after a random time the body drops into ragdoll. Its procedure ends only in its
// tick, so a configured subclass sets bIsTickable.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"

#include "ShockwaveDeathStrategy.generated.h"

class UAiHealthComponent;
class UAnimMontage;
class UCurveFloat;

USTRUCT(BlueprintType)
struct FShockwaveDeathAnims
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UAnimMontage> CrouchingDeathMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UAnimMontage> StandingDeathMontage;
};

UCLASS(Blueprintable)
class UShockwaveDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	UShockwaveDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;
	void TickStrategy(float DeltaTime) override;

	// Animation rate over the death's time.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TObjectPtr<UCurveFloat> ElectrocutedAnimPlayrate = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FShockwaveDeathAnims DefaultDeathAnimation;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TMap<TSoftClassPtr<APawn>, FShockwaveDeathAnims> DeathAnimsOverride;

	// Upper bound (s) of the random start offset into the montage and the curve.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float MaxDeathAnimOffset = 0.f;

	// Range (s) of the time until the ragdoll.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float DeathDurationMin = 0.f;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	float DeathDurationMax = 0.f;

	float GetElapsedTime() const { return ElapsedTime; }
	float GetDeathEndTime() const { return DeathEndTime; }

protected:
	void PlayShockwaveDeathMontage();

	float ElapsedTime = 0.f;
	float DeathEndTime = 0.f;

	UPROPERTY()
	TObjectPtr<APawn> Pawn = nullptr;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent = nullptr;
};
