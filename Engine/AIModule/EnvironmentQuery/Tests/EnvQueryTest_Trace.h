#pragma once

// Whether a trace between each item and each location of a context hits something; an item passes
// when the result equals BoolValue. The context's actors and the item's own actor are ignored.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTest.h"

#include "EnvQueryTest_Trace.generated.h"

class UEnvQueryContext;
struct FCollisionQueryParams;

UCLASS()
class UEnvQueryTest_Trace : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEnvQueryTest_Trace();

	void RunTest(FEnvQueryInstance& QueryInstance) const override;
	FText GetDescriptionTitle() const override;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	FEnvTraceData TraceData;

	// Trace from the context to the item (otherwise from the item to the context).
	UPROPERTY(EditDefaultsOnly, Category = Trace)
	FAIDataProviderBoolValue TraceFromContext;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	FAIDataProviderFloatValue ItemHeightOffset;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	FAIDataProviderFloatValue ContextHeightOffset;

	UPROPERTY(EditDefaultsOnly, Category = Trace)
	TSubclassOf<UEnvQueryContext> Context;

protected:
	// Traces every item against ContextLocations with TraceParams (plus the item's own actor) and
	// hands each pair's hit to the item iterator; the data-provider values are already bound.
	void TraceItems(FEnvQueryInstance& QueryInstance, const TArray<FVector>& ContextLocations, const FCollisionQueryParams& TraceParams) const;
};
