#pragma once

// UM62HealthComponent: the walker machine's health. Enough damage taken while armed overloads the
// machine: its overload animation plays and its controller is told at the start and at the end;
// AfterOverloadDelay seconds after the end it can overload again.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"

#include "M62HealthComponent.generated.h"

class UAnimMontage;

DECLARE_DELEGATE(FM62OverloadStartDelegate);
DECLARE_DELEGATE_OneParam(FM62OverloadEndDelegate, bool /*bInterrupted*/);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnM62Overloaded);

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class UM62HealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	UM62HealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnTakeDamage(FDamageInfo& Info) override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// The overload animation ended (or was cut short).
	UFUNCTION()
	void OnOverloadAnimEnded(UAnimMontage* Montage, bool bInterrupted);

	bool IsOverloaded() const { return bOverloaded; }
	float GetOverloadAccumulator() const { return OverloadAccumulator; }

	// Damage (health lost) that overloads the machine.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	float OverloadDamageThreshold = 100.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	TObjectPtr<UAnimMontage> OverloadAnimation;
	// Seconds after an overload before damage counts towards the next.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overload")
	float AfterOverloadDelay = 5.f;

	UPROPERTY(BlueprintAssignable, Category = "Overload")
	FOnM62Overloaded OnOverloaded;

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
