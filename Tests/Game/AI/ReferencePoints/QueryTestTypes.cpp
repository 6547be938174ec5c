/*
 * Feeds environment queries with fixed input. The generators turn their own lists into items,
 * while the contexts hand over static lists shared by all queries.
 */
#include "QueryTestTypes.h"

#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

// Static because the engine calls ProvideContext on the class default object, so a test has no
// instance to fill.
TArray<AActor*> UQueryTestContext_Actors::Given;
TArray<FVector> UQueryTestContext_Points::Given;

UQueryTestGenerator_Actors::UQueryTestGenerator_Actors()
{
	// Has to match the type GenerateItems adds.
	ItemType = UEnvQueryItemType_Actor::StaticClass();
}

void UQueryTestGenerator_Actors::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	for (const TObjectPtr<AActor>& Actor : Actors)
	{
		QueryInstance.AddItemData<UEnvQueryItemType_Actor>(Actor.Get());
	}
}

UQueryTestGenerator_Points::UQueryTestGenerator_Points()
{
	ItemType = UEnvQueryItemType_Point::StaticClass();
}

void UQueryTestGenerator_Points::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	for (const FVector& Point : Points)
	{
		QueryInstance.AddItemData<UEnvQueryItemType_Point>(FNavLocation(Point));
	}
}

void UQueryTestContext_Actors::ProvideContext(FEnvQueryInstance& /*QueryInstance*/, FEnvQueryContextData& ContextData) const
{
	// With an empty list ContextData stays untouched, so the query sees no context values.
	if (!Given.IsEmpty())
	{
		UEnvQueryItemType_Actor::SetContextHelper(ContextData, Given);
	}
}

void UQueryTestContext_Points::ProvideContext(FEnvQueryInstance& /*QueryInstance*/, FEnvQueryContextData& ContextData) const
{
	if (!Given.IsEmpty())
	{
		UEnvQueryItemType_Point::SetContextHelper(ContextData, Given);
	}
}
