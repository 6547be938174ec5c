#pragma once

// UFlammableComponent: a sphere on a flammable object or character that can be set on fire. So far
// it takes the ignition (who set it and under which controller) and says whether it burns; the
// burning itself (its time, damage pulses and spreading) comes with the world effects.

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"

#include "FlammableComponent.generated.h"

class AController;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnFlammableFireChanged, AActor*, DirectInstigator, AController*, OriginalInstigatorController);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFlammableComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	UFlammableComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the owner on fire when it may catch fire; a new ignition while burning only replaces
	// the instigators and restarts the burn clock.
	UFUNCTION(BlueprintCallable, Category = "Fire")
	void TryCatchFire(AActor* InDirectInstigator, AController* InOriginalInstigatorController);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Fire")
	bool CanCatchFire(AActor* InDirectInstigator, AController* InOriginalInstigatorController);
	virtual bool CanCatchFire_Implementation(AActor* InDirectInstigator, AController* InOriginalInstigatorController);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Fire")
	bool IsOnFire() const { return bOnFire; }

	UPROPERTY(BlueprintAssignable, Category = "Fire")
	FOnFlammableFireChanged OnCatchFireDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	bool bCanCatchFireMultipleTimes = true;

	AActor* GetDirectInstigator() const { return DirectInstigator.Get(); }
	AController* GetOriginalInstigatorController() const { return OriginalInstigatorController.Get(); }

private:
	TWeakObjectPtr<AActor> DirectInstigator;
	TWeakObjectPtr<AController> OriginalInstigatorController;
	bool bHasCaughtFire = false;
	bool bOnFire = false;
	float BurnTime = 0.f;
	float DamageTime = 0.f;
	float SpreadTime = 0.f;
};
