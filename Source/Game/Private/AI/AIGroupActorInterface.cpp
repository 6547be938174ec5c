/*
 * Forwards a member's request to its group leader, naming the sending pawn and the receiving one.
 */
#include "AI/AIGroupActorInterface.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupMessage.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

void IAIGroupActorInterface::AddRequestToLeader(const FAIGroupMessage& Request, AActor* Member)
{
	const UAIGroupComponent* Group = GetAIGroupComponent();
	AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr;
	APawn* MemberPawn = Cast<APawn>(Member);
	if (!Leader || !MemberPawn || !Leader->IsMember(MemberPawn))
	{
		return;
	}
	AActor* Owner = Group->GetOwner();
	APawn* Instigator = Cast<APawn>(Owner);
	// The group component may sit on a pawn or on its controller; a controller without a pawn
	// gives a null instigator.
	if (const AController* Controller = Cast<AController>(Owner))
	{
		Instigator = Controller->GetPawn();
	}
	Leader->AddMemberRequest(Instigator, Request, MemberPawn);
}
