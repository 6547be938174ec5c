#pragma once

// AEQSTestingPawn: a pawn placed in a level to try a query from where it stands. RunEQSQuery runs
// QueryTemplate at once with the pawn as querier and keeps the result; with bTickDuringGame it
// runs again every tick, so moving the pawn shows how the answer changes.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "GameFramework/Character.h"

#include "EQSTestingPawn.generated.h"

class UEnvQuery;

UCLASS()
class AEQSTestingPawn : public ACharacter
{
	GENERATED_BODY()

public:
	AEQSTestingPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	// Runs the query now; false without a query or a world.
	bool RunEQSQuery();

	// The last run's result (null before any).
	const TSharedPtr<FEnvQueryResult>& GetQueryResult() const { return QueryResult; }

	UPROPERTY(EditAnywhere, Category = EQS)
	TObjectPtr<UEnvQuery> QueryTemplate;

	UPROPERTY(EditAnywhere, Category = EQS)
	TArray<FEnvNamedValue> QueryParams;

	UPROPERTY(EditAnywhere, Category = EQS)
	TEnumAsByte<EEnvQueryRunMode::Type> QueryingMode = EEnvQueryRunMode::AllMatching;

	UPROPERTY(EditAnywhere, Category = EQS)
	bool bTickDuringGame = false;

private:
	TSharedPtr<FEnvQueryResult> QueryResult;
};
