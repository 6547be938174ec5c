#pragma once

// An actor that answers as a crowd agent, for the crowd manager tests.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Navigation/CrowdAgentInterface.h"

#include "CrowdTestTypes.generated.h"

UCLASS()
class ACrowdTestAgent : public AActor, public ICrowdAgentInterface
{
	GENERATED_BODY()

public:
	FVector GetCrowdAgentLocation() const override { return GetActorLocation(); }
};
