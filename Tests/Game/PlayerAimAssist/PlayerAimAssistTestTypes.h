#pragma once

// What the aim-assist tests put in the world: the game's controller (so the game's camera manager
// and its modifiers) possessing the player character, and an AI character of a chosen team with a
// skinned body, a cursor snap sphere the controller's trace finds and a capsule that stops it.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GenericTeamAgentInterface.h"

#include "PlayerAimAssistTestTypes.generated.h"

class UCursorSnapSphereComponent;

// The game's game mode: its AI manager answers team attitudes.
UCLASS()
class APlayerAimAssistTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerAimAssistTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AAimAssistTestTarget : public AAICharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AAimAssistTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FGenericTeamId GetGenericTeamId() const override { return TeamId; }

	UPROPERTY()
	TObjectPtr<UCursorSnapSphereComponent> SnapSphere;

	// An enemy's team unless a test makes it a friend.
	FGenericTeamId TeamId = FGenericTeamId(2);
};
