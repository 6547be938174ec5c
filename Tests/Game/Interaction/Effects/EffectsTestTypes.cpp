#include "EffectsTestTypes.h"

#include "Core/Framework/MyGameState.h"

AEffectsTestMode::AEffectsTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}
