#pragma once

// ABaseEnemyTurret: a stationary enemy with a gun head that turns within a yaw and pitch range,
// sweeps while patrolling and turns faster in battle. Its turret controller tells it of every AI
// state change. A turret on the player's side is stronger: its health and its rifle's damage are
// multiplied by the tuning's factors.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Enemies/EnemyAICharacter.h"
#include "Enemies/Machines/TurretParameters.h"

#include "BaseEnemyTurret.generated.h"

class UAIWeaponComponent;
class UAiHealthComponent;
class ULookAtComponent;

UCLASS(Blueprintable)
class ABaseEnemyTurret : public AEnemyAICharacter
{
	GENERATED_BODY()

public:
	ABaseEnemyTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	ULookAtComponent* GetMainLookAtComponent() const override;

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);
	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);

	// The head's limits and speed for the new AI state (battle or patrol).
	void ChangeState(EAIState NewState);

	// The turret joins NewTeam (only while alive) and, when that is the player's side, is boosted.
	UFUNCTION(BlueprintCallable, Category = "Turret")
	void ChangedSides(EAITeamIdByType NewTeam);

	UFUNCTION()
	void HandleBattleMusicOnDeath(APawn* Pawn);

	// On the player's side: Health times the health factor, then ApplyFriendlyStatMultipliers.
	void ApplyFriendlyMultipliers();
	// MaxHealth times the health factor, the rifle's hit and radial damage times the damage factor.
	void ApplyFriendlyStatMultipliers();

	// The player's side sees this turret as a friend.
	bool IsFriendlyToPlayer() const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Turret")
	TObjectPtr<UAiHealthComponent> HealthComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Turret")
	TObjectPtr<UAIWeaponComponent> WeaponComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	FTurretParameters Parameters;

	// How often ApplyFriendlyStatMultipliers has run on this turret; saved, so a load gives the
	// turret the boosts it had, counted from its unboosted values instead of on top of them.
	UPROPERTY(SaveGame)
	int32 FriendlyStatBoosts = 0;

	float GetSavedPeripheralVisionAngle() const { return SavedPeripheralVisionAngle; }

protected:
	void BeginPlay() override;

	// Puts MaxHealth and the rifle's damage back to their unboosted values times the factors
	// Boosts times over (Health is left alone).
	void RestoreFriendlyStatBoosts(int32 Boosts);

	ULookAtComponent* LookAtComponent = nullptr;
	float SavedPeripheralVisionAngle = 0.f;

private:
	// What the boosts multiply, taken before the first one.
	void CaptureUnboostedStats();
	bool bUnboostedStatsCaptured = false;
	float UnboostedMaxHealth = 0.f;
	int32 UnboostedHitDamage = 0;
	float UnboostedRadialDamage = 0.f;
};
