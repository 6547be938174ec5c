#pragma once

// UInvestigationPointManager: an AI's memory of investigation points: the ones it has used and the
// one handed to it that it is about to use.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InvestigationPointManager.generated.h"

class AInvestigationPoint;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UInvestigationPointManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UInvestigationPointManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The awaited point is used: it joins the used ones and is free again. False without one.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	bool UseCurrentPoint();

	// Forgets every used point and the awaited one.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	void ResetPoints();

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Investigation")
	TArray<TObjectPtr<AInvestigationPoint>> UsedInvestigationPoints;

	UPROPERTY(Transient)
	TObjectPtr<AInvestigationPoint> AwaitingInvestigationPoint = nullptr;
};
