#pragma once

// ACrowdGroupLeader: the group leader of a civilian crowd group. Its members join and leave through
// the leader's member operations, which the crowd extends.

#include "CoreMinimal.h"
#include "AI/AIGroupLeader.h"

#include "CrowdGroupLeader.generated.h"

UCLASS(Blueprintable)
class ACrowdGroupLeader : public AAIGroupLeader
{
	GENERATED_BODY()

public:
	void RegisterMember(APawn* Pawn) override;
	void UnregisterMember(APawn* Pawn) override;
};
