#pragma once

// The classes the highlighting suite builds its world from (the player test game mode brings the
// game's framework and the player character): a highlightable object with two meshes (two material slots each, given by the
// test) that reports what the test tells it to and counts how often it is asked.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Player/Vision/ObjectHighlightInterface.h"
#include "PlayerTestGameMode.h"

#include "HighlightingTestTypes.generated.h"

class UStaticMeshComponent;

UCLASS()
class AHighlightTestObject : public AActor, public IObjectHighlightInterface
{
	GENERATED_BODY()

public:
	AHighlightTestObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void GetHighlightMeshes_Implementation(TArray<FMeshHighlightData>& Meshes) override
	{
		++Asks;
		Meshes = Report;
	}

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Lamp;
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Frame;

	TArray<FMeshHighlightData> Report;
	int32 Asks = 0;
};

// Looks the same but cannot be highlighted.
UCLASS()
class AHighlightTestPlainObject : public AActor
{
	GENERATED_BODY()
};
