/*
 * Gives tests their common item access and turns one finished test's raw results into score. The
 * location and actor helpers check the query's item type before reading an item's bytes.
 * NormalizeItemScores works on the test at CurrentTest and needs the raw results of all remaining
 * items in place, because the lowest and highest of them set the scale.
 */
#include "EnvironmentQuery/EnvQueryTest.h"

#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "Math/UnrealMathUtility.h"

UEnvQueryTest::UEnvQueryTest()
{
	BoolValue.DefaultValue = true;
	ScoringFactor.DefaultValue = 1.f;
	// The base item type accepts every item class; a subclass narrows this to the items it can
	// read.
	ValidItemType = UEnvQueryItemType::StaticClass();
}

bool UEnvQueryTest::IsSupportedItem(const UClass* ItemTypeClass) const
{
	return ItemTypeClass && ValidItemType && ItemTypeClass->IsChildOf(ValidItemType);
}

FVector UEnvQueryTest::GetItemLocation(FEnvQueryInstance& QueryInstance, int32 ItemIndex) const
{
	// The type check must come first: the raw bytes only make sense to the class that describes
	// them.
	if (!QueryInstance.ItemType || !QueryInstance.ItemType->IsChildOf(UEnvQueryItemType_VectorBase::StaticClass()))
	{
		return FVector::ZeroVector;
	}
	return QueryInstance.ItemType->GetDefaultObject<UEnvQueryItemType_VectorBase>()->GetItemLocation(QueryInstance.GetItemRawMemory(ItemIndex));
}

AActor* UEnvQueryTest::GetItemActor(FEnvQueryInstance& QueryInstance, int32 ItemIndex) const
{
	if (!QueryInstance.ItemType || !QueryInstance.ItemType->IsChildOf(UEnvQueryItemType_Actor::StaticClass()))
	{
		return nullptr;
	}
	return UEnvQueryItemType_Actor::GetValue(QueryInstance.GetItemRawMemory(ItemIndex));
}

void UEnvQueryTest::NormalizeItemScores(FEnvQueryInstance& QueryInstance) const
{
	if (!IsScoring())
	{
		return;
	}
	// The test object is shared between runs, so the factor is bound to this run's querier and id
	// before it is read.
	ScoringFactor.BindData(QueryInstance.Owner.Get(), QueryInstance.QueryID);
	const float Factor = ScoringFactor.GetValue();
	const int32 TestIndex = QueryInstance.CurrentTest;
	TArray<FEnvQueryItem>& Items = QueryInstance.Items;
	TArray<FEnvQueryItemDetails>& Details = QueryInstance.ItemDetails;

	float MinScore = TNumericLimits<float>::Max();
	float MaxScore = -TNumericLimits<float>::Max();
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (!Items[Index].bIsDiscarded)
		{
			const float Raw = Details[Index].TestResults[TestIndex];
			MinScore = FMath::Min(MinScore, Raw);
			MaxScore = FMath::Max(MaxScore, Raw);
		}
	}
	// Raw values 2, 4 and 8 become 0.25, 0.5 and 1 from the zero base, but 0, 0.33 and 1 when
	// RelativeToScores keeps 2 as the base.
	if (NormalizationType == EEQSNormalizationType::Absolute)
	{
		MinScore = FMath::Min(0.f, MinScore);
	}
	const float Range = MaxScore - MinScore;
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (Items[Index].bIsDiscarded)
		{
			continue;
		}
		const float Raw = Details[Index].TestResults[TestIndex];
		// All items alike: each is as good as the best, unless they all sit at the zero base.
		const float Normalized = Range > 0.f ? FMath::Clamp((Raw - MinScore) / Range, 0.f, 1.f)
			: (NormalizationType == EEQSNormalizationType::RelativeToScores ? 1.f : 0.f);
		float Shaped = Normalized;
		switch (ScoringEquation)
		{
		case EEnvTestScoreEquation::Square:
			Shaped = Normalized * Normalized;
			break;
		case EEnvTestScoreEquation::InverseLinear:
			Shaped = 1.f - Normalized;
			break;
		case EEnvTestScoreEquation::SquareRoot:
			Shaped = FMath::Sqrt(Normalized);
			break;
		case EEnvTestScoreEquation::Constant:
			Shaped = 1.f;
			break;
		default:
			break;
		}
		// A normalized 0.5 under Square is 0.25, and a factor of 2 makes it 0.5. The sum in Score
		// builds up over the tests, while TestWeightedScores keeps this test's share.
		const float Weighted = Shaped * Factor;
		Items[Index].Score += Weighted;
		Details[Index].TestWeightedScores[TestIndex] = Weighted;
	}
}

FText UEnvQueryTest::GetDescriptionDetails() const
{
	// Indexed by the value of TestPurpose, so the texts must keep the order of that enum.
	static const TCHAR* const Purposes[] = {TEXT("filter"), TEXT("score"), TEXT("filter and score")};
	return FText::FromString(FString::Printf(TEXT("%s, factor %.2f"), Purposes[FMath::Clamp(int32(TestPurpose), 0, 2)], ScoringFactor.DefaultValue));
}
