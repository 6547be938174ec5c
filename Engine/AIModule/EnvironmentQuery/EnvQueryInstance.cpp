/*
 * Runs one query as a small state machine. Setup collects the usable options and sorts their
 * tests; each ExecuteOneStep then either generates the current option's items or runs its current
 * test, wholly or in part. CurrentTest holds the state: INDEX_NONE means generate, any other value
 * indexes the option's tests. Tests report through ItemIterator, which discards failing items and
 * notes where to resume when time runs out. The first option left with valid items goes to
 * FinalizeQuery, and an option left without any hands over to the next. Setup has to come before
 * the first step.
 */
#include "EnvironmentQuery/EnvQueryInstance.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Item.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryOption.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "HAL/PlatformTime.h"
#include "Math/UnrealMathUtility.h"

void FEnvQueryInstance::Setup(const UEnvQuery& Query, UObject* InOwner, UWorld* InWorld, EEnvQueryRunMode::Type InMode)
{
	QueryTemplate = &Query;
	QueryName = Query.GetName();
	Owner = InOwner;
	World = InWorld;
	Mode = InMode;
	// An instance the query manager runs again starts as a new one, keeping only its storage.
	Status = EEnvQueryStatus::Processing;
	OptionIndex = 0;
	NumSteps = 0;
	// Reset here, so a caller that wants a run without a clock has to set it after Setup.
	bIgnoreTimeLimit = false;
	CurrentIterationItem = INDEX_NONE;
	ContextCache.Reset();
	Items.Reset();
	RawData.Reset();
	SetNumItemDetails(0);
	// Option entries are kept (not destroyed) so that their test lists keep their storage.
	Options.SetNum(FMath::Max(Options.Num(), Query.Options.Num()), EAllowShrinking::No);
	// Counts the entries filled so far and falls behind Index when an option is skipped. If option
	// 1 of 0 to 2 is unusable, entries 0 and 1 get SourceIndex 0 and 2.
	int32 NumOptions = 0;
	for (int32 Index = 0; Index < Query.Options.Num(); ++Index)
	{
		const UEnvQueryOption* Option = Query.Options[Index];
		const UEnvQueryGenerator* Generator = Option ? Option->Generator.Get() : nullptr;
		if (!Generator || !Generator->ItemType)
		{
			UE_LOG(LogEQS, Warning, TEXT("Query %s: option %d has no generator and is skipped"), *QueryName, Index);
			continue;
		}
		FEnvQueryOptionInstance& OptionInstance = Options[NumOptions++];
		OptionInstance.Generator = Generator;
		OptionInstance.ItemType = Generator->ItemType;
		OptionInstance.SourceIndex = Index;
		OptionInstance.Tests.Reset();
		for (const UEnvQueryTest* Test : Option->Tests)
		{
			if (!Test)
			{
				continue;
			}
			if (!Test->IsSupportedItem(Generator->ItemType))
			{
				UE_LOG(LogEQS, Warning, TEXT("Query %s: test %s cannot read items of %s and is skipped"), *QueryName, *Test->GetName(),
					*Generator->ItemType->GetName());
				continue;
			}
			OptionInstance.Tests.Add(Test);
		}
		// Cheap tests first; at equal cost the filtering ones, so scoring sees fewer items.
		OptionInstance.Tests.StableSort([](const UEnvQueryTest& A, const UEnvQueryTest& B)
		{
			if (A.Cost != B.Cost)
			{
				return A.Cost < B.Cost;
			}
			// Two filtering tests compare as equal, and the stable sort then keeps their order in
			// the asset. The sorted order is the one that indexes TestResults and FailedTestIndex.
			return A.IsFiltering() && !B.IsFiltering();
		});
	}
	// Cuts off entries left from an earlier run with more options, which would otherwise run as
	// fallbacks.
	Options.SetNum(NumOptions, EAllowShrinking::No);
	if (Options.Num() == 0)
	{
		MarkAsFailed();
		return;
	}
	StartOption(0);
}

void FEnvQueryInstance::StartOption(int32 Index)
{
	CurrentOption = Index;
	OptionIndex = Options[Index].SourceIndex;
	ItemType = Options[Index].ItemType;
	// AddItemData takes ValueSize bytes per item, so this must be set before the generator runs.
	ValueSize = ItemType->GetDefaultObject<UEnvQueryItemType>()->GetValueSize();
	Items.Reset();
	RawData.Reset();
	SetNumItemDetails(0);
	ValidItemCount = 0;
	// Sends the next step to generation instead of to a test.
	CurrentTest = INDEX_NONE;
	CurrentTestStartingItem = 0;
}

void FEnvQueryInstance::MarkAsAborted()
{
	Status = EEnvQueryStatus::Aborted;
	Items.Reset();
}

void FEnvQueryInstance::MarkAsFailed()
{
	Status = EEnvQueryStatus::Failed;
	Items.Reset();
}

void FEnvQueryInstance::ExecuteOneStep(double TimeLimit)
{
	if (IsFinished())
	{
		return;
	}
	// The options hold plain pointers to generators and tests of the query asset, so the run ends
	// here before touching them once the asset is gone.
	if (!QueryTemplate.IsValid())
	{
		MarkAsAborted();
		return;
	}
	++NumSteps;
	StepDeadline = FPlatformTime::Seconds() + TimeLimit;
	const FEnvQueryOptionInstance& Option = Options[CurrentOption];
	if (CurrentTest == INDEX_NONE)
	{
		// Called once per option and not split: the deadline only matters to the tests.
		Option.Generator->GenerateItems(*this);
		ValidItemCount = Items.Num();
		const int32 NumTests = Option.Tests.Num();
		SetNumItemDetails(Items.Num());
		for (FEnvQueryItemDetails& Details : ItemDetails)
		{
			Details.TestResults.SetNumUninitialized(NumTests, EAllowShrinking::No);
			Details.TestWeightedScores.SetNumUninitialized(NumTests, EAllowShrinking::No);
			for (int32 Test = 0; Test < NumTests; ++Test)
			{
				// Records may be reused from earlier options or runs, and resizing without
				// initialising keeps their old numbers, so each is cleared here.
				Details.TestResults[Test] = 0.f;
				Details.TestWeightedScores[Test] = 0.f;
			}
			Details.FailedTestIndex = INDEX_NONE;
		}
		CurrentTest = 0;
		CurrentTestStartingItem = 0;
		// Without tests the generated items win untested; without items the next option gets its
		// turn. Otherwise the first test waits for the next step.
		if (ValidItemCount == 0 || Option.Tests.Num() == 0)
		{
			FinalizeOption();
		}
		return;
	}
	RunCurrentTest();
}

void FEnvQueryInstance::RunCurrentTest()
{
	const FEnvQueryOptionInstance& Option = Options[CurrentOption];
	const UEnvQueryTest* Test = Option.Tests[CurrentTest];
	// Cleared before the test and set only by the iterator's destructor.
	bCurrentTestStoppedEarly = false;
	Test->RunTest(*this);
	CurrentIterationItem = INDEX_NONE;
	// CurrentTest stays the same, so the next step resumes this test at CurrentTestStartingItem.
	// Scores are normalised only once the test is through its items.
	if (bCurrentTestStoppedEarly)
	{
		return;
	}
	Test->NormalizeItemScores(*this);
	++CurrentTest;
	CurrentTestStartingItem = 0;
	if (CurrentTest >= Option.Tests.Num() || ValidItemCount == 0)
	{
		FinalizeOption();
	}
}

// Options are fallbacks in order, not merged: as soon as one keeps an item, later ones are not
// run.
void FEnvQueryInstance::FinalizeOption()
{
	if (ValidItemCount > 0)
	{
		FinalizeQuery();
	}
	else if (CurrentOption + 1 < Options.Num())
	{
		StartOption(CurrentOption + 1);
	}
	else
	{
		MarkAsFailed();
	}
}

void FEnvQueryInstance::FinalizeQuery()
{
	// The items that passed, in place (their order kept).
	TArray<FEnvQueryItem>& Passed = Items;
	// Items keep their DataOffset, so their raw values stay reachable after moving. ItemDetails is
	// not rearranged with them, so an item's index may no longer match its record.
	Passed.RemoveAll([](const FEnvQueryItem& Item) { return Item.bIsDiscarded; });

	float MinScore = TNumericLimits<float>::Max();
	float MaxScore = -TNumericLimits<float>::Max();
	for (const FEnvQueryItem& Item : Passed)
	{
		MinScore = FMath::Min(MinScore, Item.Score);
		MaxScore = FMath::Max(MaxScore, Item.Score);
	}
	const float Range = MaxScore - MinScore;
	for (FEnvQueryItem& Item : Passed)
	{
		// Scores 2, 5 and 8 become 0, 0.5 and 1. The range check avoids dividing zero by zero when
		// there is one item or all scores are equal.
		Item.Score = Range > 0.f ? (Item.Score - MinScore) / Range : 1.f;
	}
	// Scores all alike (every one 1 now) leave the order as it is.
	if (Range > 0.f)
	{
		Passed.StableSort([](const FEnvQueryItem& A, const FEnvQueryItem& B) { return A.Score > B.Score; });
	}

	if (Mode == EEnvQueryRunMode::SingleResult)
	{
		// FinalizeOption calls this only with a valid item, so there is a first one to keep.
		Passed.SetNum(1, EAllowShrinking::No);
	}
	else if (Mode == EEnvQueryRunMode::RandomBest5Pct || Mode == EEnvQueryRunMode::RandomBest25Pct)
	{
		// The best score is 1 after normalising, so the threshold is 0.95 or 0.75. The percentage
		// is of the score, not of the item count: scores 1, 0.8 and 0.5 leave two candidates for
		// RandomBest25Pct.
		const float Threshold = Passed[0].Score * (Mode == EEnvQueryRunMode::RandomBest5Pct ? 0.95f : 0.75f);
		int32 NumBest = 0;
		while (NumBest < Passed.Num() && Passed[NumBest].Score >= Threshold)
		{
			++NumBest;
		}
		// The Min covers a random value of exactly 1: with three candidates, index 3 becomes 2.
		const int32 Picked = FMath::Min(int32(FMath::FRand() * float(NumBest)), NumBest - 1);
		// A copy, because Reset below empties the array it comes from.
		const FEnvQueryItem Item = Passed[Picked];
		Passed.Reset();
		Passed.Add(Item);
	}
	Status = EEnvQueryStatus::Success;
}

void FEnvQueryInstance::DiscardItem(int32 ItemIndex)
{
	FEnvQueryItem& Item = Items[ItemIndex];
	// The check keeps ValidItemCount from dropping twice for one item. The item stays in the
	// array, so indexes keep matching ItemDetails while tests run.
	if (!Item.bIsDiscarded)
	{
		Item.bIsDiscarded = true;
		--ValidItemCount;
		ItemDetails[ItemIndex].FailedTestIndex = CurrentTest;
	}
}

void FEnvQueryInstance::SetNumItemDetails(int32 Num)
{
	// Records beyond Num wait among the spares with their storage; new ones come from there first.
	// Emptying into no spares, or filling from none, swaps the lists whole.
	if ((Num == 0 && SpareItemDetails.Num() == 0) || (Num > 0 && ItemDetails.Num() == 0 && SpareItemDetails.Num() > 0))
	{
		// Emptying 100 records into no spares is one swap. Asking for 60 next swaps the 100 back,
		// and the loop below then moves 40 to the spares.
		Swap(ItemDetails, SpareItemDetails);
	}
	while (ItemDetails.Num() > Num)
	{
		SpareItemDetails.Add(ItemDetails.Pop(EAllowShrinking::No));
	}
	while (ItemDetails.Num() < Num)
	{
		if (SpareItemDetails.Num() > 0)
		{
			ItemDetails.Add(SpareItemDetails.Pop(EAllowShrinking::No));
		}
		else
		{
			ItemDetails.AddDefaulted();
		}
	}
}

void FEnvQueryInstance::ReserveItemData(int32 NumAdditionalItems)
{
	Items.Reserve(Items.Num() + NumAdditionalItems);
	// Uses the current option's ValueSize, so it is meant for calls from its generator.
	RawData.Reserve(RawData.Num() + NumAdditionalItems * ValueSize);
}

// ---- Contexts ----

bool FEnvQueryInstance::PrepareContext(UClass* Context, FEnvQueryContextData& ContextData)
{
	if (!Context || !Context->IsChildOf(UEnvQueryContext::StaticClass()))
	{
		return false;
	}
	const bool bCacheable = !Context->IsChildOf(UEnvQueryContext_Item::StaticClass());
	if (bCacheable)
	{
		if (const FEnvQueryContextData* Cached = ContextCache.Find(Context))
		{
			ContextData = *Cached;
			return ContextData.NumValues > 0;
		}
	}
	// Starts from empty data, so values the caller's variable held before do not mix in.
	ContextData = FEnvQueryContextData();
	Context->GetDefaultObject<UEnvQueryContext>()->ProvideContext(*this, ContextData);
	if (bCacheable)
	{
		// An empty answer is cached too, so a context that yields nothing is asked once per run.
		ContextCache.Add(Context, ContextData);
	}
	return ContextData.NumValues > 0;
}

namespace EnvQueryInstancePrivate
{
// Reads each context value of a point-like item type through Read (its location or rotation).
template<typename T>
bool GatherContextValues(FEnvQueryInstance& Instance, UClass* Context, TArray<T>& Data, T (UEnvQueryItemType_VectorBase::*Read)(const uint8*) const)
{
	Data.Reset();
	FEnvQueryContextData ContextData;
	// ValueType is read only after PrepareContext reported values.
	if (!Instance.PrepareContext(Context, ContextData) || !ContextData.ValueType->IsChildOf(UEnvQueryItemType_VectorBase::StaticClass()))
	{
		return false;
	}
	const UEnvQueryItemType_VectorBase* TypeCDO = ContextData.ValueType->GetDefaultObject<UEnvQueryItemType_VectorBase>();
	const int32 Size = TypeCDO->GetValueSize();
	for (int32 Index = 0; Index < ContextData.NumValues; ++Index)
	{
		// Values lie packed one after another: with a Size of 24, value 2 starts at byte 48.
		Data.Add((TypeCDO->*Read)(ContextData.RawData.GetData() + Index * Size));
	}
	return Data.Num() > 0;
}
}

bool FEnvQueryInstance::PrepareContext(UClass* Context, TArray<FVector>& Data)
{
	return EnvQueryInstancePrivate::GatherContextValues(*this, Context, Data, &UEnvQueryItemType_VectorBase::GetItemLocation);
}

bool FEnvQueryInstance::PrepareContext(UClass* Context, TArray<FRotator>& Data)
{
	return EnvQueryInstancePrivate::GatherContextValues(*this, Context, Data, &UEnvQueryItemType_VectorBase::GetItemRotation);
}

bool FEnvQueryInstance::PrepareContext(UClass* Context, TArray<AActor*>& Data)
{
	Data.Reset();
	FEnvQueryContextData ContextData;
	if (!PrepareContext(Context, ContextData) || !ContextData.ValueType->IsChildOf(UEnvQueryItemType_Actor::StaticClass()))
	{
		return false;
	}
	const int32 Size = ContextData.ValueType->GetDefaultObject<UEnvQueryItemType>()->GetValueSize();
	for (int32 Index = 0; Index < ContextData.NumValues; ++Index)
	{
		Data.Add(UEnvQueryItemType_Actor::GetValue(ContextData.RawData.GetData() + Index * Size));
	}
	// Counts entries, not usable actors: a single null actor still returns true.
	return Data.Num() > 0;
}

// ---- Item iterator ----

FEnvQueryInstance::ItemIterator::ItemIterator(const UEnvQueryTest* QueryTest, FEnvQueryInstance& QueryInstance, int32 StartingItemIndex)
	: Instance(QueryInstance)
	, Test(QueryTest)
{
	// The iterator works on its own copy, so IgnoreTimeLimit called on it affects this pass alone.
	bIgnoreTimeLimit = Instance.bIgnoreTimeLimit;
	// Another pass of a test whose first pass ran out of time waits for the next step.
	CurrentItem = Instance.bCurrentTestStoppedEarly ? Instance.Items.Num()
		: (StartingItemIndex != INDEX_NONE ? StartingItemIndex : Instance.CurrentTestStartingItem);
	FindNextValidIndex();
	ResetItemResult();
	Instance.CurrentIterationItem = CurrentItem < Instance.Items.Num() ? CurrentItem : INDEX_NONE;
}

FEnvQueryInstance::ItemIterator::~ItemIterator()
{
	if (CurrentItem >= Instance.Items.Num())
	{
		return;
	}
	// After ++ the per-item state is fresh, so a loop that ended on the clock does not get in
	// here.
	if (NumPartialScores > 0 || bForced)
	{
		// The test left its loop on an item it had answered.
		StoreTestResult();
		return;
	}
	// The current item has no answer yet, so the next step starts with it again.
	Instance.bCurrentTestStoppedEarly = true;
	Instance.CurrentTestStartingItem = CurrentItem;
}

FEnvQueryInstance::ItemIterator::operator bool() const
{
	// The first item ignores the deadline so that each step makes progress: even with no time
	// left, a single pass over 10 items ends within 10 steps.
	return CurrentItem < Instance.Items.Num() && (bIgnoreTimeLimit || VisitedItems == 0 || FPlatformTime::Seconds() < Instance.StepDeadline);
}

void FEnvQueryInstance::ItemIterator::operator++()
{
	// Has to come first: it writes to CurrentItem and reads the results that ResetItemResult
	// clears.
	StoreTestResult();
	++CurrentItem;
	++VisitedItems;
	FindNextValidIndex();
	ResetItemResult();
	Instance.CurrentIterationItem = CurrentItem < Instance.Items.Num() ? CurrentItem : INDEX_NONE;
}

void FEnvQueryInstance::ItemIterator::FindNextValidIndex()
{
	while (CurrentItem < Instance.Items.Num() && Instance.Items[CurrentItem].bIsDiscarded)
	{
		++CurrentItem;
	}
}

void FEnvQueryInstance::ItemIterator::ResetItemResult()
{
	NumPartialScores = 0;
	NumJoinedScores = 0;
	ItemScore = 0.f;
	bAllPassed = true;
	bAnyPassed = false;
	bForced = false;
	bForcedPassed = false;
}

void FEnvQueryInstance::ItemIterator::AddResult(bool bPassed, float Score)
{
	++NumPartialScores;
	bAllPassed &= bPassed;
	bAnyPassed |= bPassed;
	// A failed value counts for the pass flags but does not join the score.
	if (!bPassed)
	{
		return;
	}
	switch (Test->MultipleContextScoreOp)
	{
	case EEnvTestScoreOperator::MinScore:
		// The first score replaces the initial 0; otherwise the minimum of 5 and 7 would come out
		// as 0.
		ItemScore = NumJoinedScores == 0 ? Score : FMath::Min(ItemScore, Score);
		break;
	case EEnvTestScoreOperator::MaxScore:
		ItemScore = NumJoinedScores == 0 ? Score : FMath::Max(ItemScore, Score);
		break;
	default:
		// Covers the average as well: the sum is built here and divided in StoreTestResult.
		ItemScore += Score;
		break;
	}
	++NumJoinedScores;
}

void FEnvQueryInstance::ItemIterator::SetScore(EEnvTestPurpose::Type Purpose, EEnvTestFilterType::Type FilterType, float Score, float Min, float Max)
{
	bool bPassed = true;
	// A test that only scores passes whatever the limits are. Both limits are inclusive.
	if (Purpose != EEnvTestPurpose::Score)
	{
		switch (FilterType)
		{
		case EEnvTestFilterType::Minimum:
			bPassed = Score >= Min;
			break;
		case EEnvTestFilterType::Maximum:
			bPassed = Score <= Max;
			break;
		case EEnvTestFilterType::Range:
			bPassed = Score >= Min && Score <= Max;
			break;
		default:
			// A float never matches.
			bPassed = false;
			break;
		}
	}
	AddResult(bPassed, Score);
}

void FEnvQueryInstance::ItemIterator::SetScore(EEnvTestPurpose::Type Purpose, EEnvTestFilterType::Type /*FilterType*/, bool bScore, bool bExpected)
{
	// In a scoring-only test, one match and one mismatch average to 0.5. In a filtering test the
	// mismatch is a failure and adds no score.
	const bool bMatched = bScore == bExpected;
	// A mismatch still counts (as 0) when the test only scores.
	AddResult(bMatched || Purpose == EEnvTestPurpose::Score, bMatched ? 1.f : 0.f);
}

void FEnvQueryInstance::ItemIterator::ForceItemState(EEnvItemStatus::Type ItemStatus, float Score)
{
	bForced = true;
	// StoreTestResult looks at this before the test's purpose, so even a test that only scores can
	// discard an item this way.
	bForcedPassed = ItemStatus == EEnvItemStatus::Passed;
	ItemScore = Score;
}

void FEnvQueryInstance::ItemIterator::StoreTestResult()
{
	if (CurrentItem >= Instance.Items.Num())
	{
		return;
	}
	const int32 TestIndex = Instance.CurrentTest;
	bool bPassed = true;
	float RawScore = 0.f;
	if (bForced)
	{
		bPassed = bForcedPassed;
		RawScore = ItemScore;
	}
	else if (NumPartialScores == 0)
	{
		// No answer for this item: a filter drops it, a score gives it nothing.
		bPassed = !Test->IsFiltering();
	}
	else
	{
		// With one pass and one failure, AllPass drops the item and any other operator keeps it.
		bPassed = !Test->IsFiltering() || (Test->MultipleContextFilterOp == EEnvTestFilterOperator::AllPass ? bAllPassed : bAnyPassed);
		if (NumJoinedScores > 0)
		{
			// Divides by the scores that joined, not by all values: 4 and 6 passed with a third
			// failed gives 5.
			RawScore = Test->MultipleContextScoreOp == EEnvTestScoreOperator::AverageScore ? ItemScore / float(NumJoinedScores) : ItemScore;
		}
	}
	// Stored before the discard, so a dropped item still shows the value that dropped it.
	Instance.ItemDetails[CurrentItem].TestResults[TestIndex] = RawScore;
	if (!bPassed)
	{
		Instance.DiscardItem(CurrentItem);
	}
}
