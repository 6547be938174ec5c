#include "AI/Navigation/NavQueryFilter.h"

FNavigationQueryFilter::FNavigationQueryFilter(const FNavigationQueryFilter& Source)
	: TSharedFromThis<FNavigationQueryFilter, ESPMode::ThreadSafe>()
{
	*this = Source;
}

FNavigationQueryFilter::FNavigationQueryFilter(const FNavigationQueryFilter* Source)
{
	if (Source)
	{
		*this = *Source;
	}
}

FNavigationQueryFilter::FNavigationQueryFilter(const FSharedNavQueryFilter& Source)
{
	if (Source.IsValid())
	{
		*this = *Source;
	}
}

FNavigationQueryFilter& FNavigationQueryFilter::operator=(const FNavigationQueryFilter& Source)
{
	// A copy owns its implementation, so changing it never reaches the source.
	if (this != &Source)
	{
		MaxSearchNodes = Source.MaxSearchNodes;
		QueryFilterImpl.Reset();
		if (Source.QueryFilterImpl.IsValid())
		{
			QueryFilterImpl = MakeShareable(Source.QueryFilterImpl->CreateCopy());
		}
	}
	return *this;
}

void FNavigationQueryFilter::SetAreaCost(uint8 AreaType, float Cost)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetAreaCost(AreaType, Cost);
	}
}

void FNavigationQueryFilter::SetFixedAreaEnteringCost(uint8 AreaType, float Cost)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetFixedAreaEnteringCost(AreaType, Cost);
	}
}

void FNavigationQueryFilter::SetExcludedArea(uint8 AreaType)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetExcludedArea(AreaType);
	}
}

void FNavigationQueryFilter::SetAllAreaCosts(const TArray<float>& CostArray)
{
	SetAllAreaCosts(CostArray.GetData(), CostArray.Num());
}

void FNavigationQueryFilter::SetAllAreaCosts(const float* CostArray, const int32 Count)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetAllAreaCosts(CostArray, Count);
	}
}

void FNavigationQueryFilter::GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->GetAllAreaCosts(CostArray, FixedCostArray, Count);
	}
}

void FNavigationQueryFilter::SetIncludeFlags(uint16 Flags)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetIncludeFlags(Flags);
	}
}

uint16 FNavigationQueryFilter::GetIncludeFlags() const
{
	return QueryFilterImpl.IsValid() ? QueryFilterImpl->GetIncludeFlags() : 0;
}

void FNavigationQueryFilter::SetExcludeFlags(uint16 Flags)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetExcludeFlags(Flags);
	}
}

uint16 FNavigationQueryFilter::GetExcludeFlags() const
{
	return QueryFilterImpl.IsValid() ? QueryFilterImpl->GetExcludeFlags() : 0;
}

void FNavigationQueryFilter::SetBacktrackingEnabled(const bool bBacktracking)
{
	if (QueryFilterImpl.IsValid())
	{
		QueryFilterImpl->SetBacktrackingEnabled(bBacktracking);
	}
}

bool FNavigationQueryFilter::IsBacktrackingEnabled() const
{
	return QueryFilterImpl.IsValid() && QueryFilterImpl->IsBacktrackingEnabled();
}

float FNavigationQueryFilter::GetHeuristicScale() const
{
	return QueryFilterImpl.IsValid() ? QueryFilterImpl->GetHeuristicScale() : 1.f;
}

void FNavigationQueryFilter::SetFilterImplementation(const INavigationQueryFilterInterface* InQueryFilterImpl)
{
	QueryFilterImpl.Reset();
	if (InQueryFilterImpl)
	{
		QueryFilterImpl = MakeShareable(InQueryFilterImpl->CreateCopy());
	}
}

FSharedNavQueryFilter FNavigationQueryFilter::GetCopy() const
{
	return MakeShareable(new FNavigationQueryFilter(*this));
}

bool FNavigationQueryFilter::operator==(const FNavigationQueryFilter& Other) const
{
	if (!QueryFilterImpl.IsValid() || !Other.QueryFilterImpl.IsValid())
	{
		return QueryFilterImpl.IsValid() == Other.QueryFilterImpl.IsValid() && MaxSearchNodes == Other.MaxSearchNodes;
	}
	return MaxSearchNodes == Other.MaxSearchNodes && QueryFilterImpl->IsEqual(Other.QueryFilterImpl.Get());
}
