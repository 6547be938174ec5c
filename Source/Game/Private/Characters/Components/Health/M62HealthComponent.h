#pragma once

// UM62HealthComponent: the walker machine's health. Enough health lost while damage counts (heals
// do not count against it) overloads the machine: its overload animation plays and its controller
// is told at the start and at the end; damage counts again AfterOverloadDelay seconds after the end.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"

#include "M62HealthComponent.generated.h"

class UAnimMontage;

DECLARE_DELEGATE(FM62OverloadStartDelegate);
DECLARE_DELEGATE_OneParam(FM62OverloadEndDelegate, bool /*bInterrupted*/);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnM62Overloaded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnM62OverloadedFinished, bool, bInterrupted);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UM62HealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	UM62HealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnTakeDamage(FDamageInfo& Info) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	// Not while overloaded.
	bool CanActivateRagdoll() const override;

	// The overload animation ended (or was cut short).
	UFUNCTION()
	void OnOverloadAnimEnded(UAnimMontage* Montage, bool bInterrupted);

	bool IsOverloaded() const { return bOverloaded; }
	float GetOverloadAccumulator() const { return OverloadAccumulator; }

	// Damage (health lost) that overloads the machine.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	float OverloadDamageThreshold = 1200.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	TObjectPtr<UAnimMontage> OverloadAnimation;
	// Seconds after an overload before damage counts towards the next.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	float AfterOverloadDelay = 15.f;

	UPROPERTY(BlueprintAssignable, Category = "Overload")
	FOnM62Overloaded OnOverloaded;

	UPROPERTY(BlueprintAssignable, Category = "Overload")
	FOnM62OverloadedFinished OnOverloadedFinished;

	FM62OverloadStartDelegate OverloadStartDelegate;
	FM62OverloadEndDelegate OverloadEndDelegate;
	bool bOverloadArmed = true;

private:
	void StartOverload();
	void EndOverload(bool bInterrupted);
	void ArmOverload() { bOverloadArmed = true; }

	bool bOverloaded = false;
	float OverloadAccumulator = 0.f;
	FTimerHandle ArmTimer;
};
