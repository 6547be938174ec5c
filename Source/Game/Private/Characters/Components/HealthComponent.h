#pragma once

// UHealthComponent: gives an actor health and a death. Every damageable character carries one.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Math/Vector.h"

#include "HealthComponent.generated.h"

class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHealthComponentDeath, APawn*, Pawn);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UHealthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A health of -1 (not set by a save or a designer) starts at MaxHealth.
	void InitializeComponent() override;

	// Kills the owner at once; nothing when it is already without health.
	UFUNCTION(BlueprintCallable, Category = "Health")
	virtual void ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	virtual bool IsAlive() const { return Health > 0.f; }

	// Set once by the death, whichever way it came.
	bool IsDead() const { return bIsDead; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Health")
	float GetHealthPercentage() const { return MaxHealth != 0.f ? Health / MaxHealth : 0.f; }

	// Fired once at death with the dead owner (null when the owner is not a pawn).
	UPROPERTY(BlueprintAssignable, Category = "Health")
	FOnHealthComponentDeath OnDeath;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Health")
	float Health = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	float MaxHealth = 1000.f;

	// World time in seconds at death; -1 while alive.
	float DeathTime = -1.f;

protected:
	virtual void MakeHimDead();

	bool bIsDead = false;
};
