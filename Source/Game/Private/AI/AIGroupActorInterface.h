#pragma once

// IAIGroupActorInterface: a group member's side of the talk with its leader: it takes the leader's
// messages and sends its own to the other members through the leader.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "AIGroupActorInterface.generated.h"

class AActor;
class APawn;
class UAIGroupComponent;
struct FAIGroupMessage;

UINTERFACE(meta = (CannotImplementInterfaceInBlueprint))
class UAIGroupActorInterface : public UInterface
{
	GENERATED_BODY()
};

class IAIGroupActorInterface
{
	GENERATED_BODY()

public:
	// The member's group component (none for actors that only talk to a group).
	virtual UAIGroupComponent* GetAIGroupComponent() const { return nullptr; }
	// A message of the group leader reached this member.
	virtual void ReceiveGroupMessage(const FAIGroupMessage& /*Payload*/) {}
	// Queues Payload at the leader for Recipient (every other member when Recipient is none).
	virtual void SendGroupRequest(const FAIGroupMessage& /*Payload*/, APawn* /*Recipient*/) {}

	// Queues Request at this member's leader for Member, sent by the group component's pawn;
	// dropped without a valid leader or when Member is not one of the leader's members.
	void AddRequestToLeader(const FAIGroupMessage& Request, AActor* Member);
};
