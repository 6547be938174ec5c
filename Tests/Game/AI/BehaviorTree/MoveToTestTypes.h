#pragma once

// The flying side of the move-to tasks: a drone on the game's flying movement, updated whether
// or not it is seen, and a game AI controller that follows its paths the flying way.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/FloatingPawn.h"

#include "MoveToTestTypes.generated.h"

UCLASS()
class AMoveToTestDrone : public AFloatingPawn
{
	GENERATED_BODY()

public:
	AMoveToTestDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AMoveToTestFlyingController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AMoveToTestFlyingController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;
};
