// The shared pieces of query assets: node descriptions, the engine's contexts, options and the
// query asset itself.

#include "EnvironmentQuery/Contexts/EnvQueryContext_Item.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/EnvQueryNode.h"
#include "EnvironmentQuery/EnvQueryOption.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

// Strips the EnvQuery prefix from the name of the object's actual class, so a class reflected as
// EnvQueryTest gives "Test"; a name without the prefix stays whole.
FText UEnvQueryNode::GetDescriptionTitle() const
{
	FString Name = GetClass()->GetName();
	Name.RemoveFromStart(TEXT("EnvQuery"));
	return FText::FromString(Name);
}

FText UEnvQueryNode::GetDescriptionDetails() const
{
	return FText::GetEmpty();
}

void UEnvQueryContext::ProvideContext(FEnvQueryInstance& /*QueryInstance*/, FEnvQueryContextData& /*ContextData*/) const
{
}

// A querier that is gone or is not an actor leaves ContextData as it came in, so a caller has to
// cope with a context that holds no values.
void UEnvQueryContext_Querier::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	if (const AActor* QueryOwner = Cast<AActor>(QueryInstance.Owner.Get()))
	{
		UEnvQueryItemType_Actor::SetContextHelper(ContextData, QueryOwner);
	}
}

// Yields one value while CurrentIterationItem points at an item, so a test can relate an item to
// itself; outside an iteration it yields every item not yet discarded, which may be none.
void UEnvQueryContext_Item::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	if (!QueryInstance.ItemType)
	{
		return;
	}
	const int32 ValueSize = QueryInstance.ItemType->GetDefaultObject<UEnvQueryItemType>()->GetValueSize();
	ContextData.ValueType = QueryInstance.ItemType;
	ContextData.NumValues = 0;
	ContextData.RawData.Reset();
	auto AddItem = [&](int32 ItemIndex)
	{
		const uint8* Source = QueryInstance.GetItemRawMemory(ItemIndex);
		// The bytes are packed without gaps, so value N starts at N * ValueSize; NumValues has to
		// grow with each append to stay in step.
		ContextData.RawData.Append(Source, ValueSize);
		++ContextData.NumValues;
	};
	if (QueryInstance.Items.IsValidIndex(QueryInstance.CurrentIterationItem))
	{
		AddItem(QueryInstance.CurrentIterationItem);
		return;
	}
	for (int32 Index = 0; Index < QueryInstance.Items.Num(); ++Index)
	{
		if (!QueryInstance.Items[Index].bIsDiscarded)
		{
			AddItem(Index);
		}
	}
}

void UEnvQuery::PostLoad()
{
	Super::PostLoad();
	for (UEnvQueryOption* Option : Options)
	{
		if (!Option)
		{
			continue;
		}
		if (Option->Generator)
		{
			Option->Generator->PostLoad();
		}
		for (UEnvQueryTest* Test : Option->Tests)
		{
			if (Test)
			{
				Test->PostLoad();
			}
		}
	}
}

// Moves the generator and tests under the new option by renaming them with it as outer, so an
// object passed here should not already serve another option. A null generator still adds an
// option, with its Generator left null.
UEnvQueryOption* UEnvQuery::AddOption(UEnvQueryGenerator* Generator, const TArray<UEnvQueryTest*>& Tests)
{
	UEnvQueryOption* Option = NewObject<UEnvQueryOption>(this);
	if (Generator)
	{
		Generator->Rename(nullptr, Option);
		Option->Generator = Generator;
	}
	for (UEnvQueryTest* Test : Tests)
	{
		if (Test)
		{
			Test->Rename(nullptr, Option);
			// Taken before the Add, so the order equals the test's index; null entries leave no
			// gap: A, null, B get orders 0 and 1 for A and B.
			Test->TestOrder = Option->Tests.Num();
			Option->Tests.Add(Test);
		}
	}
	Options.Add(Option);
	return Option;
}
