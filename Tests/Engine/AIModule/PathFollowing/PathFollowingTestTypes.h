#pragma once

// Actors and listeners the path-following tests build their maps and checks from.

#include "CoreMinimal.h"
#include "AITypes.h"
#include "GameFramework/Actor.h"
#include "Navigation/PathFollowingComponent.h"

#include "PathFollowingTestTypes.generated.h"

class UBoxComponent;

// A solid box: floors and walls of the test maps.
UCLASS()
class APathTestBlock : public AActor
{
	GENERATED_BODY()

public:
	APathTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Hears ReceiveMoveCompleted the way script listeners do (by UFUNCTION).
UCLASS()
class UPathTestMoveListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnMoveCompleted(FAIRequestID RequestID, EPathFollowingResult::Type Result);

	TArray<FAIRequestID> RequestIDs;
	TArray<EPathFollowingResult::Type> Results;
};
