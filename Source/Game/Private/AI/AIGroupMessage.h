#pragma once

// FAIGroupMessage: what a group leader hands a member: any target of the group, or (as
// FAIGroupMessageSector) a free sector of the ring around the member's target.

#include "CoreMinimal.h"
#include "AI/AIGroupMessageType.h"
#include "AI/CircleSector.h"

#include "AIGroupMessage.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FAIGroupMessage
{
	GENERATED_BODY()

	FAIGroupMessage() = default;
	FAIGroupMessage(EAIGroupMessageType InType, AActor* InTarget)
		: Type(InType)
		, Target(InTarget)
	{
	}
	virtual ~FAIGroupMessage() = default;

	EAIGroupMessageType Type = EAIGroupMessageType::Invalid;
	// The answer to AnyTarget.
	AActor* Target = nullptr;
};

USTRUCT(BlueprintType)
struct FAIGroupMessageSector : public FAIGroupMessage
{
	GENERATED_BODY()

	FAIGroupMessageSector()
	{
		Type = EAIGroupMessageType::FreeSector;
	}

	FCircleSector Sector = FCircleSector(0.f, 360.f);
};
