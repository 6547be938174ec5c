#pragma once

// FNavigationQueryFilter: the area costs, exclusions and flags one query uses, shared between
// queries; its implementation belongs to the kind of navigation data it is for.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Templates/SharedPointer.h"

// What a navigation data's filter implementation can do.
class INavigationQueryFilterInterface
{
public:
	virtual ~INavigationQueryFilterInterface() = default;

	virtual void Reset() = 0;
	virtual void SetAreaCost(uint8 AreaType, float Cost) = 0;
	virtual void SetFixedAreaEnteringCost(uint8 AreaType, float Cost) = 0;
	virtual void SetExcludedArea(uint8 AreaType) = 0;
	virtual void SetAllAreaCosts(const float* CostArray, const int32 Count) = 0;
	virtual void GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const = 0;
	virtual void SetBacktrackingEnabled(const bool bBacktracking) = 0;
	virtual bool IsBacktrackingEnabled() const = 0;
	virtual float GetHeuristicScale() const = 0;
	virtual bool IsEqual(const INavigationQueryFilterInterface* Other) const = 0;
	virtual void SetIncludeFlags(uint16 Flags) = 0;
	virtual uint16 GetIncludeFlags() const = 0;
	virtual void SetExcludeFlags(uint16 Flags) = 0;
	virtual uint16 GetExcludeFlags() const = 0;
	virtual FVector GetAdjustedEndLocation(const FVector& EndLocation) const { return EndLocation; }
	virtual INavigationQueryFilterInterface* CreateCopy() const = 0;
};

class FNavigationQueryFilter : public TSharedFromThis<FNavigationQueryFilter, ESPMode::ThreadSafe>
{
public:
	FNavigationQueryFilter() = default;
	FNavigationQueryFilter(const FNavigationQueryFilter& Source);
	FNavigationQueryFilter(const FNavigationQueryFilter* Source);
	FNavigationQueryFilter(const FSharedNavQueryFilter& Source);
	FNavigationQueryFilter& operator=(const FNavigationQueryFilter& Source);

	// Cost multiplier per centimetre travelled in the area.
	void SetAreaCost(uint8 AreaType, float Cost);
	// Cost added once when a path enters the area.
	void SetFixedAreaEnteringCost(uint8 AreaType, float Cost);
	void SetExcludedArea(uint8 AreaType);
	void SetAllAreaCosts(const TArray<float>& CostArray);
	void SetAllAreaCosts(const float* CostArray, const int32 Count);
	void GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const;
	void SetIncludeFlags(uint16 Flags);
	uint16 GetIncludeFlags() const;
	void SetExcludeFlags(uint16 Flags);
	uint16 GetExcludeFlags() const;
	void SetBacktrackingEnabled(const bool bBacktracking);
	bool IsBacktrackingEnabled() const;
	float GetHeuristicScale() const;
	FVector GetAdjustedEndLocation(const FVector& EndLocation) const
	{
		return QueryFilterImpl.IsValid() ? QueryFilterImpl->GetAdjustedEndLocation(EndLocation) : EndLocation;
	}

	void SetMaxSearchNodes(const uint32 MaxNodes) { MaxSearchNodes = MaxNodes; }
	uint32 GetMaxSearchNodes() const { return MaxSearchNodes; }

	template<typename FilterType>
	void SetFilterType()
	{
		QueryFilterImpl = MakeShareable(new FilterType());
	}
	// A copy of InQueryFilterImpl becomes the implementation.
	void SetFilterImplementation(const INavigationQueryFilterInterface* InQueryFilterImpl);

	template<typename FilterType>
	FilterType* GetImplementation()
	{
		return static_cast<FilterType*>(QueryFilterImpl.Get());
	}
	template<typename FilterType>
	const FilterType* GetImplementation() const
	{
		return static_cast<const FilterType*>(QueryFilterImpl.Get());
	}
	INavigationQueryFilterInterface* GetImplementation() { return QueryFilterImpl.Get(); }
	const INavigationQueryFilterInterface* GetImplementation() const { return QueryFilterImpl.Get(); }

	// A deep copy: its own implementation, free to change.
	FSharedNavQueryFilter GetCopy() const;

	bool operator==(const FNavigationQueryFilter& Other) const;

	static constexpr uint32 DefaultMaxSearchNodes = 2048;

protected:
	TSharedPtr<INavigationQueryFilterInterface, ESPMode::ThreadSafe> QueryFilterImpl;
	uint32 MaxSearchNodes = DefaultMaxSearchNodes;
};
