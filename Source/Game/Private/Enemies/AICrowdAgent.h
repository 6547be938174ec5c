#pragma once

// UAICrowdAgent: one agent of a map's crowd, as the crowd manager knows it.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "AICrowdAgent.generated.h"

UCLASS(BlueprintType)
class UAICrowdAgent : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	FString AgentName;

	// Set by the crowd debug cheats; nothing draws the crowd state yet.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd|Debug")
	bool bDrawDebug = false;
};
