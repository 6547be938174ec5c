/*
 * Holds a drone's editable tuning values as plain data with usable defaults and no logic of its
 * own.
 */
#pragma once

// FDroneProperties: the small drone's tuning record. Its controller publishes all but the flying
// heights to the blackboard.

#include "CoreMinimal.h"

#include "DroneProperties.generated.h"

// A forward declaration is enough, since the record stores only a pointer to the montage.
class UAnimMontage;

// The montage is a reflected property, so garbage collection sees it as long as the record itself
// sits in a reflected property.
USTRUCT(BlueprintType)
struct FDroneProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	TObjectPtr<UAnimMontage> IntroMontage = nullptr;

	// Nothing here keeps this below MaxDistanceFromTarget; the defaults leave a band of 900 units
	// between them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float MinDistanceFromTarget = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float MaxDistanceFromTarget = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float MinDistanceDispersion = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone|Height")
	bool bUseSpecificFlyingHeight = true;

	// In Unreal units, by default one centimetre, so 800 is 8 metres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone|Height")
	float FlyingHeightGround = 800.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone|Height")
	float FlyingHeightAbsolute = 1200.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone|Height")
	float FlyingHeightVariation = 250.f;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float AttackDodgeWaitTime = 0.5f;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float AttackIdleTime = 3.f;

	// Percent.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	int32 ChanceToDodge = 50;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	bool bAllowAttackAndMove = false;
};
