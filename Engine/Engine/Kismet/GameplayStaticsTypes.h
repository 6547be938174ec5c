#pragma once

// What a projectile-path prediction is asked and answers: the launch, how the flight is traced
// against the world, and the points of the predicted flight up to its first blocking hit.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/KismetSystemLibrary.h"

#include "GameplayStaticsTypes.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FPredictProjectilePathParams
{
	GENERATED_BODY()

	FPredictProjectilePathParams() = default;

	// Traced by channel.
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, ECollisionChannel InTraceChannel, AActor* ActorToIgnore = nullptr)
		: StartLocation(InStartLocation)
		, LaunchVelocity(InLaunchVelocity)
		, bTraceWithCollision(true)
		, ProjectileRadius(InProjectileRadius)
		, MaxSimTime(InMaxSimTime)
		, bTraceWithChannel(true)
		, TraceChannel(InTraceChannel)
	{
		if (ActorToIgnore)
		{
			ActorsToIgnore.Add(ActorToIgnore);
		}
	}

	// Traced against object types.
	FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime, const TArray<TEnumAsByte<EObjectTypeQuery>>& InObjectTypes, AActor* ActorToIgnore = nullptr)
		: StartLocation(InStartLocation)
		, LaunchVelocity(InLaunchVelocity)
		, bTraceWithCollision(true)
		, ProjectileRadius(InProjectileRadius)
		, MaxSimTime(InMaxSimTime)
		, bTraceWithChannel(false)
		, ObjectTypes(InObjectTypes)
	{
		if (ActorToIgnore)
		{
			ActorsToIgnore.Add(ActorToIgnore);
		}
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	FVector StartLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	FVector LaunchVelocity = FVector::ZeroVector;

	// Stop at the first blocking hit; false predicts the whole flight through everything.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceWithCollision = false;

	// Radius of the swept sphere; 0 or less traces lines.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float ProjectileRadius = 0.f;

	// Seconds of flight predicted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float MaxSimTime = 2.f;

	// Trace on TraceChannel (true) or against ObjectTypes (false).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceWithChannel = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TEnumAsByte<ECollisionChannel> TraceChannel = ECC_WorldDynamic;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TArray<TEnumAsByte<EObjectTypeQuery>> ObjectTypes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TArray<AActor*> ActorsToIgnore;

	// Integration steps per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float SimFrequency = 20.f;

	// Gravity along Z; 0 uses the world's.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float OverrideGravityZ = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	TEnumAsByte<EDrawDebugTrace::Type> DrawDebugType = EDrawDebugTrace::None;

	// Seconds the debug drawing stays, for EDrawDebugTrace::ForDuration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	float DrawDebugTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathParams")
	bool bTraceComplex = false;
};

// One point of a predicted flight.
USTRUCT(BlueprintType)
struct FPredictProjectilePathPointData
{
	GENERATED_BODY()

	FPredictProjectilePathPointData() = default;
	FPredictProjectilePathPointData(const FVector& InLocation, const FVector& InVelocity, float InTime)
		: Location(InLocation)
		, Velocity(InVelocity)
		, Time(InTime)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	FVector Location = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	FVector Velocity = FVector::ZeroVector;

	// Seconds since the launch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PredictProjectilePathPointData")
	float Time = 0.f;
};

USTRUCT(BlueprintType)
struct FPredictProjectilePathResult
{
	GENERATED_BODY()

	// The start, every step's end, and the hit location when the flight hit something.
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	TArray<FPredictProjectilePathPointData> PathData;

	// The end of the last step traced (past the hit, when there was one).
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	FPredictProjectilePathPointData LastTraceDestination;

	// The first blocking hit (none when the flight hit nothing).
	UPROPERTY(BlueprintReadOnly, Category = "PredictProjectilePathResult")
	FHitResult HitResult;

	void Reset()
	{
		PathData.Reset();
		LastTraceDestination = FPredictProjectilePathPointData();
		HitResult.Reset(1.f, false);
	}

	void AddPoint(const FVector& Location, const FVector& Velocity, float Time)
	{
		PathData.Emplace(Location, Velocity, Time);
	}
};
