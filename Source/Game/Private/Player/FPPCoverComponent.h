#pragma once

// UFPPCoverComponent: tells whether the player's weapon is blocked by an obstacle in front of it
// (a wall close ahead, a friendly in the line of fire), so the first-person body lowers the weapon.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "FPPCoverComponent.generated.h"

class AFPPCharacter;
class AMyPlayerController;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPCoverComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFPPCoverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Surfaces whose normal has an absolute Z of this or more (floors, ceilings, slopes) are no walls.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float MaxWallLean = 0.25f;

	// A wall counts only when the look-at hit is closer than this to the trace start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float MaxDistanceToWall = 45.0f;

	// Range of the friendly-aim test.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float MaxDistanceToFriendly = 300.0f;

	// The player must face the wall within this angle, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	float MaxWallFacingAngle = 55.0f;

	// The weapon is to be lowered.
	UPROPERTY(BlueprintReadWrite, Category = "Cover")
	bool bBehindObstacle = false;

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void OnStartAiming();

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void OnStopAiming();

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void OnStartShooting();

	UFUNCTION(BlueprintCallable, Category = "Cover")
	void OnStopShooting();

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	bool IsWeaponShooting() const { return bWeaponShooting; }
	bool IsWeaponAiming() const { return bWeaponAiming; }

private:
	TWeakObjectPtr<AMyPlayerController> PlayerController;
	TWeakObjectPtr<AFPPCharacter> OwnerCharacter;
	float FriendlyRecheckPeriod = 0.0f;
	float FriendlyRecheckTimer = 0.0f;
	bool bWeaponShooting = false;
	bool bWeaponAiming = false;
};
