#pragma once

// UInvestigationPointOverlapClient: keeps the investigation points the player stands in.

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
