#pragma once

// ASpectatorPawn: the pawn of a player who watches: it flies, ignores time dilation of the game
// and does not take damage.

#include "CoreMinimal.h"
#include "GameFramework/DefaultPawn.h"

#include "SpectatorPawn.generated.h"

UCLASS(config = Game, Blueprintable, NotPlaceable)
class ASpectatorPawn : public ADefaultPawn
{
	GENERATED_BODY()

public:
	ASpectatorPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PossessedBy(AController* NewController) override;
};
