#pragma once

// The reference-point suites' fixture for point queries: a query of one test over the actors or
// points a test gives, run to its end in the world's query manager, and what became of each item.

#include "QueryTestTypes.h"
#include "RefPointTestFixture.h"

#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "UObject/Package.h"

#include <ostream>

// One item after the query: dropped by the test, or kept with the raw value it gave.
struct FQueryItemOutcome
{
	bool bPassed = false;
	float Raw = 0.f;

	bool operator==(const FQueryItemOutcome& Other) const { return bPassed == Other.bPassed && Raw == Other.Raw; }
	friend std::ostream& operator<<(std::ostream& Stream, const FQueryItemOutcome& Outcome)
	{
		return Stream << (Outcome.bPassed ? "kept " : "dropped ") << Outcome.Raw;
	}
};

inline void PrintTo(const TArray<FQueryItemOutcome>& Outcomes, std::ostream* Stream)
{
	*Stream << "{";
	for (int32 Index = 0; Index < Outcomes.Num(); ++Index)
	{
		*Stream << (Index > 0 ? ", " : "") << Outcomes[Index];
	}
	*Stream << "}";
}

// Kept with raw 1 (the test matched it), kept with raw 0 (untouched, or a score of 0), dropped.
inline const FQueryItemOutcome Matched{true, 1.f};
inline const FQueryItemOutcome Untouched{true, 0.f};
inline const FQueryItemOutcome Dropped{false, 0.f};

class FRefPointQueryTest : public FRefPointTest
{
protected:
	void TearDown() override
	{
		UQueryTestContext_Actors::Given.Reset();
		UQueryTestContext_Points::Given.Reset();
		FRefPointTest::TearDown();
	}

	template<class T>
	T* MakeTest(EEnvTestPurpose::Type Purpose = EEnvTestPurpose::FilterAndScore)
	{
		T* Test = NewObject<T>(GetTransientPackage());
		Test->TestPurpose = Purpose;
		return Test;
	}

	UQueryTestGenerator_Actors* Actors(const TArray<AActor*>& Items)
	{
		UQueryTestGenerator_Actors* Generator = NewObject<UQueryTestGenerator_Actors>(GetTransientPackage());
		for (AActor* Item : Items)
		{
			Generator->Actors.Add(Item);
		}
		return Generator;
	}

	UQueryTestGenerator_Points* Points(const TArray<FVector>& Items)
	{
		UQueryTestGenerator_Points* Generator = NewObject<UQueryTestGenerator_Points>(GetTransientPackage());
		Generator->Points = Items;
		return Generator;
	}

	// Runs Test over the generator's items for Querier; one outcome per item, in generated order.
	TArray<FQueryItemOutcome> Run(UEnvQueryTest* Test, UEnvQueryGenerator* Generator, UObject* Querier)
	{
		UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
		Query->AddOption(Generator, {Test});
		const FEnvQueryRequest Request(Query, Querier);
		TArray<FQueryItemOutcome> Outcomes;
		UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(World->GetWorld());
		if (!Manager)
		{
			ADD_FAILURE() << "no query manager";
			return Outcomes;
		}
		const TSharedPtr<FEnvQueryInstance> Instance = StaticCastSharedPtr<FEnvQueryInstance>(Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching));
		if (!Instance)
		{
			ADD_FAILURE() << "the query did not run";
			return Outcomes;
		}
		for (const FEnvQueryItemDetails& Details : Instance->GetItemDetails())
		{
			Outcomes.Add({Details.FailedTestIndex == INDEX_NONE, Details.TestResults.IsEmpty() ? 0.f : Details.TestResults[0]});
		}
		return Outcomes;
	}
};
