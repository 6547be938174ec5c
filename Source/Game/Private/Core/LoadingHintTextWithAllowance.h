#pragma once

// FLoadingHintTextWithAllowance: a loading-screen hint and the game types in which it may show.

#include "CoreMinimal.h"
#include "Core/Framework/GameModeTypes.h"

#include "LoadingHintTextWithAllowance.generated.h"

USTRUCT(BlueprintType)
struct FLoadingHintTextWithAllowance
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hint")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hint")
	TArray<ENewGameType> Allowance;
};
