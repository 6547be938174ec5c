/*
 * Turns the settings of a filter class into a query filter for one navigation data. The static
 * overloads resolve the class to its default object, whose member GetQueryFilter answers from the
 * data's cache or copies the data's default filter, has InitializeFilter write the overrides and
 * stores the copy. The Add methods edit the Areas list that InitializeFilter reads, so an edit
 * does not touch a filter already cached.
 */
#include "NavFilters/NavigationQueryFilter.h"

#include "AI/Navigation/NavQueryFilter.h"
#include "NavAreas/NavArea.h"
#include "NavigationData.h"

void FNavigationFilterFlags::SetFlag(int32 Index, bool bValue)
{
	// Other indexes are ignored: bits from 16 up would be lost when InitializeFilter narrows the
	// mask to uint16.
	if (Index >= 0 && Index < 16)
	{
		Packed = bValue ? (Packed | (1u << Index)) : (Packed & ~(1u << Index));
	}
}

UNavigationQueryFilter::UNavigationQueryFilter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bInstantiateForQuerier(false)
{
}

FSharedConstNavQueryFilter UNavigationQueryFilter::GetQueryFilter(const ANavigationData& NavData, const UObject* Querier) const
{
	// Cached per class on the data; a per-querier filter is made fresh every time.
	if (!bInstantiateForQuerier)
	{
		if (FSharedConstNavQueryFilter Cached = NavData.GetQueryFilter(GetClass()))
		{
			return Cached;
		}
	}
	const FSharedConstNavQueryFilter DefaultFilter = NavData.GetDefaultQueryFilter();
	// Data without a default filter gives nothing to copy, so callers must expect a null result.
	if (!DefaultFilter.IsValid())
	{
		return nullptr;
	}
	FSharedNavQueryFilter NewFilter = DefaultFilter->GetCopy();
	InitializeFilter(NavData, Querier, *NewFilter);
	if (!bInstantiateForQuerier)
	{
		const_cast<ANavigationData&>(NavData).StoreQueryFilter(GetClass(), NewFilter);
	}
	return NewFilter;
}

FSharedConstNavQueryFilter UNavigationQueryFilter::GetQueryFilter(const ANavigationData& NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	return GetQueryFilter(NavData, nullptr, FilterClass);
}

FSharedConstNavQueryFilter UNavigationQueryFilter::GetQueryFilter(const ANavigationData& NavData, const UObject* Querier, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	UClass* Class = FilterClass.Get();
	if (!Class)
	{
		return NavData.GetDefaultQueryFilter();
	}
	const UNavigationQueryFilter* DefaultObject = Cast<UNavigationQueryFilter>(Class->GetDefaultObject());
	return DefaultObject ? DefaultObject->GetQueryFilter(NavData, Querier) : NavData.GetDefaultQueryFilter();
}

void UNavigationQueryFilter::InitializeFilter(const ANavigationData& NavData, const UObject* /*Querier*/, FNavigationQueryFilter& Filter) const
{
	for (const FNavigationFilterArea& Area : Areas)
	{
		// The filter takes ids as uint8; an entry whose class has no id in that range has no
		// effect.
		const int32 AreaId = NavData.GetAreaID(Area.AreaClass.Get());
		if (AreaId < 0 || AreaId > 255)
		{
			continue;
		}
		// Exclusion wins: the cost overrides of the same entry are not applied.
		if (Area.bIsExcluded)
		{
			Filter.SetExcludedArea(uint8(AreaId));
			continue;
		}
		if (Area.bOverrideTravelCost)
		{
			// Travel cost is held at 1 or more, so an override of 0.5 acts as 1; entering cost is
			// held at 0 or more.
			Filter.SetAreaCost(uint8(AreaId), FMath::Max(1.f, Area.TravelCostOverride));
		}
		if (Area.bOverrideEnteringCost)
		{
			Filter.SetFixedAreaEnteringCost(uint8(AreaId), FMath::Max(0.f, Area.EnteringCostOverride));
		}
	}
	// An empty mask means not set and leaves the flags copied from the default filter.
	if (IncludeFlags.Packed != 0)
	{
		Filter.SetIncludeFlags(uint16(IncludeFlags.Packed));
	}
	if (ExcludeFlags.Packed != 0)
	{
		Filter.SetExcludeFlags(uint16(ExcludeFlags.Packed));
	}
}

// The first match wins. The Add methods append only on INDEX_NONE, so they never create a second
// entry for a class.
int32 UNavigationQueryFilter::FindAreaOverride(TSubclassOf<UNavArea> AreaClass) const
{
	for (int32 Index = 0; Index < Areas.Num(); ++Index)
	{
		if (Areas[Index].AreaClass == AreaClass)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void UNavigationQueryFilter::AddTravelCostOverride(TSubclassOf<UNavArea> AreaClass, float TravelCost)
{
	int32 Index = FindAreaOverride(AreaClass);
	if (Index == INDEX_NONE)
	{
		Index = Areas.AddDefaulted();
		Areas[Index].AreaClass = AreaClass;
	}
	// Only the travel fields change; an entering cost or exclusion set earlier for this class
	// survives.
	Areas[Index].bOverrideTravelCost = true;
	Areas[Index].TravelCostOverride = TravelCost;
}

void UNavigationQueryFilter::AddEnteringCostOverride(TSubclassOf<UNavArea> AreaClass, float EnteringCost)
{
	int32 Index = FindAreaOverride(AreaClass);
	if (Index == INDEX_NONE)
	{
		Index = Areas.AddDefaulted();
		Areas[Index].AreaClass = AreaClass;
	}
	Areas[Index].bOverrideEnteringCost = true;
	Areas[Index].EnteringCostOverride = EnteringCost;
}

void UNavigationQueryFilter::AddExcludedArea(TSubclassOf<UNavArea> AreaClass)
{
	int32 Index = FindAreaOverride(AreaClass);
	if (Index == INDEX_NONE)
	{
		Index = Areas.AddDefaulted();
		Areas[Index].AreaClass = AreaClass;
	}
	Areas[Index].bIsExcluded = true;
}
