#pragma once

// UEQTest_TraceWithCustomIgnores: the game's trace test of environment queries, which lets the
// designer name extra actors to ignore. These are its eight traces, one per shape and direction;
// each ignores the item's own actor, so an item never blocks its own trace.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "Engine/EngineTypes.h"

#include "EQTest_TraceWithCustomIgnores.generated.h"

class AActor;
class UWorld;
struct FCollisionQueryParams;

UCLASS()
class UEQTest_TraceWithCustomIgnores : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	// True when the trace or sweep finds a blocking hit. Extent is the trace data's (X, Y, Z).
	static bool LineTraceToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool LineTraceFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool BoxSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool BoxSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool SphereSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool SphereSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool CapsuleSweepToItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
	static bool CapsuleSweepFromItem(const FVector& ItemPos, const FVector& ContextPos, AActor* ItemActor, UWorld* World, ECollisionChannel Channel,
		const FCollisionQueryParams& Params, const FVector& Extent);
};
