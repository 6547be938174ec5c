#pragma once

// What the aim-assist tests put in the world beside the player test game mode's player (the
// game's controller, so the game's camera manager and its modifiers): an AI character of a chosen team with a
// skinned body, a cursor snap sphere the controller's trace finds and a capsule that stops it.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "GameFramework/GameModeBase.h"
#include "GenericTeamAgentInterface.h"
#include "PlayerTestGameMode.h"

#include "PlayerAimAssistTestTypes.generated.h"

class UCursorSnapSphereComponent;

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
