#pragma once

// FSkarnTankProperties: the tuning record of the tracked heavy machine: its patrol and frozen
// montages, track hits, muzzles, second-state fire rates, camera shake, the light sensors' angles
// in and out of the fight, rocket idles and its rocket salvos.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Templates/SubclassOf.h"

#include "SkarnTankProperties.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FSkarnTankProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAnimMontage> LightLPatrol;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAnimMontage> LightRPatrol;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAnimMontage> BodyPatrol;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAnimMontage> FrozenAnimOff;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TObjectPtr<UAnimMontage> FrozenAnimOn;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FrozenTimeInFight = 7.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	int32 TrackHitCountBeforeDestroy = 3;

	UPROPERTY(EditDefaultsOnly, Category = "Tank")
	FName LeftMuzzleName = TEXT("MuzzleSocket");

	UPROPERTY(EditDefaultsOnly, Category = "Tank")
	FName RightMuzzleName = TEXT("MuzzleSocket");

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float SecondStatePlasmaROF = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float SecondStateFakeROF = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FPPCameraShakeRadiusBase = 700.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FPPCameraShakeRadiusMax = 1200.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FPPCameraShakePowerBase = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FPPCameraShakePowerMin = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	TSubclassOf<UCameraShakeBase> CameraShake;

	// Degrees: the light sensors' peripheral vision once the machine turns aggressive.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float InFightSensorsAngle = 45.f;

	// Degrees, on every other state change; the tank takes it from its left light sensor.
	float OutOfFightSensorsAngle = 30.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float FirstStateRocketsIdle = 40.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	float SecondStateRocketsIdle = 20.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tank")
	FRocketsShootingParameters RocketsShootingParameters;

	UPROPERTY(EditDefaultsOnly, Category = "Tank")
	bool bUseMultiTargets = true;
};
