#pragma once

// AFriendlyAICharacter: the allied humanoid that fights on the player's side, the pawn that
// waypoint following expects as the followed character.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "FriendlyAICharacter.generated.h"

UCLASS(Blueprintable)
class AFriendlyAICharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
