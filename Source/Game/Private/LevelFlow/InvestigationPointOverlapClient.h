#pragma once

// UInvestigationPointOverlapClient: the investigation points whose volume its owner (the player)
// stands in now, kept from the owner's begin and end overlaps.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InvestigationPointOverlapClient.generated.h"

class AActor;
class AInvestigationPoint;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UInvestigationPointOverlapClient : public UActorComponent
{
	GENERATED_BODY()

public:
	UInvestigationPointOverlapClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	// An overlap of each begin is listed, even a second one of the same point.
	UFUNCTION()
	void OnOverlap(AActor* OverlappedActor, AActor* Other);
	// The end of an overlap takes every entry of the point off the list.
	UFUNCTION()
	void OnEndOverlap(AActor* OverlappedActor, AActor* Other);

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Investigation")
	TArray<TObjectPtr<AInvestigationPoint>> CurrentInvestigationPoints;
};
