#pragma once

// ADevHUDDirector: runs the first-person HUD on its dev map. The player gets a rifle and fires
// short bursts at a dummy that answers each burst with a hit of its own, a crate to open stands in view, and once a second the
// log gives what the HUD shows: the health number, the ammunition, the heat, the reticle's line
// offsets and colour, the ability cooldowns, the interaction prompt's page and message, and one
// prompt text interpreted for the keyboard and for the gamepad.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "DevHUDDirector.generated.h"

class AFPPCharacter;
class ARifle;
class AWeapon;

UCLASS()
class ADevHUDDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevHUDDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSubclassOf<AWeapon> PlayerRifleClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	int32 PlayerRounds = 60;

	// Shot at in bursts; it answers each with a hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TObjectPtr<AActor> Dummy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float BurstInterval = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float BurstLength = 0.4f;

	// Damage of the dummy's answer to each burst.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float HitBackDamage = 6.f;

	// The prompts row whose text is interpreted in the report.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	FName PromptRow = TEXT("OpenCrate");

private:
	UFUNCTION()
	void OnDummyDamaged(const FDamageInfo& DamageInfo);

	void Arm();
	void StartBurst();
	void StopBurst();
	void HitBack();
	void Report();

	TWeakObjectPtr<AFPPCharacter> Player;
	TWeakObjectPtr<ARifle> Rifle;
	FTimerHandle ArmTimer;
	FTimerHandle BurstTimer;
	FTimerHandle StopTimer;
	FTimerHandle ReportTimer;
	int32 Reports = 0;
};
