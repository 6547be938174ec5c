#pragma once

// UInvestigationPointOverlapClient: the investigation points the player stands in. Still partial: the list is kept, nothing fills it yet.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InvestigationPointOverlapClient.generated.h"

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UInvestigationPointOverlapClient : public UActorComponent
{
	GENERATED_BODY()

public:
	UInvestigationPointOverlapClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Investigation")
	TArray<TObjectPtr<AActor>> CurrentInvestigationPoints;
};
