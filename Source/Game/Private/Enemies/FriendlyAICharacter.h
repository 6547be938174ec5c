#pragma once

// AFriendlyAICharacter: the allied humanoid that fights on the player's side, the pawn that
// waypoint following expects as the followed character.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "FriendlyAICharacter.generated.h"

USTRUCT(BlueprintType)
struct FFriendlyAIParameters
{
	GENERATED_BODY()

	// The player's shots may hit this friendly; otherwise the player's weapon holds fire on it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly")
	bool bCanBeShotByPlayer = false;
};

UCLASS(Blueprintable)
class AFriendlyAICharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Friendly")
	FFriendlyAIParameters FriendlyParams;
};
