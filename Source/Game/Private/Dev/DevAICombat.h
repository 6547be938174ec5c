#pragma once

// ADevAICombat: the fire control of the AI-combat development map. After StartDelay seconds it
// makes the scripting library's forced-shooting call for each AI pawn tagged ShooterTag (at the
// player, for good), aims its look-ats at the player, and then pulls each trigger whenever the
// rifle is idle: the rifle itself ends its bursts, waits its pauses and asks for its reloads. It
// logs the bursts, every hit on the player with its damage, the reloads and, every LookReportInterval
// seconds, the yaw the rifleman's look-at points at next to the yaw of the player.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevAICombat.generated.h"

class AAIRifle;
class APawn;
class UWeaponComponent;

UCLASS()
class ADevAICombat : public AActor
{
	GENERATED_BODY()

public:
	ADevAICombat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName ShooterTag = TEXT("Rifleman");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float LookReportInterval = 1.f;

	UFUNCTION()
	void OnPlayerDamaged(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnShootingStateChanged(bool bStarted);

	UFUNCTION()
	void OnRifleReloading(bool bIsReloading, bool bIsCurrentlyMoving);

private:
	void Start();
	void ReportLook();

	struct FShooter
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<UWeaponComponent> Weapons;
		TWeakObjectPtr<AAIRifle> Rifle;
	};
	TArray<FShooter> Shooters;
	TWeakObjectPtr<APawn> Player;
	bool bStarted = false;
	float SinceLookReport = 0.f;
	int32 Bursts = 0;
	int32 HitsThisBurst = 0;
	float DamageThisBurst = 0.f;
};
