#pragma once

// UWeaponShootAfterDeathComponent: a dying enemy keeps its trigger pulled. At the owner's death the
// weapon it holds fires for ShootingTime seconds, restarted whenever it stops (an empty clip, the
// end of a burst), and is kept awake on the dead, switched-off owner until the time is up.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WeaponShootAfterDeathComponent.generated.h"

class APawn;
class AWeapon;
class UHealthComponent;
class UWeaponComponent;

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponShootAfterDeathComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWeaponShootAfterDeathComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds of fire after death; 0 or less switches the behaviour off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shoot After Death")
	float ShootingTime = 5.0f;

	// The rifle's idle timer goes back to -1 when the fire starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shoot After Death")
	bool bResetIdleTicks = false;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Shoot After Death")
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Shoot After Death")
	TObjectPtr<UWeaponComponent> WeaponComponent;

	// Follows InWeaponComponent: its held weapon now, else the next one it equips.
	UFUNCTION(BlueprintCallable, Category = "Shoot After Death")
	void SetWeaponComponent(UWeaponComponent* InWeaponComponent);

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnEquipped(UWeaponComponent* InWeaponComponent, AWeapon* InWeapon);

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	bool IsShootingAfterDeath() const { return bShootingAfterDeath; }
	AWeapon* GetWeapon() const { return Weapon.Get(); }

private:
	// The fire time is over: the weapon stops and goes to sleep with its dead owner.
	void OnStopTimer();
	// The weapon that will fire, kept awake while its owner is switched off.
	void TakeWeapon(AWeapon* InWeapon);

	FTimerHandle StopTimer;
	bool bShootingAfterDeath = false;
	TWeakObjectPtr<AWeapon> Weapon;
};
