#pragma once

// ADevShootingRange: the trigger of the shooting-range development map. Once the map has started
// (or StartDelay seconds later) it holds the trigger of every armed pawn that nobody plays (those
// with ShooterTag when one is given) for HoldSeconds, pulling it again every PullInterval while the
// weapon is not firing (single-shot rifles, a rifle back from its overheat), and logs each shot, each
// hit on a target with its damage, and each overheat and its cooling. The player's rifle
// (PlayerRifleClass) first takes PlayerRiflePerks from the upgrade board (equipped twice, so each
// perk shows it is applied once); half-way the player changes to PlayerShotgunClass. After each of
// the player's shots the range logs the pellets of a shell and the HUD's ammunition counters.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "DevShootingRange.generated.h"

class AFPPRifle;
class APawn;
class ARifle;
class AWeapon;
class UFPPWeaponComponent;
class UWeaponComponent;

UCLASS()
class ADevShootingRange : public AActor
{
	GENERATED_BODY()

public:
	ADevShootingRange(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float HoldSeconds = 4.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float PullInterval = 0.5f;

	// The perks the upgrade board gives the player's rifle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	TArray<EWeaponUpgrade> PlayerRiflePerks;

	// What the range hands the player first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	TSubclassOf<AWeapon> PlayerRifleClass;

	// What the player changes to half-way, with shells for it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	TSubclassOf<AWeapon> PlayerShotgunClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	int32 PlayerShells = 18;

	// Seconds from the start of the map to the first pull; 0 pulls on the first frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float StartDelay = 0.f;

	// Only the armed pawns with this actor tag shoot (none: every armed pawn nobody plays).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	FName ShooterTag;

	// Above 0, each shot is also reported as a noise of this loudness made by the rifle with no
	// instigator: the AI hears the player's noises and such world noises, not its fellow pawns'.
	// A shot of the player's is reported as the player's noise where the shot lands.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float ShotNoiseLoudness = 0.f;

	UFUNCTION()
	void OnTargetDamaged(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnPlayerPerk(EWeaponUpgrade Perk, bool bActivated);

private:
	// On the first frame, when every placed pawn holds its weapon.
	void PressTriggers();
	void PullAgain();
	void ReleaseTriggers();
	// The player's shot as its noise where the shot lands.
	void ReportPlayerShotNoise(ARifle& Rifle, APawn& Player);
	void WatchRifle(ARifle& Rifle);
	// The board's perks on the player's rifle, and its trigger held.
	void ArmPlayer(UFPPWeaponComponent& Holder, AFPPRifle& Rifle);
	void ChangePlayerToShotgun();
	// A new weapon of Class in the player's hands, loaded from the backpack (shells added when it
	// holds none).
	ARifle* GivePlayer(UFPPWeaponComponent& Holder, TSubclassOf<AWeapon> Class) { return GiveRifle(Holder, Class, PlayerShells); }

public:
	// A rifle of Class spawned into the holder's hands, loaded, with Rounds of its ammunition in
	// the backpack when it has none; also for other dev maps that arm the player.
	static ARifle* GiveRifle(UFPPWeaponComponent& Holder, TSubclassOf<AWeapon> Class, int32 Rounds);

private:
	// After a shot of the player's: the pellets of a shell and the HUD's counters.
	void LogPlayerShot(ARifle& Rifle, int32 Shot);

	TWeakObjectPtr<UFPPWeaponComponent> PlayerHolder;
	FTimerHandle ShotgunTimer;

	TArray<TWeakObjectPtr<UWeaponComponent>> Holders;
	TMap<TWeakObjectPtr<ARifle>, int32> ShotCounts;
	FTimerHandle PullTimer;
	FTimerHandle ReleaseTimer;
};
