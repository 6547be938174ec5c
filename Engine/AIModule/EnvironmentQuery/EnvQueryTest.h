#pragma once

// UEnvQueryTest: filters and scores a query's items. RunTest walks the items with the query's
// item iterator and hands each a raw value (a float against the thresholds, or a bool against the
// expected value); items that fail a filtering test are dropped. Once a test has seen every item,
// its raw values are normalised to 0..1 over the items still in, shaped by the scoring equation,
// weighted by the scoring factor and added to each item's score.

#include "CoreMinimal.h"
#include "DataProviders/AIDataProvider.h"
#include "EnvironmentQuery/EnvQueryNode.h"
#include "EnvironmentQuery/EnvQueryTypes.h"

#include "EnvQueryTest.generated.h"

class AActor;
struct FEnvQueryInstance;

UCLASS(Abstract)
class UEnvQueryTest : public UEnvQueryNode
{
	GENERATED_BODY()

public:
	UEnvQueryTest();

	virtual void RunTest(FEnvQueryInstance& /*QueryInstance*/) const {}
	// Turns the raw values of this test into weighted scores added to the items.
	virtual void NormalizeItemScores(FEnvQueryInstance& QueryInstance) const;

	// The test can look at items of ItemTypeClass.
	bool IsSupportedItem(const UClass* ItemTypeClass) const;
	bool IsScoring() const { return TestPurpose != EEnvTestPurpose::Filter; }
	bool IsFiltering() const { return TestPurpose != EEnvTestPurpose::Score; }
	void SetWorkOnFloatValues(bool bWorkOnFloats) { bWorkOnFloatValues = bWorkOnFloats; }
	bool GetWorkOnFloatValues() const { return bWorkOnFloatValues; }

	// The item's place (the zero vector for items without one) and actor (null when not an actor).
	FVector GetItemLocation(FEnvQueryInstance& QueryInstance, int32 ItemIndex) const;
	AActor* GetItemActor(FEnvQueryInstance& QueryInstance, int32 ItemIndex) const;

	FText GetDescriptionDetails() const override;

	// Position in the option's list, as authored.
	UPROPERTY()
	int32 TestOrder = 0;

	UPROPERTY(EditDefaultsOnly, Category = Test)
	TEnumAsByte<EEnvTestPurpose::Type> TestPurpose = EEnvTestPurpose::FilterAndScore;

	UPROPERTY(EditDefaultsOnly, Category = Test)
	FString TestComment;

	UPROPERTY(EditDefaultsOnly, Category = Test)
	TEnumAsByte<EEnvTestFilterOperator::Type> MultipleContextFilterOp = EEnvTestFilterOperator::AllPass;

	UPROPERTY(EditDefaultsOnly, Category = Test)
	TEnumAsByte<EEnvTestScoreOperator::Type> MultipleContextScoreOp = EEnvTestScoreOperator::AverageScore;

	UPROPERTY(EditDefaultsOnly, Category = Filter)
	TEnumAsByte<EEnvTestFilterType::Type> FilterType = EEnvTestFilterType::Range;

	// The expected result of a boolean test.
	UPROPERTY(EditDefaultsOnly, Category = Filter)
	FAIDataProviderBoolValue BoolValue;

	UPROPERTY(EditDefaultsOnly, Category = Filter)
	FAIDataProviderFloatValue FloatValueMin;

	UPROPERTY(EditDefaultsOnly, Category = Filter)
	FAIDataProviderFloatValue FloatValueMax;

	UPROPERTY(EditDefaultsOnly, Category = Score)
	TEnumAsByte<EEnvTestScoreEquation::Type> ScoringEquation = EEnvTestScoreEquation::Linear;

	UPROPERTY(EditDefaultsOnly, Category = Score)
	EEQSNormalizationType NormalizationType = EEQSNormalizationType::Absolute;

	// Weight of this test in an item's score; negative prefers low values.
	UPROPERTY(EditDefaultsOnly, Category = Score)
	FAIDataProviderFloatValue ScoringFactor;

	UPROPERTY()
	TEnumAsByte<EEnvTestCost::Type> Cost = EEnvTestCost::Low;

	// The item types the test works on (and their subclasses).
	UPROPERTY()
	TSubclassOf<UEnvQueryItemType> ValidItemType;

protected:
	// Raw values are floats checked against the thresholds (false: bools against BoolValue).
	UPROPERTY()
	bool bWorkOnFloatValues = true;
};
