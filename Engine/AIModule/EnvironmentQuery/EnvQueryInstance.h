#pragma once

// FEnvQueryInstance: one run of a query. It generates the items of the current option, then runs
// its tests one step at a time (cheapest first) within the time the query manager gives it, and
// finally normalises, sorts and picks the items the run mode asks for. Tests reach the items
// through ItemIterator and the world through PrepareContext.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "Templates/SubclassOf.h"

class AActor;
class UEnvQuery;
class UEnvQueryContext;
class UEnvQueryGenerator;
class UEnvQueryItemType;
class UEnvQueryTest;
class UWorld;

// A query option as a run uses it: the tests in the order they run.
struct FEnvQueryOptionInstance
{
	const UEnvQueryGenerator* Generator = nullptr;
	TArray<const UEnvQueryTest*> Tests;
	TSubclassOf<UEnvQueryItemType> ItemType;
	// The option's index in the query asset.
	int32 SourceIndex = 0;
};

// What each test made of one item.
struct FEnvQueryItemDetails
{
	// Raw value per test (in run order).
	TArray<float> TestResults;
	// Weighted score each test added.
	TArray<float> TestWeightedScores;
	// The test that dropped the item (INDEX_NONE while in).
	int32 FailedTestIndex = INDEX_NONE;
};

struct FEnvQueryInstance : public FEnvQueryResult
{
	FEnvQueryInstance() = default;

	// Takes the options of Query whose generator exists, with tests that can read its items.
	void Setup(const UEnvQuery& Query, UObject* InOwner, UWorld* InWorld, EEnvQueryRunMode::Type InMode);

	// One step: the current option's generation, or (part of) its next test, or finalisation.
	// TimeLimit is the seconds the step may spend on items (a test always sees at least one).
	void ExecuteOneStep(double TimeLimit);

	// Ends the run without items.
	void MarkAsAborted();
	void MarkAsFailed();

	UWorld* GetWorld() const { return World; }
	const FString& GetQueryName() const { return QueryName; }
	int32 GetCurrentTestIndex() const { return CurrentTest; }
	int32 NumValidItems() const { return ValidItemCount; }
	const TArray<FEnvQueryItemDetails>& GetItemDetails() const { return ItemDetails; }
	const FEnvQueryOptionInstance* GetCurrentOption() const { return Options.IsValidIndex(CurrentOption) ? &Options[CurrentOption] : nullptr; }

	// ---- Contexts ----

	// The values Context yields (cached for the run, except the item context). False when none.
	bool PrepareContext(UClass* Context, FEnvQueryContextData& ContextData);
	bool PrepareContext(UClass* Context, TArray<FVector>& Data);
	bool PrepareContext(UClass* Context, TArray<FRotator>& Data);
	// Actors of an actor context, null entries included.
	bool PrepareContext(UClass* Context, TArray<AActor*>& Data);

	// ---- Items ----

	// Adds an item of the current generator's item type TItemType.
	template<typename TItemType, typename TValue>
	void AddItemData(const TValue& Value)
	{
		const int32 Offset = RawData.AddUninitialized(ValueSize);
		TItemType::SetValue(RawData.GetData() + Offset, Value);
		Items.Add(FEnvQueryItem(Offset));
	}
	void ReserveItemData(int32 NumAdditionalItems);
	const uint8* GetItemRawMemory(int32 ItemIndex) const { return RawData.GetData() + Items[ItemIndex].DataOffset; }

	// Walks the items still in for one test, from where the test's previous step stopped. Each
	// item ends (on ++ or when the iterator goes) with the values given to SetScore: none fails it
	// when the test filters (and scores 0 otherwise).
	class ItemIterator
	{
	public:
		ItemIterator(const UEnvQueryTest* QueryTest, FEnvQueryInstance& QueryInstance, int32 StartingItemIndex = INDEX_NONE);
		~ItemIterator();

		ItemIterator(const ItemIterator&) = delete;
		ItemIterator& operator=(const ItemIterator&) = delete;

		int32 GetIndex() const { return CurrentItem; }
		// An item is there and the step still has time (the first item always does).
		explicit operator bool() const;
		void operator++();

		// A float result: passes by the filter type against Min and Max (always when only scoring).
		void SetScore(EEnvTestPurpose::Type Purpose, EEnvTestFilterType::Type FilterType, float Score, float Min, float Max);
		// A bool result: matches when bScore equals bExpected (raw 1), else raw 0.
		void SetScore(EEnvTestPurpose::Type Purpose, EEnvTestFilterType::Type FilterType, bool bScore, bool bExpected);
		// Decides the item outright.
		void ForceItemState(EEnvItemStatus::Type Status, float Score = 0.f);
		void IgnoreTimeLimit() { bIgnoreTimeLimit = true; }

	private:
		void StoreTestResult();
		void FindNextValidIndex();
		void ResetItemResult();
		void AddResult(bool bPassed, float Score);

		FEnvQueryInstance& Instance;
		const UEnvQueryTest* Test = nullptr;
		int32 CurrentItem = 0;
		int32 VisitedItems = 0;
		int32 NumPartialScores = 0;
		int32 NumJoinedScores = 0;
		float ItemScore = 0.f;
		bool bAllPassed = true;
		bool bAnyPassed = false;
		bool bForced = false;
		bool bForcedPassed = false;
		bool bIgnoreTimeLimit = false;
	};

	// The item a test is on (INDEX_NONE outside an iteration), for the item context.
	int32 CurrentIterationItem = INDEX_NONE;

	// Named parameters of the request.
	TMap<FName, float> NamedParams;

	EEnvQueryRunMode::Type Mode = EEnvQueryRunMode::SingleResult;
	TWeakObjectPtr<const UEnvQuery> QueryTemplate;
	// The run goes on regardless of the clock (instant queries).
	bool bIgnoreTimeLimit = false;

	// Number of steps run so far.
	int32 NumSteps = 0;

private:
	friend class ItemIterator;
	friend class UEnvQueryTest;

	void StartOption(int32 Index);
	void RunCurrentTest();
	void FinalizeOption();
	void FinalizeQuery();
	void DiscardItem(int32 ItemIndex);
	void SetNumItemDetails(int32 Num);

	TArray<FEnvQueryOptionInstance> Options;
	TArray<FEnvQueryItemDetails> ItemDetails;
	// Records of earlier options or runs, kept for their storage.
	TArray<FEnvQueryItemDetails> SpareItemDetails;
	TMap<const UClass*, FEnvQueryContextData> ContextCache;
	FString QueryName;
	UWorld* World = nullptr;
	int32 ValueSize = 0;
	int32 CurrentOption = 0;
	int32 ValidItemCount = 0;
	// INDEX_NONE: the option's items are still to be generated.
	int32 CurrentTest = INDEX_NONE;
	int32 CurrentTestStartingItem = 0;
	bool bCurrentTestStoppedEarly = false;
	double StepDeadline = 0.0;
};
