#pragma once

// AMeleeWeapon: a weapon used at arm's length. Its "shot" is a swing: each swing plays an attack
// animation, and when the animation is over a held attack swings again (at once or after
// AttackInterval). The animation tells the weapon the moment the swing connects.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Weapon.h"

#include "MeleeWeapon.generated.h"

class AHitEffect;

DECLARE_MULTICAST_DELEGATE(FOnMeleeAttackFinished);
DECLARE_MULTICAST_DELEGATE(FOnMeleeAttackStarted);

UCLASS(Blueprintable)
class AMeleeWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EWeaponDamageCategory GetWeaponDamageCategory() const override { return EWeaponDamageCategory::Melee; }

	// The hit moment of a swing, as the melee-hit notify reaches it: whatever kind of melee weapon
	// this is resolves the hit its own way.
	void ExecuteMeleeHit() { MeleeHitTrace(); }

	// Reach of a swing; the holder will not swing at a friendly within it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float WeaponRange = 100.f;

	// Damage of one hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float HitDamage = 10.f;

	// Pause before the next swing of a held attack.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float AttackInterval = 0.f;

	// Loudness of a swing's noise.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float NoiseLevel = 0.75f;

	// One swing per press.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bSingleShotMode = false;

	// Hit effect of the player's swing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TSubclassOf<AHitEffect> ImpactTemplate;

	// One is picked per swing; the shoot animation when empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TArray<FWeaponAnim> AttackAnims;

	// The attack is over.
	FOnMeleeAttackFinished MeleeAttackFinishedDelegate;

	// A swing starts.
	FOnMeleeAttackStarted MeleeAttackStartedDelegate;

	// One swing: its animation, noise and the timer that decides on the next.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Melee")
	void ActualStartAttack();

	// A swing's animation has ended: swing again while the attack is wanted, else stop.
	UFUNCTION()
	void CheckShooting();

	// The holder stopped using its weapons: pending swings are cancelled.
	UFUNCTION()
	void OnMeleeStopUsing();

	UFUNCTION(BlueprintImplementableEvent, Category = "Melee")
	void OnDamageDealed();

	float GetWeaponRange_Implementation() const override { return WeaponRange; }

	// Wants the attack; swings unless a swing runs already.
	void StartShooting_Implementation() override;

	// The attack is no longer wanted. A running swing finishes first unless bImmediately.
	void StopShooting_Implementation(bool bImmediately) override;

	// Also listens to the holder's stop-using notification.
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;

	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// A weapon taken from its holder swings no more.
	void DetachFromOwner(const FDetachmentTransformRules& DetachmentRules) override;

	bool WantsToAttack() const { return bWantsToAttack; }
	const FWeaponAnim* GetLastAttackAnim() const;

	// ---- Virtual operations, in slot order ----

	virtual void ActualStartAttack_Implementation();
	// Any entry of AttackAnims but the previous one (when there are two or more); null when the
	// list is empty.
	virtual const FWeaponAnim* PickAttackAnim();
	// Resolves the hit of the current swing: a trace along the aim with melee point damage.
	virtual void MeleeHitTrace();

protected:
	// Ends the attack: the base weapon's stop, then the finished event.
	void EndAttack();
	// The swing timers and the base stop, then the finished event.
	void StopAttackNow();

	bool bWantsToAttack = false;
	FTimerHandle NextSwingTimer;
	FTimerHandle SwingEndTimer;
	// Index into AttackAnims of the previous swing; INDEX_NONE before the first.
	int32 LastAttackAnimIndex = INDEX_NONE;
	// The current swing played nothing.
	bool bSwingWithoutAnimation = false;

private:
	FDelegateHandle StopUsingHandle;
	TWeakObjectPtr<UWeaponComponent> StopUsingSource;
	void UnbindStopUsing();
	// A swing and the base start (CheckShooting's next swing and the first one).
	void BeginSwing();
};
