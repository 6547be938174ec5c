#pragma once

// ASneakKillWeapon: carried for stealth kills. It neither shoots nor aims. While it is equipped and
// the player holds at least one of its items, a large sphere round it tells enemies that can be
// killed silently when the player comes near and goes; while the player's focus rests on such an
// enemy that can be killed now it holds its ready pose.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/AccessoryWeaponInterface.h"
#include "Weapons/Weapon.h"

#include "SneakKillWeapon.generated.h"

class UPrimitiveComponent;
class USphereComponent;
struct FHitResult;

UCLASS(Blueprintable)
class ASneakKillWeapon : public AWeapon, public IAccessoryWeaponInterface
{
	GENERATED_BODY()

public:
	ASneakKillWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The ready pose.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SneakKill")
	FWeaponAnim ActiveAnimation;

	// The consumable the weapon depends on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SneakKill")
	TSubclassOf<ABackpackItem> ItemClass;

	// Tells sneak-kill candidates of the player's approach; off until equipped with items.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "SneakKill")
	TObjectPtr<USphereComponent> ActivationSphere;

	UFUNCTION()
	void OnActivationSphereBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnActivationSphereEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// The experience a sneak kill awards, for the whole program.
	UFUNCTION(BlueprintCallable, Category = "SneakKill")
	static void SetExpForSneakyKill(int32 Value);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "SneakKill")
	static int32 GetExpForSneakyKill();

	// The ready pose plays while true; an unchanged value does nothing.
	UFUNCTION(BlueprintCallable, Category = "SneakKill")
	void SetSneakKillActive(bool bActive);

	bool IsSneakKillActive() const { return bSneakKillActive; }

	// The backpack's count of ItemClass.
	int32 GetAmountOfItems() const override;

	void PostInitializeComponents() override;
	void OnEquipped() override;
	void OnUnequipped() override;
	void StartShooting_Implementation() override {}
	void StopShooting_Implementation(bool /*bImmediately*/) override {}
	void StartAiming_Implementation() override {}
	void StopAiming_Implementation() override {}
	bool CanBeEquipped_Implementation() override { return false; }

private:
	bool bSneakKillActive = false;
	static int32 ExpForSneakyKill;
};
