#pragma once

// ADevInteractionPawn: an AI character with the pawn side of interaction, standing beside the
// interaction map's automatic object.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "DevInteractionPawn.generated.h"

class UPawnInteractionComponent;

UCLASS()
class ADevInteractionPawn : public AAICharacter
{
	GENERATED_BODY()

public:
	ADevInteractionPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, Category = "Dev")
	TObjectPtr<UPawnInteractionComponent> PawnInteraction;
};
