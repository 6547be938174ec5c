#pragma once

// UNavigationQueryFilter: a designer-made query filter class (area cost overrides, excluded areas,
// polygon flags). Its default object makes the actual filter for each navigation data.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "NavigationQueryFilter.generated.h"

class ANavigationData;
class FNavigationQueryFilter;
class UNavArea;

// How a filter treats one area class.
USTRUCT()
struct FNavigationFilterArea
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Area")
	TSubclassOf<UNavArea> AreaClass;

	UPROPERTY(EditAnywhere, Category = "Area")
	float TravelCostOverride = 1.f;

	UPROPERTY(EditAnywhere, Category = "Area")
	float EnteringCostOverride = 0.f;

	UPROPERTY(EditAnywhere, Category = "Area")
	uint8 bIsExcluded : 1 = 0;

	UPROPERTY(EditAnywhere, Category = "Area")
	uint8 bOverrideTravelCost : 1 = 0;

	UPROPERTY(EditAnywhere, Category = "Area")
	uint8 bOverrideEnteringCost : 1 = 0;
};

// Sixteen polygon flags.
USTRUCT()
struct FNavigationFilterFlags
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Flags")
	uint32 Packed = 0;

	void SetFlag(int32 Index, bool bValue);
	bool HasFlag(int32 Index) const { return (Packed & (1u << Index)) != 0; }
};

UCLASS(Abstract, Blueprintable)
class UNavigationQueryFilter : public UObject
{
	GENERATED_BODY()

public:
	UNavigationQueryFilter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The filter of this class on NavData (made once per navigation data and cached there).
	FSharedConstNavQueryFilter GetQueryFilter(const ANavigationData& NavData, const UObject* Querier) const;

	template<class T>
	static FSharedConstNavQueryFilter GetQueryFilter(const ANavigationData& NavData, const UObject* Querier = nullptr)
	{
		return GetQueryFilter(NavData, Querier, T::StaticClass());
	}
	static FSharedConstNavQueryFilter GetQueryFilter(const ANavigationData& NavData, TSubclassOf<UNavigationQueryFilter> FilterClass);
	// Null class: the data's default filter.
	static FSharedConstNavQueryFilter GetQueryFilter(const ANavigationData& NavData, const UObject* Querier, TSubclassOf<UNavigationQueryFilter> FilterClass);

	void AddTravelCostOverride(TSubclassOf<UNavArea> AreaClass, float TravelCost);
	void AddEnteringCostOverride(TSubclassOf<UNavArea> AreaClass, float EnteringCost);
	void AddExcludedArea(TSubclassOf<UNavArea> AreaClass);

	UPROPERTY(EditAnywhere, Category = "Filter")
	TArray<FNavigationFilterArea> Areas;

	// Polygons must carry one of these flags (none set: every polygon passes)...
	UPROPERTY(EditAnywhere, Category = "Filter")
	FNavigationFilterFlags IncludeFlags;

	// ...and none of these.
	UPROPERTY(EditAnywhere, Category = "Filter")
	FNavigationFilterFlags ExcludeFlags;

protected:
	// Writes this class's overrides into a copy of the data's default filter.
	virtual void InitializeFilter(const ANavigationData& NavData, const UObject* Querier, FNavigationQueryFilter& Filter) const;
	int32 FindAreaOverride(TSubclassOf<UNavArea> AreaClass) const;

	// Made per querier instead of cached per navigation data.
	uint32 bInstantiateForQuerier : 1;
};
