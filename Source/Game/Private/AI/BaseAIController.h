#pragma once

// ABaseAIController: the controller of every AI character of the game.

#include "CoreMinimal.h"
#include "AIController.h"

#include "BaseAIController.generated.h"

UCLASS(Blueprintable)
class ABaseAIController : public AAIController
{
	GENERATED_BODY()

public:
	ABaseAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
