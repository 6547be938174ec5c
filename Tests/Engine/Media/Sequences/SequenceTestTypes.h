#pragma once

// An actor that writes the sequence events it receives into a shared log, and a listener that
// counts what a sequence player broadcasts.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

#include "SequenceTestTypes.generated.h"

class UCameraComponent;

UCLASS()
class ASequenceEventReceiver : public AActor
{
	GENERATED_BODY()

public:
	// "<actor label>:<function>" in the order received.
	static TArray<FString>& Log();

	UFUNCTION()
	void OnMark() { Log().Add(Label + TEXT(":OnMark")); }

	UFUNCTION()
	void OnMaster() { Log().Add(Label + TEXT(":OnMaster")); }

	UFUNCTION()
	void OnLate() { Log().Add(Label + TEXT(":OnLate")); }

	FString Label = TEXT("Receiver");
};

UCLASS()
class USequenceTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleFinished() { ++Finished; }

	UFUNCTION()
	void HandleStop() { ++Stopped; }

	UFUNCTION()
	void HandleCameraCut(UCameraComponent* Camera) { Cuts.Add(Camera); }

	int32 Finished = 0;
	int32 Stopped = 0;
	TArray<UCameraComponent*> Cuts;
};
