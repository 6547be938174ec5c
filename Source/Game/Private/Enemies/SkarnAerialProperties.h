#pragma once

// FSkarnAerialProperties: the tuning record of the flying heavy machine, filled in per placed
// machine: its searchlight and dodge montages, circling radii and flying heights, the fight origin
// (the invalid location until set), focus angles and its rocket salvos.

#include "CoreMinimal.h"
#include "AITypes.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnAerialProperties.generated.h"

class AActor;
class UAnimMontage;

USTRUCT(BlueprintType)
struct FSkarnAerialProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UAnimMontage> LightLPatrol;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UAnimMontage> LightRPatrol;

	// One is picked at random for each dodge.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	TArray<TObjectPtr<UAnimMontage>> DodgeAnims;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	TObjectPtr<UAnimMontage> WaypointReachedAnim;

	// On the targets component's 0..100 scale.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float MinVisualAttentionToAbortScaning = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float CircleRadius1 = 1500.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float CircleRadius2 = 3000.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float FlyingHeightGround = 2500.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float FlyingHeightAbsolute = 2500.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float FlyingHeightVariation = 500.f;

	// The invalid location means "not set".
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	FVector FightOrigin = FAISystem::InvalidLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	TWeakObjectPtr<AActor> FightOriginActor;

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float MinFocusAngle = -45.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float MaxFocusAngle = 30.f;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	float RocketsShootingDelay = 20.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Aerial")
	FRocketsShootingParameters RocketsShootingParameters;
};
