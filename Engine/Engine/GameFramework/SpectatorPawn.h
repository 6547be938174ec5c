#pragma once

// ASpectatorPawn: the pawn of a player who only watches (the free camera flies one): it flies,
// ignores the game's time dilation and takes no damage.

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
