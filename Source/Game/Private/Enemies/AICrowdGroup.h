#pragma once

// UAICrowdGroup: a named group of crowd agents that move and are debugged together.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "AICrowdGroup.generated.h"

class UAICrowdAgent;

UCLASS(BlueprintType)
class UAICrowdGroup : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	FString GroupName;

	// Set by the crowd debug cheats; nothing draws the crowd state yet.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd|Debug")
	bool bDrawDebug = false;

	UPROPERTY(BlueprintReadOnly, Category = "Crowd")
	TArray<TObjectPtr<UAICrowdAgent>> Members;
};
