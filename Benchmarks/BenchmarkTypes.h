#pragma once

// Reflected types the benchmark programs serialise.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "BenchmarkTypes.generated.h"

// A save-game sized record: a few numbers, a position, a name and a label.
USTRUCT()
struct FBenchmarkRecord
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	int32 Id = 0;

	UPROPERTY(SaveGame)
	int32 Count = 0;

	UPROPERTY(SaveGame)
	float Health = 0.0f;

	UPROPERTY(SaveGame)
	float Speed = 0.0f;

	UPROPERTY(SaveGame)
	FVector Location = FVector::ZeroVector;

	UPROPERTY(SaveGame)
	FName Kind;

	UPROPERTY(SaveGame)
	FString Label;
};

USTRUCT()
struct FBenchmarkRecordBatch
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	TArray<FBenchmarkRecord> Records;
};
