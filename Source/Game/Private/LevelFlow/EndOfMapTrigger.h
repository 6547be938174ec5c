#pragma once

// AEndOfMapTrigger: the placed trigger through which the current map ends and the next one opens.
// The HUD marks it for objectives whose current stage is played on another map.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "EndOfMapTrigger.generated.h"

UCLASS(Blueprintable)
class AEndOfMapTrigger : public AActor
{
	GENERATED_BODY()

public:
	AEndOfMapTrigger(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Objectives continued on another map get a marker on this trigger.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndOfMap")
	bool bShowMinimapIcon = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndOfMap")
	bool bSavePlayerHealth = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndOfMap")
	bool bForceChapterSave = false;

	// A map whose name contains this is an interior map.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EndOfMap")
	FString InteriorLevelSubstring = TEXT("_INT_");
};
