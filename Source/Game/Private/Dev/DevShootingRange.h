#pragma once

// ADevShootingRange: the trigger of the shooting-range development map. Once the map has started
// (or StartDelay seconds later) it holds the trigger of every armed pawn that nobody plays (those
// with ShooterTag when one is given) for HoldSeconds, pulling it again
// every PullInterval while the weapon is not firing (single-shot rifles, a rifle back from its
// overheat), and logs each shot, each hit on a target with its damage, and each overheat and its
// cooling.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevShootingRange.generated.h"

class ARifle;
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

	// Seconds from the start of the map to the first pull; 0 pulls on the first frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float StartDelay = 0.f;

	// Only the armed pawns with this actor tag shoot (none: every armed pawn nobody plays).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	FName ShooterTag;

	// Above 0, each shot is also reported as a noise of this loudness made by the rifle with no
	// instigator: the AI hears the player's noises and such world noises, not its fellow pawns'.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Range")
	float ShotNoiseLoudness = 0.f;

	UFUNCTION()
	void OnTargetDamaged(const FDamageInfo& DamageInfo);

private:
	// On the first frame, when every placed pawn holds its weapon.
	void PressTriggers();
	void PullAgain();
	void ReleaseTriggers();
	void WatchRifle(ARifle& Rifle);

	TArray<TWeakObjectPtr<UWeaponComponent>> Holders;
	TMap<TWeakObjectPtr<ARifle>, int32> ShotCounts;
	FTimerHandle PullTimer;
	FTimerHandle ReleaseTimer;
};
