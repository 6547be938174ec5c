// Queries of FNavMesh on Detour; filters with entering costs, a cost limit or a cost hook per
// step use a search of our own over the same polygon graph, since Detour's filter cannot express
// them.

#include "Math/RandomStream.h"
#include "Math/UnrealMathUtility.h"
#include "NavMesh/NavMesh.h"
#include "NavMesh/RecastCoordinates.h"
#include "NavigationLogCategories.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

namespace NavMeshQueriesPrivate
{
constexpr int32 MaxPathPolys = 2048;
constexpr int32 MaxStraightPoints = 512;
constexpr int32 MaxSearchNodes = 65536;
constexpr int32 RandomAttempts = 32;

thread_local const FRandomStream* RandomStream = nullptr;

float RandomFraction()
{
	const float Value = RandomStream ? RandomStream->GetFraction() : FMath::FRand();
	// Detour wants [0, 1).
	return Value < 1.0f ? Value : 0.99999994f;
}

// Sets the stream Detour's random callbacks read for the duration of one query.
struct FScopedRandomStream
{
	explicit FScopedRandomStream(const FRandomStream* Stream) : Previous(RandomStream) { RandomStream = Stream; }
	~FScopedRandomStream() { RandomStream = Previous; }
	const FRandomStream* Previous;
};

struct FSearchNode
{
	dtPolyRef Ref = 0;
	int32 Parent = -1;
	float Pos[3] = { 0.0f, 0.0f, 0.0f };
	float Cost = 0.0f;
	float Total = 0.0f;
	bool bClosed = false;
};

struct FOpenEntry
{
	float Total;
	int32 Node;
	bool operator>(const FOpenEntry& Other) const { return Total > Other.Total; }
};

// Middle of the edge shared with the neighbour behind Link, clipped to the overlap on tile borders.
void PortalMidpoint(const dtMeshTile* Tile, const dtPoly* Poly, const dtLink& Link, float* Out)
{
	const float* Va = &Tile->verts[Poly->verts[Link.edge] * 3];
	const float* Vb = &Tile->verts[Poly->verts[(Link.edge + 1) % Poly->vertCount] * 3];
	float TMin = 0.0f;
	float TMax = 1.0f;
	if (Link.side != 0xff && (Link.bmin != 0 || Link.bmax != 255))
	{
		TMin = Link.bmin / 255.0f;
		TMax = Link.bmax / 255.0f;
	}
	float Left[3];
	float Right[3];
	dtVlerp(Left, Va, Vb, TMin);
	dtVlerp(Right, Va, Vb, TMax);
	dtVlerp(Out, Left, Right, 0.5f);
}

// The flat polygon numbering of a mesh (FNavMesh keeps it) and its islands, for the search.
struct FPolyIndexView
{
	const TArray<int32>& TileBase;
	const TArray<int32>& Islands;

	int32 Flat(const dtNavMesh& Mesh, dtPolyRef Ref) const
	{
		unsigned int Salt = 0;
		unsigned int TileIndex = 0;
		unsigned int PolyIndex = 0;
		Mesh.decodePolyId(Ref, Salt, TileIndex, PolyIndex);
		return TileBase[int32(TileIndex)] + int32(PolyIndex);
	}
};

// Per-thread search memory, reused from query to query: a node slot per flat polygon, valid only
// when its stamp is the current query's, so nothing is cleared between queries.
struct FSearchScratch
{
	std::vector<FSearchNode> Nodes;
	std::vector<FOpenEntry> Open;
	std::vector<int32> SlotOf;
	std::vector<uint32> StampOf;
	uint32 Stamp = 0;

	void Begin(int32 NumFlatPolys)
	{
		Nodes.clear();
		Open.clear();
		if (int32(SlotOf.size()) < NumFlatPolys)
		{
			SlotOf.resize(NumFlatPolys);
			StampOf.resize(NumFlatPolys, 0);
		}
		if (++Stamp == 0)
		{
			std::fill(StampOf.begin(), StampOf.end(), 0u);
			Stamp = 1;
		}
	}
};

// The cost of one step: the hook's when there is one and it gives a finite positive number, else
// the length times the area cost plus the entering cost of a next area that differs.
float StepCost(const FNavMeshQueryFilter& Filter, const INavMeshSegmentCost* SegmentCost, const float* From, const float* To,
	dtPolyRef PreviousRef, dtPolyRef CurrentRef, uint8 CurrentArea, dtPolyRef NextRef, uint8 NextArea, bool& bWarned)
{
	float Cost = dtVdist(From, To) * Filter.AreaCosts[CurrentArea];
	if (NextRef != 0 && NextArea != CurrentArea)
	{
		Cost += Filter.AreaEnteringCosts[NextArea];
	}
	if (!SegmentCost)
	{
		return Cost;
	}
	FNavMeshSegment Segment;
	Segment.Start = FVector(From[0], From[1], From[2]);
	Segment.End = FVector(To[0], To[1], To[2]);
	Segment.PreviousRef = PreviousRef;
	Segment.CurrentRef = CurrentRef;
	Segment.NextRef = NextRef;
	Segment.CurrentArea = CurrentArea;
	Segment.NextArea = NextArea;
	const float Custom = SegmentCost->GetSegmentCost(Segment);
	if (std::isfinite(Custom) && Custom > 0.0f)
	{
		return Custom;
	}
	if (!bWarned)
	{
		bWarned = true;
		UE_LOG(LogNavigation, Warning, TEXT("Path step cost %f is not a positive number; the area cost is used"), double(Custom));
	}
	return Cost;
}

// A* over polygons with travel costs per area, entering costs, a cost limit and an optional cost
// hook per step. Returns the corridor to the end, or to the node nearest it (bOutPartial) when
// the end is out of reach.
bool SearchCorridor(const dtNavMesh& Mesh, const FPolyIndexView& Index, const dtQueryFilter& DtFilter, const FNavMeshQueryFilter& Filter,
	const INavMeshSegmentCost* SegmentCost, double CostLimit, dtPolyRef StartRef, dtPolyRef EndRef, const float* StartPos, const float* EndPos,
	std::vector<dtPolyRef>& OutCorridor, bool& bOutPartial)
{
	constexpr float HeuristicScale = 0.999f;
	thread_local FSearchScratch Scratch;
	Scratch.Begin(Index.Islands.Num());
	std::vector<FSearchNode>& Nodes = Scratch.Nodes;
	std::vector<FOpenEntry>& Open = Scratch.Open;
	const auto Later = std::greater<FOpenEntry>();
	bool bWarned = false;

	FSearchNode& First = Nodes.emplace_back();
	First.Ref = StartRef;
	dtVcopy(First.Pos, StartPos);
	First.Total = dtVdist(StartPos, EndPos) * HeuristicScale;
	const int32 StartFlat = Index.Flat(Mesh, StartRef);
	Scratch.SlotOf[StartFlat] = 0;
	Scratch.StampOf[StartFlat] = Scratch.Stamp;
	Open.push_back({ First.Total, 0 });
	int32 BestNode = 0;
	float BestHeuristic = First.Total;
	int32 EndNode = -1;

	while (!Open.empty())
	{
		std::pop_heap(Open.begin(), Open.end(), Later);
		const FOpenEntry Entry = Open.back();
		Open.pop_back();
		if (Nodes[Entry.Node].bClosed || Entry.Total != Nodes[Entry.Node].Total)
		{
			continue;
		}
		Nodes[Entry.Node].bClosed = true;
		if (Nodes[Entry.Node].Ref == EndRef)
		{
			EndNode = Entry.Node;
			break;
		}
		const FSearchNode Current = Nodes[Entry.Node];
		const dtMeshTile* Tile = nullptr;
		const dtPoly* Poly = nullptr;
		Mesh.getTileAndPolyByRefUnsafe(Current.Ref, &Tile, &Poly);
		const dtPolyRef ParentRef = Current.Parent >= 0 ? Nodes[Current.Parent].Ref : 0;
		const uint8 CurrentArea = Poly->getArea();

		for (unsigned int LinkIndex = Poly->firstLink; LinkIndex != DT_NULL_LINK; LinkIndex = Tile->links[LinkIndex].next)
		{
			const dtLink& Link = Tile->links[LinkIndex];
			const dtPolyRef NeighbourRef = Link.ref;
			if (!NeighbourRef || NeighbourRef == ParentRef)
			{
				continue;
			}
			const dtMeshTile* NeighbourTile = nullptr;
			const dtPoly* NeighbourPoly = nullptr;
			Mesh.getTileAndPolyByRefUnsafe(NeighbourRef, &NeighbourTile, &NeighbourPoly);
			if ((NeighbourPoly->flags & DtFilter.getIncludeFlags()) == 0 || (NeighbourPoly->flags & DtFilter.getExcludeFlags()) != 0)
			{
				continue;
			}
			const int32 Flat = Index.Flat(Mesh, NeighbourRef);
			const bool bKnown = Scratch.StampOf[Flat] == Scratch.Stamp;
			if (bKnown && Nodes[Scratch.SlotOf[Flat]].bClosed)
			{
				continue;
			}
			float Portal[3];
			PortalMidpoint(Tile, Poly, Link, Portal);
			const uint8 NeighbourArea = NeighbourPoly->getArea();
			float Cost = Current.Cost + StepCost(Filter, SegmentCost, Current.Pos, Portal, ParentRef, Current.Ref, CurrentArea, NeighbourRef, NeighbourArea, bWarned);
			float Heuristic = 0.0f;
			if (NeighbourRef == EndRef)
			{
				Cost += StepCost(Filter, SegmentCost, Portal, EndPos, Current.Ref, NeighbourRef, NeighbourArea, 0, 0, bWarned);
			}
			else
			{
				Heuristic = dtVdist(Portal, EndPos) * HeuristicScale;
			}
			if (double(Cost) > CostLimit)
			{
				continue;
			}
			int32 NodeIndex = -1;
			if (!bKnown)
			{
				if (int32(Nodes.size()) >= MaxSearchNodes)
				{
					continue;
				}
				NodeIndex = int32(Nodes.size());
				Scratch.SlotOf[Flat] = NodeIndex;
				Scratch.StampOf[Flat] = Scratch.Stamp;
				Nodes.emplace_back().Ref = NeighbourRef;
			}
			else
			{
				NodeIndex = Scratch.SlotOf[Flat];
				if (Cost >= Nodes[NodeIndex].Cost)
				{
					continue;
				}
			}
			FSearchNode& Node = Nodes[NodeIndex];
			Node.Parent = Entry.Node;
			dtVcopy(Node.Pos, Portal);
			Node.Cost = Cost;
			Node.Total = Cost + Heuristic;
			Open.push_back({ Node.Total, NodeIndex });
			std::push_heap(Open.begin(), Open.end(), Later);
			if (Heuristic < BestHeuristic)
			{
				BestHeuristic = Heuristic;
				BestNode = NodeIndex;
			}
		}
	}

	bOutPartial = EndNode < 0;
	OutCorridor.clear();
	for (int32 Node = bOutPartial ? BestNode : EndNode; Node >= 0; Node = Nodes[Node].Parent)
	{
		OutCorridor.push_back(Nodes[Node].Ref);
	}
	std::reverse(OutCorridor.begin(), OutCorridor.end());
	return !OutCorridor.empty();
}

// Detour returns the nearest point of any polygon whose bounds touch the box, which can lie
// well outside it (around holes); only points inside the box count.
bool IsInsideExtent(const float* Point, const float* Center, const float* HalfExtents)
{
	constexpr float Tolerance = 0.5f;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (std::abs(Point[Axis] - Center[Axis]) > HalfExtents[Axis] + Tolerance)
		{
			return false;
		}
	}
	return true;
}

// Detour's nearest polygon, 0 when it finds none.
dtPolyRef FindNearestPolyInBounds(const dtNavMeshQuery& Query, const float* Center, const float* HalfExtents, const dtQueryFilter& Filter, float* OutPoint)
{
	dtPolyRef Ref = 0;
	return dtStatusFailed(Query.findNearestPoly(Center, HalfExtents, &Filter, &Ref, OutPoint)) ? 0 : Ref;
}

dtPolyRef FindNearestPolyInExtent(const dtNavMeshQuery& Query, const float* Center, const float* HalfExtents, const dtQueryFilter& Filter, float* OutPoint)
{
	const dtPolyRef Ref = FindNearestPolyInBounds(Query, Center, HalfExtents, Filter, OutPoint);
	return Ref != 0 && IsInsideExtent(OutPoint, Center, HalfExtents) ? Ref : 0;
}

FVector Lerp(const FVector& A, const FVector& B, double T)
{
	return A + (B - A) * T;
}

// Puts start and end on the mesh and finds the polygon corridor between them, into OutCorridor
// (room for MaxPathPolys). A corridor that stops short (bOutPartial) ends where it gets closest
// to the goal. Inlined into its two callers: it runs for every path query.
FORCEINLINE ENavMeshQueryResult FindCorridor(const dtNavMesh& Mesh, const FPolyIndexView& Index, const dtNavMeshQuery& Query, const dtQueryFilter& DtFilter, bool bEnteringCosts,
	const FNavMeshQueryFilter& Filter, const FVector& Start, const FVector& End, const FNavMeshPathQueryParams& Params,
	dtPolyRef* OutCorridor, int32& OutNumPolys, float* OutStart, float* OutEnd, bool& bOutPartial)
{
	OutNumPolys = 0;
	float HalfExtents[3];
	float StartIn[3];
	float EndIn[3];
	NavMeshCoordinates::ExtentToRecast(Params.QueryExtent, HalfExtents);
	NavMeshCoordinates::ToRecast(Start, StartIn);
	NavMeshCoordinates::ToRecast(End, EndIn);
	// Both ends are asked before either is looked at, so neither check waits on Detour's last writes.
	dtPolyRef StartRef = FindNearestPolyInBounds(Query, StartIn, HalfExtents, DtFilter, OutStart);
	dtPolyRef EndRef = FindNearestPolyInBounds(Query, EndIn, HalfExtents, DtFilter, OutEnd);
	StartRef = StartRef != 0 && IsInsideExtent(OutStart, StartIn, HalfExtents) ? StartRef : 0;
	EndRef = EndRef != 0 && IsInsideExtent(OutEnd, EndIn, HalfExtents) ? EndRef : 0;
	if (StartRef == 0 || EndRef == 0)
	{
		return ENavMeshQueryResult::Fail;
	}

	dtPolyRef LastRef = 0;
	if (bEnteringCosts || Params.HasCostLimit() || Params.SegmentCost)
	{
		// With a cost hook, ends on different islands are known apart without asking it anything.
		if (Params.SegmentCost && Index.Islands[Index.Flat(Mesh, StartRef)] != Index.Islands[Index.Flat(Mesh, EndRef)])
		{
			return ENavMeshQueryResult::Fail;
		}
		thread_local std::vector<dtPolyRef> Corridor;
		if (!SearchCorridor(Mesh, Index, DtFilter, Filter, Params.SegmentCost, Params.CostLimit, StartRef, EndRef, OutStart, OutEnd, Corridor, bOutPartial))
		{
			return ENavMeshQueryResult::Fail;
		}
		// The path is walked along at most MaxPathPolys polygons; a partial one still ends by the last.
		OutNumPolys = std::min(int32(Corridor.size()), MaxPathPolys);
		std::copy_n(Corridor.begin(), OutNumPolys, OutCorridor);
		LastRef = Corridor.back();
	}
	else
	{
		const dtStatus Status = Query.findPath(StartRef, EndRef, OutStart, OutEnd, &DtFilter, OutCorridor, &OutNumPolys, MaxPathPolys);
		if (dtStatusFailed(Status) || OutNumPolys == 0)
		{
			OutNumPolys = 0;
			return ENavMeshQueryResult::Fail;
		}
		LastRef = OutCorridor[OutNumPolys - 1];
		bOutPartial = LastRef != EndRef;
	}
	if (bOutPartial)
	{
		if (!Params.bAllowPartialPaths)
		{
			return ENavMeshQueryResult::Fail;
		}
		float Closest[3];
		if (dtStatusSucceed(Query.closestPointOnPoly(LastRef, OutEnd, Closest, nullptr)))
		{
			dtVcopy(OutEnd, Closest);
		}
	}
	return ENavMeshQueryResult::Success;
}
}

const FNavMesh::FDetourFilterForm& FNavMesh::FindDetourFilterForm(const FNavMeshQueryFilter& Filter) const
{
	const uint32 Version = Filter.GetVersion();
	FDetourFilterForm* Form = nullptr;
	if (Version != 0)
	{
		for (int32 Index = 0; Index < NumVersionedFilterForms; ++Index)
		{
			if (VersionedFilterForms[Index].Version == Version)
			{
				LastVersionedFilterForm = Index;
				return VersionedFilterForms[Index];
			}
		}
		// A filter not seen lately (or changed since) takes the place of the oldest one kept.
		LastVersionedFilterForm = NextVersionedFilterForm;
		Form = &VersionedFilterForms[NextVersionedFilterForm];
		NextVersionedFilterForm = (NextVersionedFilterForm + 1) % NumVersionedFilterForms;
	}
	else
	{
		static_assert(sizeof(FNavMeshQueryFilter::AreaCosts) + sizeof(FNavMeshQueryFilter::AreaEnteringCosts) == sizeof(float) * 2 * FNavMeshQueryFilter::MaxAreas,
			"Area tables are compared byte for byte, so they must have no padding");
		const bool bSame = ValueFilterForm.Filter != nullptr && Filter.IncludeFlags == ValueFilterSource.IncludeFlags
			&& Filter.ExcludeFlags == ValueFilterSource.ExcludeFlags
			&& std::memcmp(Filter.AreaCosts, ValueFilterSource.AreaCosts, sizeof(Filter.AreaCosts)) == 0
			&& std::memcmp(Filter.AreaEnteringCosts, ValueFilterSource.AreaEnteringCosts, sizeof(Filter.AreaEnteringCosts)) == 0;
		if (bSame)
		{
			return ValueFilterForm;
		}
		Form = &ValueFilterForm;
		ValueFilterSource = Filter;
	}
	if (Form->Filter == nullptr)
	{
		Form->Filter = new dtQueryFilter();
	}
	Filter.CopyTo(*Form->Filter);
	Form->Version = Version;
	Form->bHasEnteringCosts = Filter.HasEnteringCosts();
	return *Form;
}

bool FNavMesh::ProjectPoint(const FVector& Point, const FVector& Extent, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation) const
{
	if (!Query)
	{
		return false;
	}
	const dtQueryFilter& DtFilter = GetDetourFilter(Filter);
	float Center[3];
	float HalfExtents[3];
	float Nearest[3];
	NavMeshCoordinates::ToRecast(Point, Center);
	NavMeshCoordinates::ExtentToRecast(Extent, HalfExtents);
	const dtPolyRef Ref = NavMeshQueriesPrivate::FindNearestPolyInExtent(*Query, Center, HalfExtents, DtFilter, Nearest);
	if (Ref == 0)
	{
		return false;
	}
	OutLocation = FNavLocation(NavMeshCoordinates::FromRecast(Nearest), Ref);
	return true;
}

FNavMeshPath FNavMesh::FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params) const
{
	FNavMeshPath Path;
	FindPath(Start, End, Filter, Params, Path);
	return Path;
}

void FNavMesh::FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params, FNavMeshPath& Path) const
{
	// The corners go into the path's own arrays, which are emptied, not freed: a caller that keeps
	// one path for its queries allocates nothing here.
	class FPathArrays final : public INavMeshPathPoints
	{
	public:
		explicit FPathArrays(FNavMeshPath& InPath) : Path(InPath) {}
		void Reserve(int32 Num) override
		{
			Path.Points.Reserve(Num);
			Path.PointRefs.Reserve(Num);
		}
		void Add(const FVector& Location, NavNodeRef Ref) override
		{
			Path.Points.Add(Location);
			Path.PointRefs.Add(Ref);
		}

	private:
		FNavMeshPath& Path;
	};
	FPathArrays Arrays(Path);
	FindPath(Start, End, Filter, Params, Path, Arrays);
	if (Path.Result != ENavMeshQueryResult::Success)
	{
		Path.Points.Reset();
		Path.PointRefs.Reset();
	}
}

void FNavMesh::FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params, FNavMeshPath& Path, INavMeshPathPoints& OutPoints) const
{
	using namespace NavMeshQueriesPrivate;
	Path.Result = ENavMeshQueryResult::Invalid;
	Path.Points.Reset();
	Path.PointRefs.Reset();
	Path.Length = 0.0;
	Path.Cost = 0.0;
	Path.bPartial = false;
	Path.bSingleArea = false;
	Path.SingleArea = 0;
	if (!Query)
	{
		Path.Result = ENavMeshQueryResult::Error;
		return;
	}
	const FDetourFilterForm& DtFilter = GetDetourFilterForm(Filter);
	dtPolyRef PolyRefs[MaxPathPolys];
	int32 NumPolys = 0;
	float StartPos[3];
	float EndPos[3];
	bool bPartial = false;
	UpdatePolyIndex();
	Path.Result = NavMeshQueriesPrivate::FindCorridor(*NavMesh, NavMeshQueriesPrivate::FPolyIndexView{ TileBase, PolyIslands }, *Query, *DtFilter.Filter, DtFilter.bHasEnteringCosts, Filter, Start, End, Params, PolyRefs, NumPolys, StartPos, EndPos, bPartial);
	if (Path.Result != ENavMeshQueryResult::Success)
	{
		return;
	}

	// Points at area changes are only needed, and only paid for, when the corridor has several;
	// on a mesh of one area it has one without looking.
	bool bMixedAreas = false;
	uint8 FirstArea = 0;
	if (AreasPresent != 0 && (AreasPresent & (AreasPresent - 1)) == 0)
	{
		FirstArea = uint8(std::countr_zero(AreasPresent));
	}
	else
	{
		for (int32 I = 0; I < NumPolys; ++I)
		{
			const dtMeshTile* Tile = nullptr;
			const dtPoly* Poly = nullptr;
			NavMesh->getTileAndPolyByRefUnsafe(PolyRefs[I], &Tile, &Poly);
			FirstArea = I == 0 ? Poly->getArea() : FirstArea;
			bMixedAreas |= Poly->getArea() != FirstArea;
		}
	}
	float Points[MaxStraightPoints * 3];
	unsigned char Flags[MaxStraightPoints];
	dtPolyRef Refs[MaxStraightPoints];
	int32 NumPoints = 0;
	if (dtStatusFailed(Query->findStraightPath(StartPos, EndPos, PolyRefs, NumPolys, Points, Flags, Refs, &NumPoints, MaxStraightPoints, bMixedAreas ? DT_STRAIGHTPATH_AREA_CROSSINGS : 0))
		|| NumPoints == 0)
	{
		Path.Result = ENavMeshQueryResult::Fail;
		return;
	}

	// Each segment runs through the polygon its first point enters. Every point but the end one
	// leads into a corridor polygon, so one area means no lookups.
	OutPoints.Reserve(NumPoints);
	FVector From = NavMeshCoordinates::FromRecast(Points);
	OutPoints.Add(From, Refs[0]);
	int32 NumAdded = 1;
	uint8 PreviousArea = bMixedAreas ? GetPolyArea(Refs[0]) : FirstArea;
	for (int32 I = 1; I < NumPoints; ++I)
	{
		const FVector To = NavMeshCoordinates::FromRecast(Points + I * 3);
		const uint8 Area = bMixedAreas ? GetPolyArea(Refs[I - 1]) : FirstArea;
		const double SegmentLength = FVector::Dist(From, To);
		double SegmentCost = SegmentLength * Filter.AreaCosts[Area];
		if (I > 1 && Area != PreviousArea)
		{
			SegmentCost += Filter.AreaEnteringCosts[Area];
		}
		PreviousArea = Area;
		if (Path.Cost + SegmentCost > Params.CostLimit)
		{
			if (!Params.bAllowPartialPaths)
			{
				Path.Length = 0.0;
				Path.Cost = 0.0;
				Path.Result = ENavMeshQueryResult::Fail;
				return;
			}
			// Cut the path where the budget runs out.
			const double Fraction = SegmentCost > 0.0 ? (Params.CostLimit - Path.Cost) / SegmentCost : 0.0;
			const FVector Cut = NavMeshQueriesPrivate::Lerp(From, To, FMath::Clamp(Fraction, 0.0, 1.0));
			Path.Length += FVector::Dist(From, Cut);
			Path.Cost = Params.CostLimit;
			OutPoints.Add(Cut, Refs[I - 1]);
			++NumAdded;
			bPartial = true;
			break;
		}
		Path.Cost += SegmentCost;
		Path.Length += SegmentLength;
		OutPoints.Add(To, Refs[I]);
		++NumAdded;
		From = To;
	}
	if (NumAdded == 1)
	{
		// Start and end on the same spot: still a path of two points.
		OutPoints.Add(NavMeshCoordinates::FromRecast(Points), Refs[0]);
	}
	Path.bPartial = bPartial;
	Path.bSingleArea = !bMixedAreas;
	Path.SingleArea = bMixedAreas ? 0 : FirstArea;
}

ENavMeshQueryResult FNavMesh::TestPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params) const
{
	// Without a cost limit the corridor alone decides it; a limit needs the walked cost.
	if (Params.HasCostLimit())
	{
		return FindPath(Start, End, Filter, Params).Result;
	}
	if (!Query)
	{
		return ENavMeshQueryResult::Error;
	}
	const FDetourFilterForm& DtFilter = GetDetourFilterForm(Filter);
	dtPolyRef Corridor[NavMeshQueriesPrivate::MaxPathPolys];
	int32 NumPolys = 0;
	float StartPos[3];
	float EndPos[3];
	bool bPartial = false;
	UpdatePolyIndex();
	return NavMeshQueriesPrivate::FindCorridor(*NavMesh, NavMeshQueriesPrivate::FPolyIndexView{ TileBase, PolyIslands }, *Query, *DtFilter.Filter, DtFilter.bHasEnteringCosts, Filter, Start, End, Params, Corridor, NumPolys, StartPos, EndPos, bPartial);
}

bool FNavMesh::Raycast(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, FVector& OutHitLocation, const FVector& QueryExtent) const
{
	using namespace NavMeshQueriesPrivate;
	OutHitLocation = Start;
	if (!Query)
	{
		return true;
	}
	const dtQueryFilter& DtFilter = GetDetourFilter(Filter);
	float HalfExtents[3];
	float StartIn[3];
	float StartPos[3];
	float EndPos[3];
	NavMeshCoordinates::ExtentToRecast(QueryExtent, HalfExtents);
	NavMeshCoordinates::ToRecast(Start, StartIn);
	NavMeshCoordinates::ToRecast(End, EndPos);
	const dtPolyRef StartRef = FindNearestPolyInExtent(*Query, StartIn, HalfExtents, DtFilter, StartPos);
	if (StartRef == 0)
	{
		// Off the mesh nothing can be walked.
		return true;
	}
	float HitT = 0.0f;
	float HitNormal[3];
	dtPolyRef Visited[MaxPathPolys];
	int32 NumVisited = 0;
	if (dtStatusFailed(Query->raycast(StartRef, StartPos, EndPos, &DtFilter, &HitT, HitNormal, Visited, &NumVisited, MaxPathPolys)))
	{
		return true;
	}
	if (HitT > 1.0f)
	{
		OutHitLocation = End;
		return false;
	}
	const FVector From = NavMeshCoordinates::FromRecast(StartPos);
	OutHitLocation = Lerp(From, End, HitT);
	if (NumVisited > 0)
	{
		float HitPos[3];
		float Height = 0.0f;
		NavMeshCoordinates::ToRecast(OutHitLocation, HitPos);
		if (dtStatusSucceed(Query->getPolyHeight(Visited[NumVisited - 1], HitPos, &Height)))
		{
			OutHitLocation.Z = Height;
		}
	}
	return true;
}

bool FNavMesh::GetRandomPoint(const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream) const
{
	using namespace NavMeshQueriesPrivate;
	if (!Query)
	{
		return false;
	}
	FScopedRandomStream ScopedStream(Stream);
	const dtQueryFilter& DtFilter = GetDetourFilter(Filter);
	dtPolyRef Ref = 0;
	float Point[3];
	if (dtStatusFailed(Query->findRandomPoint(&DtFilter, &RandomFraction, &Ref, Point)) || Ref == 0)
	{
		return false;
	}
	OutLocation = FNavLocation(NavMeshCoordinates::FromRecast(Point), Ref);
	return true;
}

bool FNavMesh::GetRandomReachablePointInRadius(const FVector& Origin, double Radius, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream) const
{
	using namespace NavMeshQueriesPrivate;
	FNavLocation OriginLocation;
	if (!Query || Radius < 0.0 || !ProjectPoint(Origin, FVector(50.0, 50.0, 250.0), Filter, OriginLocation))
	{
		return false;
	}
	FScopedRandomStream ScopedStream(Stream);
	const dtQueryFilter& DtFilter = GetDetourFilter(Filter);
	float Center[3];
	NavMeshCoordinates::ToRecast(OriginLocation.Location, Center);
	// Detour picks among polygons touching the circle, so the point may fall outside it.
	for (int32 Attempt = 0; Attempt < RandomAttempts; ++Attempt)
	{
		dtPolyRef Ref = 0;
		float Point[3];
		if (dtStatusFailed(Query->findRandomPointAroundCircle(dtPolyRef(OriginLocation.NodeRef), Center, float(Radius), &DtFilter, &RandomFraction, &Ref, Point)) || Ref == 0)
		{
			return false;
		}
		const FVector Location = NavMeshCoordinates::FromRecast(Point);
		if (FVector::Dist2D(Location, Origin) <= Radius)
		{
			OutLocation = FNavLocation(Location, Ref);
			return true;
		}
	}
	OutLocation = OriginLocation;
	return true;
}

bool FNavMesh::GetRandomPointInNavigableRadius(const FVector& Origin, double Radius, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream) const
{
	using namespace NavMeshQueriesPrivate;
	if (!Query || Radius < 0.0)
	{
		return false;
	}
	FScopedRandomStream ScopedStream(Stream);
	// Any floor below or above the circle counts, the nearest one in height first.
	const double ZExtent = FMath::Max(Bounds.Max.Z - Bounds.Min.Z, 0.0) + Settings.AgentHeight;
	const FVector SampleExtent(Settings.CellSize, Settings.CellSize, ZExtent);
	for (int32 Attempt = 0; Attempt < RandomAttempts; ++Attempt)
	{
		const double Angle = RandomFraction() * 2.0 * UE_DOUBLE_PI;
		const double Distance = Radius * std::sqrt(double(RandomFraction()));
		const FVector Sample = Origin + FVector(std::cos(Angle) * Distance, std::sin(Angle) * Distance, 0.0);
		FNavLocation Location;
		if (ProjectPoint(Sample, SampleExtent, Filter, Location) && FVector::Dist2D(Location.Location, Origin) <= Radius)
		{
			OutLocation = Location;
			return true;
		}
	}
	// Sparse mesh in the circle: fall back to its point nearest the centre.
	FNavLocation Nearest;
	if (ProjectPoint(Origin, FVector(Radius, Radius, ZExtent), Filter, Nearest) && FVector::Dist2D(Nearest.Location, Origin) <= Radius)
	{
		OutLocation = Nearest;
		return true;
	}
	return false;
}

bool FNavMesh::GetPolysInBox(const FBox& Box, const FNavMeshQueryFilter& Filter, TArray<FNavPoly>& OutPolys) const
{
	using namespace NavMeshQueriesPrivate;
	OutPolys.Reset();
	if (!Query || !Box.IsValid)
	{
		return false;
	}
	const dtQueryFilter& DtFilter = GetDetourFilter(Filter);
	float Center[3];
	float HalfExtents[3];
	NavMeshCoordinates::ToRecast(Box.GetCenter(), Center);
	NavMeshCoordinates::ExtentToRecast(Box.GetExtent(), HalfExtents);
	std::vector<dtPolyRef> Refs(MaxPathPolys);
	int32 NumPolys = 0;
	if (dtStatusFailed(Query->queryPolygons(Center, HalfExtents, &DtFilter, Refs.data(), &NumPolys, MaxPathPolys)))
	{
		return false;
	}
	const dtNavMesh* ConstMesh = NavMesh;
	for (int32 Index = 0; Index < NumPolys; ++Index)
	{
		const dtMeshTile* Tile = nullptr;
		const dtPoly* Poly = nullptr;
		if (dtStatusFailed(ConstMesh->getTileAndPolyByRef(Refs[Index], &Tile, &Poly)) || Poly->vertCount == 0)
		{
			continue;
		}
		float Sum[3] = { 0.f, 0.f, 0.f };
		for (int32 Vert = 0; Vert < Poly->vertCount; ++Vert)
		{
			dtVadd(Sum, Sum, &Tile->verts[Poly->verts[Vert] * 3]);
		}
		float Average[3];
		dtVscale(Average, Sum, 1.f / float(Poly->vertCount));
		FNavPoly& Out = OutPolys.AddDefaulted_GetRef();
		Out.Ref = Refs[Index];
		Out.Center = NavMeshCoordinates::FromRecast(Average);
	}
	return true;
}
