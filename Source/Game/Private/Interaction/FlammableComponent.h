#pragma once

// UFlammableComponent: a sphere on a flammable object or character that can be set on fire. Once
// lit it burns for FireTime seconds (for ever at 0), hurts its own owner every DamageInterval and,
// after SpreadFireDelay, lights the flammables of the actors it overlaps.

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

	// A burning, spreading flammable lights whatever flammable comes to overlap it.
	UFUNCTION()
	void OnOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Seconds of burning before the fire spreads.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	float SpreadFireDelay = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	bool bShouldEverSpreadFire = true;

	// Seconds of burning; 0 or less burns for ever.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	float FireTime = 5.f;

	UPROPERTY(BlueprintAssignable, Category = "Fire")
	FOnFlammableFireChanged OnCatchFireDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Fire")
	FOnFlammableFireChanged OnStopFireDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	bool bCanCatchFireMultipleTimes = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	bool bStartOnFire = false;

	// For designers' own logic; the burning here does not read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	bool bShouldTakeDamageOverTime = false;

	// Seconds between two damage pulses to the owner.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	float DamageInterval = 1.f;

	// Damage of each pulse; 0 hurts nobody.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	float Damage = 10.f;

	bool IsSpreadingFire() const { return bSpreadingFire; }

	AActor* GetDirectInstigator() const { return DirectInstigator.Get(); }
	AController* GetOriginalInstigatorController() const { return OriginalInstigatorController.Get(); }

private:
	TWeakObjectPtr<AActor> DirectInstigator;
	TWeakObjectPtr<AController> OriginalInstigatorController;
	bool bHasCaughtFire = false;
	bool bOnFire = false;
	bool bSpreadingFire = false;
	float BurnTime = 0.f;
	float DamageTime = 0.f;
	float SpreadTime = 0.f;
};
