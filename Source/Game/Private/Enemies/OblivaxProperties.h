#pragma once

// FOblivaxProperties: the tuning record of the robot soldier, read by its controller.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "OblivaxProperties.generated.h"

class AOblivaxAICharacter;

USTRUCT(BlueprintType)
struct FOblivaxProperties
{
	GENERATED_BODY()

	// The robot steers in the crowd; without it others only avoid it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bUseCrowdSystem = false;

	// The robot may grab and throw its target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	bool bCanThrowTarget = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<AOblivaxAICharacter> CrawlerStateObjectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	TSubclassOf<AOblivaxAICharacter> ZombieStateObjectClass;
};
