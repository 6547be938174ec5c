/*
 * Runs the navigation of a game world, from gathering collision to answering queries. Module
 * delegates create one system per game world, build it once the map is loaded and tick it ahead of
 * the actors. A build registers or spawns navigation data per agent, gathers the bounds, records
 * the relevant components and has the data rebuild itself. After that each tick compares the
 * recorded components with their present state, turns differences into dirty boxes, rebuilds those
 * and then finds outdated paths again, in that order. Queries call EnsureBuilt before they read
 * MainNavData, since a build may be what creates it.
 */
#include "NavigationSystem.h"

#include "AI/Navigation/CrowdManagerBase.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/Level.h"
#include "GameFramework/Controller.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/Volume.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "NavAreas/NavArea_Null.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavModifierComponent.h"
#include "NavModifierVolume.h"
#include "NavRelevantComponent.h"
#include "NavigationData.h"
#include "NavigationLogCategories.h"
#include "NavigationPath.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/UnrealType.h"

#include <cmath>

namespace NavigationSystemPrivate
{
const TCHAR* const ConfigSection = TEXT("/Script/NavigationSystem.NavigationSystemV1");
// A solid's interior is cleared from this far below its bottom (ground it rests on) to this far
// below its top (which stays walkable).
constexpr double InteriorBelowBottom = 50.0;
constexpr double InteriorBelowTop = 15.0;
constexpr int32 SphereSegments = 8;
constexpr int32 SphereRings = 4;

// ---- Geometry export ----

// Adds a convex polygon clipped to the box (all six planes), as a triangle fan.
void AddClippedPolygon(TArray<FVector> Polygon, const FBox* Clip, FNavMeshBuildGeometry& Out)
{
	// Cuts the polygon by one plane after another, each pass working on the result of the last. A
	// convex polygon stays convex under such cuts, which is what allows the simple fan at the end.
	// Without a box the polygon goes in whole.
	if (Clip)
	{
		for (int32 Plane = 0; Plane < 6 && Polygon.Num() >= 3; ++Plane)
		{
			// Planes 0 and 1 are the minimum and maximum of X, 2 and 3 those of Y, 4 and 5 those
			// of Z.
			const int32 Axis = Plane / 2;
			const bool bMax = (Plane % 2) == 1;
			const double Limit = bMax ? Clip->Max[Axis] : Clip->Min[Axis];
			auto Inside = [&](const FVector& P) { return bMax ? P[Axis] <= Limit : P[Axis] >= Limit; };
			TArray<FVector> Clipped;
			for (int32 Index = 0; Index < Polygon.Num(); ++Index)
			{
				const FVector& A = Polygon[Index];
				const FVector& B = Polygon[(Index + 1) % Polygon.Num()];
				const bool bAIn = Inside(A);
				const bool bBIn = Inside(B);
				if (bAIn)
				{
					Clipped.Add(A);
				}
				if (bAIn != bBIn)
				{
					// One end is inside and the other outside, so they differ on this axis and the
					// divisor is not zero. From 0 to 10 with a limit of 4, T is 0.4.
					const double T = (Limit - A[Axis]) / (B[Axis] - A[Axis]);
					Clipped.Add(A + (B - A) * T);
				}
			}
			Polygon = MoveTemp(Clipped);
		}
	}
	if (Polygon.Num() < 3)
	{
		return;
	}
	// Indices count from the vertices already present, so the base must be taken before appending.
	// Five corners then give the triangles 0-1-2, 0-2-3 and 0-3-4, each shifted by Base.
	const int32 Base = Out.Vertices.Num();
	Out.Vertices.Append(Polygon);
	for (int32 Index = 1; Index + 1 < Polygon.Num(); ++Index)
	{
		Out.Indices.Add(Base);
		Out.Indices.Add(Base + Index);
		Out.Indices.Add(Base + Index + 1);
	}
}

// Receives world-space shapes and writes them into the build geometry. It holds references only,
// so the geometry and the clip boxes must outlive it.
struct FGeometrySink
{
	FNavMeshBuildGeometry& Geometry;
	const TArray<FBox>& ClipBoxes;

	void AddTriangle(const FVector& A, const FVector& B, const FVector& C) const
	{
		// No clip boxes means no limit, so the triangle goes in uncut.
		if (ClipBoxes.Num() == 0)
		{
			AddClippedPolygon({ A, B, C }, nullptr, Geometry);
			return;
		}
		FBox TriangleBox(ForceInit);
		TriangleBox += A;
		TriangleBox += B;
		TriangleBox += C;
		// The triangle is cut separately for each box it touches, so where clip boxes overlap the
		// shared part is added more than once.
		for (const FBox& Clip : ClipBoxes)
		{
			if (Clip.Intersect(TriangleBox))
			{
				AddClippedPolygon({ A, B, C }, &Clip, Geometry);
			}
		}
	}

	// Recast only sees surfaces: ground enclosed by a tall solid would become navigation of its
	// own. A null area over the solid's footprint clears it, below the solid's top.
	void AddSolidInterior(const TArray<FVector>& Points) const
	{
		// The modifier is built only for its footprint and height range, hence the null area
		// class.
		const FAreaNavModifier Hull(Points, nullptr);
		FNavAreaVolume Volume;
		Volume.Footprint = Hull.Footprint;
		// A solid from Z 0 to 200 is cleared from -50 to 185. A low step from 0 to 10 is cleared
		// from -50 to -5, so only the ground beneath it is touched. Unlike triangles, these
		// volumes are not cut to the clip boxes.
		Volume.MinZ = Hull.MinZ - InteriorBelowBottom;
		Volume.MaxZ = Hull.MaxZ - InteriorBelowTop;
		// RegisterNativeAreaClasses registers the null area first, which gives it id 0 in a fresh
		// table. Changing that order would make these volumes paint another area.
		Volume.AreaId = 0;
		if (Volume.Footprint.Num() >= 3 && Volume.MaxZ > Volume.MinZ)
		{
			Geometry.AreaVolumes.Add(Volume);
		}
	}

	// A box of half size Extent placed by Placement (its scale ignored).
	void AddOrientedBox(const FTransform& Placement, const FVector& Extent) const
	{
		FVector Corners[8];
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// The bits of the corner number choose the signs: bit 0 for X, bit 1 for Y, bit 2 for
			// Z. Corner 5 is therefore +X, -Y, +Z, and the face table below relies on this
			// numbering.
			const FVector Local((Corner & 1) ? Extent.X : -Extent.X, (Corner & 2) ? Extent.Y : -Extent.Y, (Corner & 4) ? Extent.Z : -Extent.Z);
			Corners[Corner] = Placement.GetLocation() + Placement.GetRotation().RotateVector(Local);
		}
		AddSolidInterior(TArray<FVector>(Corners, 8));
		// Each row walks around one face, so the two triangles made from it share the diagonal
		// between its first and third corner.
		static const int32 Faces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
		for (const auto& Face : Faces)
		{
			AddTriangle(Corners[Face[0]], Corners[Face[1]], Corners[Face[2]]);
			AddTriangle(Corners[Face[0]], Corners[Face[2]], Corners[Face[3]]);
		}
	}

	// A capsule along the placement's Z (HalfLength: of the straight part); a sphere for 0.
	void AddSphyl(const FTransform& Placement, double Radius, double HalfLength) const
	{
		// Room for two hemispheres of SphereRings + 1 rings each, 10 in all for a capsule. A
		// sphere fills 9, because its equator is stored once.
		TArray<FVector> Ring[2 * SphereRings + 2];
		int32 NumRings = 0;
		// Rings from the top pole down; the two hemispheres are moved apart by the straight part.
		for (int32 Hemisphere = 0; Hemisphere < 2; ++Hemisphere)
		{
			// A sphere has no straight part: its equator is not repeated.
			for (int32 Step = (Hemisphere == 1 && HalfLength <= 0.0) ? 1 : 0; Step <= SphereRings; ++Step)
			{
				// The upper half runs from 0 to 90 degrees and the lower one from 90 to 180. For
				// radius 50 and half length 40 the poles lie at Z 90 and -90 and the two equators
				// at 40 and -40; the band between those equators becomes the straight wall.
				const double Polar = (Hemisphere == 0 ? Step : SphereRings + Step) * (UE_DOUBLE_PI / (2.0 * SphereRings));
				const double Z = std::cos(Polar) * Radius + (Hemisphere == 0 ? HalfLength : -HalfLength);
				const double RingRadius = std::sin(Polar) * Radius;
				TArray<FVector>& Points = Ring[NumRings++];
				for (int32 Segment = 0; Segment < SphereSegments; ++Segment)
				{
					const double Azimuth = Segment * (2.0 * UE_DOUBLE_PI / SphereSegments);
					Points.Add(Placement.GetLocation() + Placement.GetRotation().RotateVector(FVector(std::cos(Azimuth) * RingRadius, std::sin(Azimuth) * RingRadius, Z)));
				}
			}
		}
		TArray<FVector> HullPoints;
		for (int32 RingIndex = 0; RingIndex < NumRings; ++RingIndex)
		{
			HullPoints.Append(Ring[RingIndex]);
		}
		// The interior needs the points of all rings at once, since its footprint and height come
		// from the whole shape.
		AddSolidInterior(HullPoints);
		for (int32 RingIndex = 0; RingIndex + 1 < NumRings; ++RingIndex)
		{
			for (int32 Segment = 0; Segment < SphereSegments; ++Segment)
			{
				const int32 Next = (Segment + 1) % SphereSegments;
				const FVector& A = Ring[RingIndex][Segment];
				const FVector& B = Ring[RingIndex][Next];
				const FVector& C = Ring[RingIndex + 1][Segment];
				const FVector& D = Ring[RingIndex + 1][Next];
				// At a pole all points of the ring coincide, so one of the two triangles of each
				// strip piece has no area. These tests drop it and keep the other.
				if (!A.Equals(B))
				{
					AddTriangle(A, B, C);
				}
				if (!C.Equals(D))
				{
					AddTriangle(B, D, C);
				}
			}
		}
	}
};

// The component's collision as triangles: shape components by their shape, others by the
// simple collision of their body setup (or its triangles when it has no simple collision).
void ExportComponentGeometry(UPrimitiveComponent& Component, const FGeometrySink& Sink)
{
	// The scale is taken out of the placement because the sizes passed on already include it;
	// leaving it in could apply it twice.
	FTransform Placement = Component.GetComponentTransform();
	const FVector Scale = Placement.GetScale3D();
	Placement.SetScale3D(FVector::OneVector);
	if (const UBoxComponent* Box = Cast<UBoxComponent>(&Component))
	{
		Sink.AddOrientedBox(Placement, Box->GetScaledBoxExtent());
		return;
	}
	if (const USphereComponent* Sphere = Cast<USphereComponent>(&Component))
	{
		Sink.AddSphyl(Placement, Sphere->GetScaledSphereRadius(), 0.0);
		return;
	}
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(&Component))
	{
		Sink.AddSphyl(Placement, Capsule->GetScaledCapsuleRadius(), Capsule->GetScaledCapsuleHalfHeight_WithoutHemisphere());
		return;
	}
	const UBodySetup* BodySetup = Component.GetBodySetup();
	if (!BodySetup)
	{
		return;
	}
	// Element offsets are scaled here by hand because Placement no longer carries the scale. With
	// scale 2, an element at X 10 sits at 20 before the component's rotation and position are
	// applied.
	auto Place = [&](const FTransform& Element) {
		FTransform Local = Element;
		Local.SetTranslation(Element.GetTranslation() * Scale);
		return Local * Placement;
	};
	const FKAggregateGeom& Geom = BodySetup->AggGeom;
	// The triangle mesh is used when there are no simple elements, or when the body setup asks for
	// its complex collision to serve as the simple one.
	const bool bUseComplex = BodySetup->HasComplexCollision()
		&& (Geom.GetElementCount() == 0 || BodySetup->GetCollisionTraceFlag() == CTF_UseComplexAsSimple);
	if (bUseComplex)
	{
		// Raw mesh vertices carry no scale yet, so they need the full component transform and not
		// the unscaled Placement.
		const FTransform& ComponentToWorld = Component.GetComponentTransform();
		const FTriMeshCollisionData& Mesh = BodySetup->GetTriMeshData();
		for (const FTriIndices& Triangle : Mesh.Indices)
		{
			// A triangle with an index outside the vertex list is skipped and the rest of the mesh
			// still goes in.
			if (Mesh.Vertices.IsValidIndex(Triangle.v0) && Mesh.Vertices.IsValidIndex(Triangle.v1) && Mesh.Vertices.IsValidIndex(Triangle.v2))
			{
				Sink.AddTriangle(ComponentToWorld.TransformPosition(Mesh.Vertices[Triangle.v0]), ComponentToWorld.TransformPosition(Mesh.Vertices[Triangle.v1]),
					ComponentToWorld.TransformPosition(Mesh.Vertices[Triangle.v2]));
			}
		}
		// Meshes exported this way add triangles only; no interior volume is made for them.
		return;
	}
	// Spheres and capsules cannot be stretched unevenly, so their radius and length follow the
	// smallest axis: a scale of (2, 1, 3) counts as 1.
	const double UniformScale = Scale.GetAbsMin();
	for (const FKBoxElem& Elem : Geom.BoxElems)
	{
		// Box elements store full side lengths, hence the half. The absolute scale keeps a
		// mirrored component's extents positive: a side of 100 at scale -2 gives an extent of 100.
		Sink.AddOrientedBox(Place(Elem.GetTransform()), FVector(Elem.X, Elem.Y, Elem.Z) * 0.5 * Scale.GetAbs());
	}
	for (const FKSphereElem& Elem : Geom.SphereElems)
	{
		Sink.AddSphyl(Place(Elem.GetTransform()), Elem.Radius * UniformScale, 0.0);
	}
	for (const FKSphylElem& Elem : Geom.SphylElems)
	{
		Sink.AddSphyl(Place(Elem.GetTransform()), Elem.Radius * UniformScale, Elem.Length * 0.5 * UniformScale);
	}
	// Hulls go in as their box in the element's frame: close for the blocky props they are.
	for (const FKConvexElem& Elem : Geom.ConvexElems)
	{
		FBox Local(ForceInit);
		for (const FVector& Vertex : Elem.VertexData)
		{
			Local += Vertex * Scale;
		}
		// A hull without vertices leaves the box invalid and adds nothing.
		if (Local.IsValid)
		{
			FTransform Placed = Place(Elem.GetTransform());
			// AddOrientedBox centres its box on the placement, while a hull need not be centred on
			// its element. Vertices from 0 to 100 in X give a centre of 50, and the placement is
			// moved there first.
			Placed.SetTranslation(Placed.TransformPosition(Local.GetCenter()));
			Sink.AddOrientedBox(Placed, Local.GetExtent());
		}
	}
}

bool IsDynamicObstacle(const UPrimitiveComponent& Component)
{
	// Only shape components carry the obstacle flag, so another kind of primitive is never an
	// obstacle here.
	const UShapeComponent* Shape = Cast<UShapeComponent>(&Component);
	return Shape && Shape->bDynamicObstacle && Component.IsCollisionEnabled();
}

// A dynamic obstacle shape cuts the navigation out under itself.
void AddObstacleModifier(const UPrimitiveComponent& Component, TArray<FAreaNavModifier>& OutModifiers)
{
	// The modifier is the shape's world-aligned box, so a turned shape cuts out more than it
	// covers: a square with half side 50, turned by 45 degrees, clears a half size of about 71.
	const FBox Box = Component.CalcBounds(Component.GetComponentTransform()).GetBox();
	if (Box.IsValid)
	{
		const UShapeComponent* Shape = Cast<UShapeComponent>(&Component);
		// A shape that names no area class blocks the ground completely.
		UClass* Area = Shape && Shape->AreaClass ? Shape->AreaClass.Get() : UNavArea_Null::StaticClass();
		OutModifiers.Add(FAreaNavModifier(Box.GetCenter(), Box.GetExtent(), FQuat::Identity, Area));
	}
}

bool IsPawnOwned(const UActorComponent& Component)
{
	return Cast<APawn>(Component.GetOwner()) != nullptr;
}

// Visits the actors of every level in the world and skips empty slots and actors on their way out.
// The count is read again at each step, so actors that Function appends to a level are visited
// too.
template<typename FunctionType>
void ForEachActor(UWorld* World, FunctionType&& Function)
{
	if (!World)
	{
		return;
	}
	for (ULevel* Level : World->GetLevels())
	{
		for (int32 Index = 0; Level && Index < Level->Actors.Num(); ++Index)
		{
			AActor* Actor = Level->Actors[Index];
			if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
			{
				Function(*Actor);
			}
		}
	}
}

const AActor* QuerierActor(const UObject* Querier)
{
	if (const AController* Controller = Cast<AController>(Querier))
	{
		// A controller stands for its pawn, because the pawn has the place and size that matter
		// for a path. A controller without a pawn gives null.
		return Controller->GetPawn();
	}
	return Cast<AActor>(Querier);
}

// A path query on NavData, which the query names; the path found knows who asked and is listed
// on the data once something watches it.
FORCEINLINE FPathFindingResult FindPathOn(const ANavigationData& NavData, const FPathFindingQuery& Query)
{
	FPathFindingResult Result = NavData.FindPath(Query.NavAgentProperties, Query);
	if (Result.IsSuccessful() && Result.Path.IsValid())
	{
		// Most queries name no querier; those skip the look-up.
		if (const AActor* Source = Query.Owner.IsExplicitlyNull() ? nullptr : QuerierActor(Query.Owner.Get()))
		{
			Result.Path->SetSourceActor(*Source);
		}
		Result.Path->ListWhileWatched();
	}
	return Result;
}

// ---- Creation and the world's frame ----

void OnPostWorldInitialization(UWorld* World)
{
	// Other worlds, such as those of the editor, get no system from here.
	if (World && World->IsGameWorld())
	{
		UNavigationSystemV1::CreateNavigationSystem(World);
	}
}

void OnWorldPreActorTick(UWorld* World, ELevelTick /*TickType*/, float DeltaSeconds)
{
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World))
	{
		NavSys->Tick(DeltaSeconds);
	}
}

void OnWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World))
	{
		NavSys->CleanUp();
	}
}

void OnPostLoadMap(UWorld* World)
{
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World))
	{
		NavSys->OnInitializeActors();
	}
}
}

// Hooks the navigation system into every game world's life.
class FNavigationSystemModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		using namespace NavigationSystemPrivate;
		// The handles are kept because ShutdownModule needs them to take these functions off the
		// delegates; a binding left behind would call into an unloaded module.
		PostWorldInitHandle = FWorldDelegates::OnPostWorldInitialization.AddStatic(&OnPostWorldInitialization);
		PreActorTickHandle = FWorldDelegates::OnWorldPreActorTick.AddStatic(&OnWorldPreActorTick);
		CleanupHandle = FWorldDelegates::OnWorldCleanup.AddStatic(&OnWorldCleanup);
		PostLoadMapHandle = FCoreUObjectDelegates::PostLoadMapWithWorld.AddStatic(&OnPostLoadMap);
	}

	void ShutdownModule() override
	{
		FWorldDelegates::OnPostWorldInitialization.Remove(PostWorldInitHandle);
		FWorldDelegates::OnWorldPreActorTick.Remove(PreActorTickHandle);
		FWorldDelegates::OnWorldCleanup.Remove(CleanupHandle);
		FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(PostLoadMapHandle);
	}

private:
	FDelegateHandle PostWorldInitHandle;
	FDelegateHandle PreActorTickHandle;
	FDelegateHandle CleanupHandle;
	FDelegateHandle PostLoadMapHandle;
};

IMPLEMENT_MODULE(FNavigationSystemModule, NavigationSystem)

// ---- UNavigationSystemV1 ----

UNavigationSystemV1::UNavigationSystemV1(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UNavigationSystemV1* UNavigationSystemV1::GetNavigationSystem(UObject* WorldContextObject)
{
	return GetCurrent<UNavigationSystemV1>(WorldContextObject);
}

// Can be called repeatedly for the same world: an existing system is returned as it is. A new one
// is handed to the world last, after its agents and crowd manager are set, so nobody gets it from
// the world half prepared.
UNavigationSystemV1* UNavigationSystemV1::CreateNavigationSystem(UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	if (UNavigationSystemV1* Existing = GetCurrent<UNavigationSystemV1>(World))
	{
		return Existing;
	}
	UNavigationSystemV1* NavSys = NewObject<UNavigationSystemV1>(World);
	// GetWorld answers from this member, so it is set before the steps below.
	NavSys->OwningWorld = World;
	NavSys->LoadSupportedAgents();
	NavSys->CreateCrowdManager(NavSys->CrowdManagerClass.LoadSynchronous());
	World->SetNavigationSystem(NavSys);
	return NavSys;
}

void UNavigationSystemV1::CreateCrowdManager(UClass* Class)
{
	// Having no class, or an abstract one, is a valid setup and leaves the system without a crowd
	// manager.
	CrowdManager = Class && !Class->HasAnyClassFlags(CLASS_Abstract) ? NewObject<UCrowdManagerBase>(this, Class) : nullptr;
}

UWorld* UNavigationSystemV1::GetWorld() const
{
	return OwningWorld.Get();
}

// Reads the agents line by line instead of as one array, so that a faulty entry costs only itself
// and the warning can name where it came from.
void UNavigationSystemV1::LoadSupportedAgents()
{
	TArray<FNavDataConfig> Agents;
	TArray<FString> Lines;
	if (GConfig && GConfig->GetArray(NavigationSystemPrivate::ConfigSection, TEXT("SupportedAgents"), Lines, GEngineIni) > 0)
	{
		// The reflected array property supplies the parser for one element, so a config line has
		// the same syntax as any exported struct text.
		const FArrayProperty* Property = CastField<FArrayProperty>(GetClass()->FindPropertyByName(TEXT("SupportedAgents")));
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			// Each line starts from a fresh struct, so fields it leaves out keep the defaults of
			// FNavDataConfig and take nothing from the line before.
			FNavDataConfig Agent;
			FString Error;
			// Named by the file and line it was read from (the Default layer's, not the saved one).
			const auto Origin = [Index] { return GConfig->GetValueOrigin(NavigationSystemPrivate::ConfigSection, TEXT("SupportedAgents"), GEngineIni, Index); };
			if (!Property || !Property->Inner->ImportTextValue(Lines[Index], &Agent, &Error, 0, this))
			{
				UE_LOG(LogNavigation, Warning, TEXT("%s: [%s] SupportedAgents: %s (entry skipped)"), *Origin(), NavigationSystemPrivate::ConfigSection, *Error);
				continue;
			}
			if (!Agent.Validate(Error))
			{
				UE_LOG(LogNavigation, Warning, TEXT("%s: [%s] SupportedAgents %s: %s (entry skipped)"), *Origin(), NavigationSystemPrivate::ConfigSection, *Agent.Name.ToString(), *Error);
				continue;
			}
			Agents.Add(Agent);
		}
	}
	// Called even when nothing usable was read, because SetSupportedAgents then supplies one
	// default agent.
	SetSupportedAgents(Agents);
}

void UNavigationSystemV1::SetSupportedAgents(const TArray<FNavDataConfig>& InSupportedAgents)
{
	SupportedAgents = InSupportedAgents;
	// The list is kept non-empty, and Build relies on that to have at least one agent to create
	// data for.
	if (SupportedAgents.Num() == 0)
	{
		SupportedAgents.Add(FNavDataConfig());
	}
}

ANavigationData* UNavigationSystemV1::GetDefaultNavDataInstance(FNavigationSystem::ECreateIfMissing CreateNewIfNoneFound)
{
	if (!MainNavData && CreateNewIfNoneFound == FNavigationSystem::Create && SupportedAgents.Num() > 0)
	{
		// The new data reaches MainNavData through RegisterNavData, so the return below picks it
		// up; it stays null if spawning failed.
		CreateNavigationDataInstance(SupportedAgents[0]);
	}
	return MainNavData;
}

// Chooses the data for an agent's size. With data for radius 35, height 180 and for radius 60,
// height 200, a request for 40 and 150 rejects the first as too narrow and takes the second with
// an excess of 20 + 50. With one data at most, or unusable properties, there is nothing to compare
// and the main data is returned.
ANavigationData* UNavigationSystemV1::GetNavDataForProps(const FNavAgentProperties& AgentProperties) const
{
	if (NavDataSet.Num() <= 1 || !AgentProperties.IsValid())
	{
		return MainNavData;
	}
	// The smallest agent that still fits the asked size, else the one closest to it.
	ANavigationData* Best = nullptr;
	double BestExcess = TNumericLimits<double>::Max();
	ANavigationData* Closest = nullptr;
	double ClosestDistance = TNumericLimits<double>::Max();
	for (ANavigationData* NavData : NavDataSet)
	{
		if (!IsValid(NavData) || !NavData->GetConfig().IsNavDataMatching(AgentProperties))
		{
			continue;
		}
		const FNavDataConfig& Config = NavData->GetConfig();
		const double RadiusDelta = double(Config.AgentRadius) - AgentProperties.AgentRadius;
		const double HeightDelta = double(Config.AgentHeight) - AgentProperties.AgentHeight;
		if (RadiusDelta >= 0.0 && HeightDelta >= 0.0 && RadiusDelta + HeightDelta < BestExcess)
		{
			BestExcess = RadiusDelta + HeightDelta;
			Best = NavData;
		}
		// Kept for requests larger than every data: for radius 80 and height 180, the two above
		// are 45 and 40 away, so the second is used. The strict comparison lets the data
		// registered first win a tie.
		const double Distance = FMath::Abs(RadiusDelta) + FMath::Abs(HeightDelta);
		if (Distance < ClosestDistance)
		{
			ClosestDistance = Distance;
			Closest = NavData;
		}
	}
	return Best ? Best : (Closest ? Closest : MainNavData);
}

ANavigationData* UNavigationSystemV1::GetNavDataForActor(const AActor& Actor) const
{
	return GetNavDataForProps(GetNavAgentPropertiesForActor(&Actor));
}

// Looks for the size in steps: the movement component of a pawn first, then the collision shape at
// the actor's root. A controller is replaced by its pawn, and with no actor left the default
// properties are returned.
FNavAgentProperties UNavigationSystemV1::GetNavAgentPropertiesForActor(const AActor* Actor)
{
	if (const AController* Controller = Cast<AController>(Actor))
	{
		Actor = Controller->GetPawn();
	}
	if (!Actor)
	{
		return FNavAgentProperties::DefaultProperties;
	}
	FNavAgentProperties Properties;
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		if (const UNavMovementComponent* Movement = Cast<UNavMovementComponent>(Pawn->GetMovementComponent()))
		{
			Properties = Movement->GetNavAgentPropertiesRef();
		}
	}
	if (!Properties.IsValid())
	{
		Properties.UpdateWithCollisionComponent(Cast<UShapeComponent>(Actor->GetRootComponent()));
	}
	return Properties;
}

void UNavigationSystemV1::RegisterNavData(ANavigationData* NavData)
{
	// The same data can arrive from its own PostInitializeComponents, from Build and from
	// CreateNavigationDataInstance, so repeats are ignored.
	if (!IsValid(NavData) || NavDataSet.Contains(NavData))
	{
		return;
	}
	NavDataSet.Add(NavData);
	if (!MainNavData)
	{
		MainNavData = NavData;
	}
}

void UNavigationSystemV1::UnregisterNavData(ANavigationData* NavData)
{
	NavDataSet.Remove(NavData);
	if (MainNavData == NavData)
	{
		// The longest-registered remaining data takes over as the main one, or none if the set is
		// now empty.
		MainNavData = NavDataSet.Num() > 0 ? NavDataSet[0] : nullptr;
	}
}

ANavigationData* UNavigationSystemV1::CreateNavigationDataInstance(const FNavDataConfig& Config)
{
	UWorld* World = GetWorld();
	if (!World || World->bIsTearingDown)
	{
		return nullptr;
	}
	UClass* Class = Config.NavDataClass.Get() ? Config.NavDataClass.Get() : DefaultNavDataClass.Get();
	// If the chosen class is unusable, the choice goes straight to the Recast navmesh. An abstract
	// class in the agent's config therefore does not fall back to DefaultNavDataClass.
	if (!Class || !Class->IsChildOf(ANavigationData::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		Class = ARecastNavMesh::StaticClass();
	}
	FActorSpawnParameters Params;
	// The spawned data is made again by each build that needs it, so it is marked not to be saved.
	Params.ObjectFlags = RF_Transient;
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	Params.bNoFail = true;
	Params.NameMode = FActorSpawnParameters::ESpawnActorNameMode::Requested;
	ANavigationData* NavData = Cast<ANavigationData>(World->SpawnActor(Class, &FTransform::Identity, Params));
	if (!NavData)
	{
		UE_LOG(LogNavigation, Error, TEXT("Could not spawn navigation data %s for agent %s"), *Class->GetName(), *Config.Name.ToString());
		return nullptr;
	}
	NavData->SetConfig(Config);
	// PostInitializeComponents may already have made a filter and registered the actor while it
	// still had its default config. The filter is therefore made again for the new config, and the
	// registration below does nothing in that case.
	NavData->RecreateDefaultFilter();
	RegisterNavData(NavData);
	return NavData;
}

void UNavigationSystemV1::GatherNavigationBounds()
{
	// If no valid volume is found the list stays empty, and FGeometrySink then exports geometry
	// without any limit.
	NavigationBounds.Reset();
	NavigationSystemPrivate::ForEachActor(GetWorld(), [this](AActor& Actor) {
		if (const ANavMeshBoundsVolume* Volume = Cast<ANavMeshBoundsVolume>(&Actor))
		{
			const FBox Box = Volume->GetNavigationBounds();
			if (Box.IsValid)
			{
				NavigationBounds.Add(Box);
			}
		}
	});
}

bool UNavigationSystemV1::IsComponentNavigationGeometry(const UPrimitiveComponent& Component)
{
	// Volumes, pawns and simulated bodies never shape the navmesh; everything else that blocks
	// pawns does.
	return Component.CanEverAffectNavigation() && Component.IsRegistered() && !Component.IsBeingDestroyed() && Component.IsCollisionEnabled()
		&& Component.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block && !Component.IsSimulatingPhysics()
		&& !NavigationSystemPrivate::IsPawnOwned(Component) && !Cast<AVolume>(Component.GetOwner())
		&& !NavigationSystemPrivate::IsDynamicObstacle(Component);
}

void UNavigationSystemV1::GatherNavigationGeometry(FNavMeshBuildGeometry& OutGeometry, TArray<FAreaNavModifier>& OutModifiers) const
{
	using namespace NavigationSystemPrivate;
	// Triangles are clipped to the bounds as Build last gathered them, so GatherNavigationBounds
	// has to run before this.
	const FGeometrySink Sink{ OutGeometry, NavigationBounds };
	ForEachActor(GetWorld(), [&](AActor& Actor) {
		if (Cast<ANavigationData>(&Actor))
		{
			// Navigation data is a result of the build and must not feed back into it.
			return;
		}
		if (const ANavModifierVolume* ModifierVolume = Cast<ANavModifierVolume>(&Actor))
		{
			ModifierVolume->GetNavigationModifiers(OutModifiers);
			// The volume contributes its modifier only; returning here keeps its components out of
			// the loop below.
			return;
		}
		TArray<UActorComponent*> Components;
		Actor.GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			if (!IsValid(Component) || !Component->IsRegistered() || !Component->CanEverAffectNavigation())
			{
				continue;
			}
			if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
			{
				if (IsComponentNavigationGeometry(*Primitive))
				{
					ExportComponentGeometry(*Primitive, Sink);
				}
				else if (IsDynamicObstacle(*Primitive) && !IsPawnOwned(*Primitive))
				{
					AddObstacleModifier(*Primitive, OutModifiers);
				}
			}
			else if (const UNavRelevantComponent* Relevant = Cast<UNavRelevantComponent>(Component))
			{
				Relevant->GetNavigationModifiers(OutModifiers);
			}
		}
	});
}

// Does a full build. Data must exist before it can be rebuilt, and bounds must be gathered before
// the data asks for geometry, so the order of the steps matters. It may run again later, for
// instance when the bounds change; matching data is then reused.
void UNavigationSystemV1::Build()
{
	UWorld* World = GetWorld();
	if (!World || bCleanedUp)
	{
		return;
	}
	// Set ahead of the work, so that an OnInitializeActors call reached from inside the build does
	// not start a second one.
	bBuiltOnce = true;
	// Navigation data placed in the map (or spawned before the system) joins first.
	NavigationSystemPrivate::ForEachActor(World, [this](AActor& Actor) {
		if (ANavigationData* NavData = Cast<ANavigationData>(&Actor))
		{
			RegisterNavData(NavData);
		}
	});
	for (const FNavDataConfig& Agent : SupportedAgents)
	{
		bool bHasData = false;
		for (ANavigationData* NavData : NavDataSet)
		{
			// Agents and data are matched by config name, so two agents sharing a name would share
			// one data.
			bHasData |= IsValid(NavData) && NavData->GetConfig().Name == Agent.Name;
		}
		// A lone placed navigation data serves the first agent.
		if (!bHasData && NavDataSet.Num() == 1 && &Agent == &SupportedAgents[0] && NavDataSet[0]->GetConfig().Name != Agent.Name)
		{
			NavDataSet[0]->SetConfig(Agent);
			NavDataSet[0]->RecreateDefaultFilter();
			bHasData = true;
		}
		if (!bHasData)
		{
			CreateNavigationDataInstance(Agent);
		}
	}

	GatherNavigationBounds();
	// Components registered while data was being spawned may already be recorded, so the list
	// starts over from the actors as they are now.
	ResetTracked();
	NavigationSystemPrivate::ForEachActor(World, [this](AActor& Actor) {
		TArray<UActorComponent*> Components;
		Actor.GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			if (IsValid(Component) && Component->IsRegistered() && Component->CanEverAffectNavigation())
			{
				// Nothing is queued as dirty, because the full rebuild below covers every recorded
				// place.
				TrackComponent(*Component, false);
			}
		}
	});
	// Older dirty areas are covered by RebuildAll as well; keeping them would rebuild the same
	// tiles again on the next tick.
	DirtyAreas.Reset();
	for (ANavigationData* NavData : NavDataSet)
	{
		if (IsValid(NavData))
		{
			NavData->RebuildAll();
		}
	}
	UE_LOG(LogNavigation, Verbose, TEXT("Navigation built for %d agent(s), %d tracked component(s)"), NavDataSet.Num(), TrackedComponents.Num());
}

bool UNavigationSystemV1::IsNavigationBuilt() const
{
	if (!bBuiltOnce || NavDataSet.Num() == 0)
	{
		return false;
	}
	for (const ANavigationData* NavData : NavDataSet)
	{
		if (!IsValid(NavData) || !NavData->IsBuilt())
		{
			return false;
		}
	}
	return true;
}

// Lets const queries start the first build, hence the cast. Until the world's actors are
// initialized it does nothing, so the query runs without data. It does not look at bBuiltOnce, so
// the caller has to, or each call would build everything again.
void UNavigationSystemV1::BuildOnceReady() const
{
	const UWorld* World = GetWorld();
	if (World && World->AreActorsInitialized())
	{
		const_cast<UNavigationSystemV1*>(this)->Build();
	}
}

void UNavigationSystemV1::OnInitializeActors()
{
	if (!bBuiltOnce && bAutoCreateNavigationData)
	{
		Build();
	}
}

void UNavigationSystemV1::AddDirtyArea(const FBox& NewArea, int32 Flags, const FName& DebugReason)
{
	// A component that has no effect on navigation has no flags, so callers can pass its old and
	// new state without testing them first.
	if (!NewArea.IsValid || Flags == 0)
	{
		return;
	}
	DirtyAreas.Add(FNavigationDirtyArea(NewArea, Flags));
	UE_LOG(LogNavigation, VeryVerbose, TEXT("Dirty area %s (%s)"), *NewArea.ToString(), *DebugReason.ToString());
}

void UNavigationSystemV1::AddDirtyAreas(const TArray<FBox>& NewAreas, int32 Flags, const FName& DebugReason)
{
	for (const FBox& Area : NewAreas)
	{
		AddDirtyArea(Area, Flags, DebugReason);
	}
}

void UNavigationSystemV1::RebuildDirtyAreas()
{
	if (DirtyAreas.Num() == 0)
	{
		return;
	}
	// The queue is emptied before any rebuilding, so areas added meanwhile are kept for the next
	// call and not lost.
	const TArray<FNavigationDirtyArea> Areas = MoveTemp(DirtyAreas);
	DirtyAreas.Reset();
	// Before the first build the areas can be dropped, since that build covers them.
	if (!bBuiltOnce)
	{
		return;
	}
	for (ANavigationData* NavData : NavDataSet)
	{
		if (!IsValid(NavData))
		{
			continue;
		}
		// What the data's runtime generation lets change; the rest waits for a full build.
		TArray<FBox> Boxes;
		for (const FNavigationDirtyArea& Area : Areas)
		{
			const ERuntimeGenerationType Generation = NavData->GetRuntimeGenerationType();
			// Static data accepts nothing here. With DynamicModifiersOnly, a moved modifier volume
			// passes while a moved wall is left out; Dynamic accepts both.
			const bool bAllowed = Generation == ERuntimeGenerationType::Dynamic
				|| (Generation == ERuntimeGenerationType::DynamicModifiersOnly && Area.HasFlag(ENavigationDirtyFlag::DynamicModifier));
			if (bAllowed)
			{
				Boxes.Add(Area.Bounds);
			}
		}
		if (Boxes.Num() > 0)
		{
			NavData->RebuildDirtyAreas(Boxes);
		}
	}
}

void UNavigationSystemV1::OnNavigationBoundsUpdated(ANavMeshBoundsVolume* /*NavVolume*/)
{
	OnNavigationBoundsChanged();
}

void UNavigationSystemV1::OnNavigationBoundsChanged()
{
	// The tile grid is laid over the bounds, so only a full build follows them.
	if (bBuiltOnce)
	{
		Build();
	}
}

// ---- Tracking of navigation-relevant components ----

bool UNavigationSystemV1::ComputeTrackedState(UActorComponent& Comp, FTrackedComponent& OutState) const
{
	using namespace NavigationSystemPrivate;
	// Starts from a blank state, so flags of an earlier state cannot linger. Component is filled
	// in even when the result is false, which lets a component without effect be recorded and
	// watched.
	OutState = FTrackedComponent();
	OutState.Component = &Comp;
	if (!IsValid(&Comp) || !Comp.IsRegistered() || !Comp.CanEverAffectNavigation())
	{
		return false;
	}
	if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(&Comp))
	{
		AActor* Owner = Primitive->GetOwner();
		OutState.Bounds = Primitive->CalcBounds(Primitive->GetComponentTransform()).GetBox();
		// The two volume kinds are recognised by their owner first, because
		// IsComponentNavigationGeometry refuses anything owned by a volume. Only the root
		// component speaks for the volume, so further components do not count it twice.
		if (const ANavModifierVolume* ModifierVolume = Cast<ANavModifierVolume>(Owner))
		{
			OutState.bModifier = ModifierVolume->GetRootComponent() == Primitive;
			OutState.AreaClass = ModifierVolume->GetAreaClass().Get();
		}
		else if (Cast<ANavMeshBoundsVolume>(Owner))
		{
			OutState.bBoundsVolume = Owner->GetRootComponent() == Primitive;
		}
		else
		{
			// These two flags exclude each other: a dynamic obstacle is not accepted as geometry.
			OutState.bGeometry = IsComponentNavigationGeometry(*Primitive);
			OutState.bModifier = IsDynamicObstacle(*Primitive);
			if (const UShapeComponent* Shape = Cast<UShapeComponent>(Primitive); Shape && OutState.bModifier)
			{
				OutState.AreaClass = Shape->AreaClass.Get();
			}
		}
	}
	else if (const UNavRelevantComponent* Relevant = Cast<UNavRelevantComponent>(&Comp))
	{
		OutState.Bounds = Relevant->GetNavigationBounds();
		OutState.bModifier = true;
		if (const UNavModifierComponent* Modifier = Cast<UNavModifierComponent>(Relevant))
		{
			OutState.AreaClass = Modifier->AreaClass.Get();
		}
	}
	return OutState.bGeometry || OutState.bModifier || OutState.bBoundsVolume;
}

// Records a component once. Pawns are left out, as they move all the time and would dirty the
// navigation under themselves.
void UNavigationSystemV1::TrackComponent(UActorComponent& Comp, bool bQueueDirty)
{
	if (NavigationSystemPrivate::IsPawnOwned(Comp))
	{
		return;
	}
	if (FindTracked(Comp) != INDEX_NONE)
	{
		return;
	}
	FTrackedComponent State;
	const bool bRelevant = ComputeTrackedState(Comp, State);
	// Key is the plain address used for look-up and is set only now because ComputeTrackedState
	// clears the whole entry. The entry is recorded even when it is not relevant, so that polling
	// notices when, say, its collision is switched on.
	State.Key = &Comp;
	// A freed component's entry at this address (not yet polled away) gives the key up.
	TrackedIndices.Add(&Comp, TrackedComponents.Add(State));
	if (bQueueDirty && bRelevant)
	{
		if (State.bBoundsVolume)
		{
			// A new bounds volume needs a full build, which also gathers the components again, so
			// no dirty area is queued for it.
			OnNavigationBoundsChanged();
			return;
		}
		// Reasons are named once: components register and unregister by the thousand at map load.
		static const FName Registered(TEXT("Registered"));
		AddDirtyArea(State.Bounds, State.GetDirtyFlags(), Registered);
	}
}

// Finds moves, removals and changed settings by comparing each recorded state with a fresh one, so
// components need not report them.
void UNavigationSystemV1::PollTrackedComponents()
{
	bool bBoundsChanged = false;
	// Goes backwards because RemoveTrackedAt fills the gap with the last entry. Removing entry 1
	// of 4 moves entry 3 there, and that one has already been looked at.
	for (int32 Index = TrackedComponents.Num() - 1; Index >= 0; --Index)
	{
		FTrackedComponent& Old = TrackedComponents[Index];
		const int32 OldFlags = Old.GetDirtyFlags();
		UActorComponent* Comp = Old.Component.Get();
		if (!Comp || !Comp->IsRegistered() || !Comp->CanEverAffectNavigation() || Comp->IsBeingDestroyed())
		{
			bBoundsChanged |= Old.bBoundsVolume;
			static const FName Removed(TEXT("Removed"));
			AddDirtyArea(Old.Bounds, OldFlags, Removed);
			RemoveTrackedAt(Index);
			continue;
		}
		FTrackedComponent New;
		ComputeTrackedState(*Comp, New);
		New.Key = Old.Key;
		// Shifts up to half a unit are ignored, but the old state is then kept as it was. A drift
		// of 0.2 per tick therefore adds up and counts on the third tick, at 0.6.
		const bool bSameBounds = Old.Bounds.IsValid == New.Bounds.IsValid
			&& (!New.Bounds.IsValid || (Old.Bounds.Min.Equals(New.Bounds.Min, 0.5) && Old.Bounds.Max.Equals(New.Bounds.Max, 0.5)));
		if (bSameBounds && Old.bGeometry == New.bGeometry && Old.bModifier == New.bModifier && Old.bBoundsVolume == New.bBoundsVolume && Old.AreaClass == New.AreaClass)
		{
			continue;
		}
		const int32 NewFlags = New.GetDirtyFlags();
		bBoundsChanged |= Old.bBoundsVolume || New.bBoundsVolume;
		// The place it left and the place it reached both have to change, so both boxes are
		// queued, each with the flags valid at that time.
		AddDirtyArea(Old.Bounds, OldFlags, TEXT("Changed"));
		AddDirtyArea(New.Bounds, NewFlags, TEXT("Changed"));
		Old = New;
	}
	if (bBoundsChanged)
	{
		// Left until after the loop, because the build it starts empties and refills the list
		// being walked.
		OnNavigationBoundsChanged();
	}
}

void UNavigationSystemV1::OnComponentRegistered(UActorComponent& Comp)
{
	// Before the first build the build itself finds everything.
	if (bBuiltOnce && !bCleanedUp)
	{
		TrackComponent(Comp, true);
	}
}

void UNavigationSystemV1::OnComponentUnregistered(UActorComponent& Comp)
{
	if (bCleanedUp)
	{
		return;
	}
	const int32 Index = FindTracked(Comp);
	if (Index == INDEX_NONE)
	{
		return;
	}
	const FTrackedComponent& Old = TrackedComponents[Index];
	if (Old.bBoundsVolume)
	{
		// The entry goes first, because the build that follows discards the whole list along with
		// this index.
		RemoveTrackedAt(Index);
		OnNavigationBoundsChanged();
		return;
	}
	static const FName Unregistered(TEXT("Unregistered"));
	// Queued before the removal, since Old refers to a slot that the removal overwrites.
	AddDirtyArea(Old.Bounds, Old.GetDirtyFlags(), Unregistered);
	RemoveTrackedAt(Index);
}

int32 UNavigationSystemV1::FindTracked(const UActorComponent& Comp) const
{
	const int32* Index = TrackedIndices.Find(&Comp);
	// An address can be reused after a component is freed. The weak pointer shows whether the
	// entry still belongs to this very object.
	return Index && TrackedComponents[*Index].Component.Get() == &Comp ? *Index : INDEX_NONE;
}

// Removes an entry in constant time by moving the last one into its place, and keeps the address
// map in step.
void UNavigationSystemV1::RemoveTrackedAt(int32 Index)
{
	const UActorComponent* Key = TrackedComponents[Index].Key;
	const int32* KeyIndex = TrackedIndices.Find(Key);
	// A newer component at the same address may have taken the key over. Its map entry then points
	// to another index and must stay.
	if (KeyIndex && *KeyIndex == Index)
	{
		TrackedIndices.Remove(Key);
	}
	const int32 LastIndex = TrackedComponents.Num() - 1;
	if (Index != LastIndex)
	{
		// With 4 entries and index 1 removed, the map entry of number 3 is changed to 1. This has
		// to happen before the swap, while the last entry can still be read at its old index.
		int32* MovedIndex = TrackedIndices.Find(TrackedComponents[LastIndex].Key);
		if (MovedIndex && *MovedIndex == LastIndex)
		{
			*MovedIndex = Index;
		}
	}
	TrackedComponents.RemoveAtSwap(Index, 1, false);
}

void UNavigationSystemV1::ResetTracked()
{
	TrackedComponents.Reset();
	TrackedIndices.Reset();
}

// Acts on an explicit notice of change, so it queues the area without comparing states as polling
// does. A component not yet recorded is recorded now and queued as new.
void UNavigationSystemV1::UpdateComponentData(UActorComponent& Comp)
{
	if (!bBuiltOnce || bCleanedUp)
	{
		return;
	}
	if (const int32 Index = FindTracked(Comp); Index != INDEX_NONE)
	{
		FTrackedComponent& Tracked = TrackedComponents[Index];
		// Something not visible in the bounds changed (an area class): both places are rebuilt.
		FTrackedComponent New;
		ComputeTrackedState(Comp, New);
		New.Key = Tracked.Key;
		const int32 OldFlags = Tracked.GetDirtyFlags();
		const int32 NewFlags = New.GetDirtyFlags();
		AddDirtyArea(Tracked.Bounds, OldFlags, TEXT("Updated"));
		AddDirtyArea(New.Bounds, NewFlags, TEXT("Updated"));
		// Read before the old state is overwritten, so that a volume which has just stopped being
		// a bounds volume still triggers the full build.
		const bool bBoundsVolume = Tracked.bBoundsVolume || New.bBoundsVolume;
		Tracked = New;
		if (bBoundsVolume)
		{
			// Comes last because the build resets the list that Tracked refers into.
			OnNavigationBoundsChanged();
		}
		return;
	}
	TrackComponent(Comp, true);
}

void UNavigationSystemV1::UpdateActorData(AActor& Actor)
{
	TArray<UActorComponent*> Components;
	Actor.GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && Component->CanEverAffectNavigation())
		{
			UpdateComponentData(*Component);
		}
	}
}

void UNavigationSystemV1::UpdateComponentInNavOctree(UActorComponent& Comp)
{
	FNavigationSystem::UpdateComponentData(Comp);
}

void UNavigationSystemV1::UpdateActorInNavOctree(AActor& Actor)
{
	FNavigationSystem::UpdateActorData(Actor);
}

void UNavigationSystemV1::UpdateActorAndComponentsInNavOctree(AActor& Actor, bool bUpdateAttachedActors)
{
	FNavigationSystem::UpdateActorAndComponentData(Actor, bUpdateAttachedActors);
}

// ---- Frame ----

void UNavigationSystemV1::Tick(float /*DeltaSeconds*/)
{
	if (bCleanedUp)
	{
		return;
	}
	// This may leave the system unbuilt, for example while the actors are not initialized yet, so
	// the flag is tested again below.
	EnsureBuilt();
	if (!bBuiltOnce)
	{
		return;
	}
	// Polling fills the dirty queue, rebuilding empties it, and the paths come last so that a new
	// search already runs on the rebuilt surface. A wall removed since the last tick can thus open
	// a shorter way within this one.
	PollTrackedComponents();
	RebuildDirtyAreas();
	UpdateObservedPaths();
}

void UNavigationSystemV1::CleanUp()
{
	// From here on Build, Tick and the component callbacks return at once, so components
	// unregistering during the world's teardown cause no further work.
	bCleanedUp = true;
	ResetTracked();
	DirtyAreas.Reset();
}

void UNavigationSystemV1::UpdateObservedPaths()
{
	// Both the data set and the path lists are copied, because a new search can register data or
	// paths. The shared pointers also keep each path alive until its turn.
	for (ANavigationData* NavData : TArray<ANavigationData*>(NavDataSet))
	{
		if (!IsValid(NavData))
		{
			continue;
		}
		TArray<FNavPathSharedPtr> Paths;
		NavData->ForEachActivePath([&Paths](const FNavPathSharedPtr& Path) { Paths.Add(Path); });
		for (const FNavPathSharedPtr& Path : Paths)
		{
			// Each path is searched at most once per tick: outdated navigation comes first, and
			// the goal is looked at only for a path that needs no such update.
			if (!Path->IsUpToDate() && Path->WillRecalculateOnInvalidation())
			{
				RepathInPlace(Path, ENavPathEvent::UpdatedDueToNavigationChanged);
			}
			else if (Path->IsValid() && Path->TickGoalActorObservation())
			{
				RepathInPlace(Path, ENavPathEvent::UpdatedDueToGoalMoved);
			}
		}
	}
}

void UNavigationSystemV1::RepathInPlace(const FNavPathSharedPtr& Path, ENavPathEvent::Type SuccessEvent)
{
	// The query is made from the path itself, so the new result goes into the same object and its
	// holders need not fetch another one.
	FPathFindingQuery Query(Path.ToSharedRef());
	// The follower has moved on since: start where it stands now.
	if (const AActor* Querier = NavigationSystemPrivate::QuerierActor(Query.Owner.Get()))
	{
		Query.StartLocation = Querier->GetActorLocation();
	}
	Path->SetManualRepathWaiting(true);
	const FPathFindingResult Result = FindPathSync(Query);
	// Cleared before the observers are told, so they do not meet a path that still claims to wait.
	// On failure RePathFailed takes the place of the success event.
	Path->SetManualRepathWaiting(false);
	if (Result.IsSuccessful())
	{
		Path->NotifyObservers(SuccessEvent);
	}
	else
	{
		Path->RePathFailed();
	}
}

// ---- Queries ----

FSharedConstNavQueryFilter UNavigationSystemV1::ResolveFilterForQuery(const ANavigationData& NavData, const FSharedConstNavQueryFilter& QueryFilter) const
{
	return QueryFilter.IsValid() ? QueryFilter : NavData.GetDefaultQueryFilter();
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, const FNavAgentProperties* AgentProperties, FSharedConstNavQueryFilter QueryFilter)
{
	EnsureBuilt();
	// Agent properties choose the data by size; without them the main data is used, and it may
	// still be null here.
	const ANavigationData* NavData = AgentProperties ? GetNavDataForProps(*AgentProperties) : MainNavData;
	return ProjectPointToNavigation(Point, OutLocation, Extent, NavData, QueryFilter);
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	EnsureBuilt();
	NavData = NavData ? NavData : MainNavData;
	return IsValid(NavData) && NavData->ProjectPoint(Point, OutLocation, Extent, ResolveFilterForQuery(*NavData, QueryFilter));
}

bool UNavigationSystemV1::K2_ProjectPointToNavigation(UObject* WorldContextObject, const FVector& Point, FVector& ProjectedLocation, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass, const FVector QueryExtent)
{
	// The output is set first, so a failed projection hands back the point that was asked for and
	// only the return value tells the difference.
	ProjectedLocation = Point;
	const UNavigationSystemV1* NavSys = GetCurrent<UNavigationSystemV1>(WorldContextObject);
	if (!NavSys)
	{
		return false;
	}
	NavSys->EnsureBuilt();
	const ANavigationData* UseNavData = NavData ? NavData : NavSys->GetDefaultNavDataInstance();
	if (!UseNavData)
	{
		return false;
	}
	FNavLocation Location;
	// A zero extent stands for one that was not chosen. It is passed on as INVALID_NAVEXTENT,
	// which ANavigationData::GetQueryExtent answers with the data's default.
	const bool bProjected = NavSys->ProjectPointToNavigation(Point, Location, QueryExtent.IsZero() ? INVALID_NAVEXTENT : QueryExtent, UseNavData,
		UNavigationQueryFilter::GetQueryFilter(*UseNavData, WorldContextObject, FilterClass));
	if (bProjected)
	{
		ProjectedLocation = Location.Location;
	}
	return bProjected;
}

// Finds a path on the data the query names, or on the main data if it names none. The mode is not
// looked at, so a hierarchical request gets the same search as a regular one.
FPathFindingResult UNavigationSystemV1::FindPathSync(const FPathFindingQuery& Query, EPathFindingMode::Type /*Mode*/)
{
	EnsureBuilt();
	const ANavigationData* QueryNavData = Query.NavData.Get();
	const ANavigationData* NavData = QueryNavData ? QueryNavData : MainNavData;
	if (!IsValid(NavData))
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	if (QueryNavData != nullptr && Query.QueryFilter.IsValid())
	{
		// A query made for its data (the usual case) is asked as it is.
		return NavigationSystemPrivate::FindPathOn(*NavData, Query);
	}
	// The caller's query is const, so the missing data or filter is filled in on a copy; only
	// incomplete queries pay for it.
	FPathFindingQuery Completed(Query);
	Completed.NavData = NavData;
	if (!Completed.QueryFilter.IsValid())
	{
		Completed.QueryFilter = NavData->GetDefaultQueryFilter();
	}
	return NavigationSystemPrivate::FindPathOn(*NavData, Completed);
}

FPathFindingResult UNavigationSystemV1::FindPathSync(const FNavAgentProperties& AgentProperties, FPathFindingQuery Query, EPathFindingMode::Type Mode)
{
	EnsureBuilt();
	// Data named by the query wins over the agent's size. The agent properties, in contrast,
	// replace those in the query.
	if (!Query.NavData.IsValid())
	{
		Query.NavData = GetNavDataForProps(AgentProperties);
	}
	Query.NavAgentProperties = AgentProperties;
	return FindPathSync(Query, Mode);
}

bool UNavigationSystemV1::TestPathSync(FPathFindingQuery Query, EPathFindingMode::Type /*Mode*/, int32* NumVisitedNodes) const
{
	EnsureBuilt();
	const ANavigationData* NavData = Query.NavData.IsValid() ? Query.NavData.Get() : MainNavData;
	if (!IsValid(NavData))
	{
		return false;
	}
	// The query was taken by value, so filling in its filter does not reach the caller.
	Query.QueryFilter = ResolveFilterForQuery(*NavData, Query.QueryFilter);
	return NavData->TestPath(Query.NavAgentProperties, Query, NumVisitedNodes);
}

ENavigationQueryResult::Type UNavigationSystemV1::GetPathCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathCost, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	FVector::FReal Length = 0.0;
	return GetPathLengthAndCost(PathStart, PathEnd, Length, OutPathCost, NavData, QueryFilter);
}

ENavigationQueryResult::Type UNavigationSystemV1::GetPathLength(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	FVector::FReal Cost = 0.0;
	return GetPathLengthAndCost(PathStart, PathEnd, OutPathLength, Cost, NavData, QueryFilter);
}

ENavigationQueryResult::Type UNavigationSystemV1::GetPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	EnsureBuilt();
	NavData = NavData ? NavData : MainNavData;
	if (!IsValid(NavData))
	{
		// Both outputs are left as they were, so a caller has to look at the result before using
		// them.
		return ENavigationQueryResult::Error;
	}
	return NavData->CalcPathLengthAndCost(PathStart, PathEnd, OutPathLength, OutPathCost, ResolveFilterForQuery(*NavData, QueryFilter));
}

ENavigationQueryResult::Type UNavigationSystemV1::K2_PathLengthAndCost(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& OutPathLength, double& OutPathCost, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	// -1 marks both values as unknown, since 0 would be a real answer when start and end coincide.
	OutPathLength = -1.0;
	OutPathCost = -1.0;
	const UNavigationSystemV1* NavSys = GetCurrent<UNavigationSystemV1>(WorldContextObject);
	if (!NavSys)
	{
		return ENavigationQueryResult::Error;
	}
	NavSys->EnsureBuilt();
	const ANavigationData* UseNavData = NavData ? NavData : NavSys->GetDefaultNavDataInstance();
	if (!UseNavData)
	{
		return ENavigationQueryResult::Error;
	}
	return NavSys->GetPathLengthAndCost(PathStart, PathEnd, OutPathLength, OutPathCost, UseNavData, UNavigationQueryFilter::GetQueryFilter(*UseNavData, WorldContextObject, FilterClass));
}

ENavigationQueryResult::Type UNavigationSystemV1::K2_GetPathCost(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& PathCost, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	double PathLength = 0.0;
	return K2_PathLengthAndCost(WorldContextObject, PathStart, PathEnd, PathLength, PathCost, NavData, FilterClass);
}

ENavigationQueryResult::Type UNavigationSystemV1::K2_GetPathLength(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, double& PathLength, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	double PathCost = 0.0;
	return K2_PathLengthAndCost(WorldContextObject, PathStart, PathEnd, PathLength, PathCost, NavData, FilterClass);
}

// Returns null only when there is no navigation system. If the search fails the object is still
// returned, without a path, so callers have to ask its IsValid rather than compare it with null.
UNavigationPath* UNavigationSystemV1::FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd, AActor* PathfindingContext, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	UNavigationSystemV1* NavSys = GetCurrent<UNavigationSystemV1>(WorldContextObject);
	if (!NavSys)
	{
		return nullptr;
	}
	UNavigationPath* ResultPath = NewObject<UNavigationPath>(NavSys);
	NavSys->EnsureBuilt();
	// The context actor decides which agent's data is searched; without one the default data is
	// used.
	const ANavigationData* NavData = PathfindingContext ? NavSys->GetNavDataForActor(*PathfindingContext) : NavSys->GetDefaultNavDataInstance();
	if (NavData)
	{
		const FPathFindingQuery Query(PathfindingContext, *NavData, PathStart, PathEnd, UNavigationQueryFilter::GetQueryFilter(*NavData, PathfindingContext, FilterClass));
		const FPathFindingResult Result = NavSys->FindPathSync(Query);
		if (Result.IsSuccessful())
		{
			ResultPath->SetPath(Result.Path);
		}
	}
	return ResultPath;
}

UNavigationPath* UNavigationSystemV1::FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor, float TetherDistance, AActor* PathfindingContext, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	if (!GoalActor)
	{
		return nullptr;
	}
	// The search goes to the place where the goal stands at this moment.
	UNavigationPath* ResultPath = FindPathToLocationSynchronously(WorldContextObject, PathStart, GoalActor->GetActorLocation(), PathfindingContext, FilterClass);
	if (ResultPath && ResultPath->GetPath().IsValid())
	{
		// From now on UpdateObservedPaths asks the path whether its goal has moved and searches
		// again if so. Without a found path there is nothing to observe, and a goal reached later
		// is not picked up.
		ResultPath->GetPath()->SetGoalActorObservation(*GoalActor, TetherDistance);
	}
	return ResultPath;
}

bool UNavigationSystemV1::GetRandomPoint(FNavLocation& ResultLocation, ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter)
{
	EnsureBuilt();
	NavData = NavData ? NavData : MainNavData;
	if (!IsValid(NavData))
	{
		return false;
	}
	ResultLocation = NavData->GetRandomPoint(ResolveFilterForQuery(*NavData, QueryFilter));
	// Data without any surface returns an empty location, which has no node; that is how failure
	// is recognised.
	return ResultLocation.HasNodeRef();
}

bool UNavigationSystemV1::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	EnsureBuilt();
	const ANavigationData* UseNavData = NavData ? NavData : MainNavData;
	return IsValid(UseNavData) && UseNavData->GetRandomReachablePointInRadius(Origin, Radius, ResultLocation, ResolveFilterForQuery(*UseNavData, QueryFilter));
}

bool UNavigationSystemV1::GetRandomPointInNavigableRadius(const FVector& Origin, float Radius, FNavLocation& ResultLocation, ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
	EnsureBuilt();
	const ANavigationData* UseNavData = NavData ? NavData : MainNavData;
	return IsValid(UseNavData) && UseNavData->GetRandomPointInNavigableRadius(Origin, Radius, ResultLocation, ResolveFilterForQuery(*UseNavData, QueryFilter));
}

// Shared body of the two radius queries below: the member pointer says which one to run, and the
// handling of system, data and filter is the same.
bool UNavigationSystemV1::K2_RandomPointQuery(FRandomPointQuery Query, UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	RandomLocation = Origin;
	const UNavigationSystemV1* NavSys = GetCurrent<UNavigationSystemV1>(WorldContextObject);
	if (!NavSys)
	{
		return false;
	}
	NavSys->EnsureBuilt();
	ANavigationData* UseNavData = NavData ? NavData : NavSys->GetDefaultNavDataInstance();
	FNavLocation Result;
	// The null test has to come first, since the filter look-up in the same condition dereferences
	// the data.
	if (!UseNavData || !(NavSys->*Query)(Origin, Radius, Result, UseNavData, UNavigationQueryFilter::GetQueryFilter(*UseNavData, WorldContextObject, FilterClass)))
	{
		return false;
	}
	RandomLocation = Result.Location;
	return true;
}

bool UNavigationSystemV1::K2_GetRandomReachablePointInRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	return K2_RandomPointQuery(&UNavigationSystemV1::GetRandomReachablePointInRadius, WorldContextObject, Origin, RandomLocation, Radius, NavData, FilterClass);
}

bool UNavigationSystemV1::K2_GetRandomPointInNavigableRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	return K2_RandomPointQuery(&UNavigationSystemV1::GetRandomPointInNavigableRadius, WorldContextObject, Origin, RandomLocation, Radius, NavData, FilterClass);
}

bool UNavigationSystemV1::K2_GetRandomLocationInNavigableRadius(UObject* WorldContextObject, const FVector& Origin, FVector& RandomLocation, float Radius, ANavigationData* NavData, TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	return K2_GetRandomPointInNavigableRadius(WorldContextObject, Origin, RandomLocation, Radius, NavData, FilterClass);
}

bool UNavigationSystemV1::NavigationRaycast(UObject* WorldContextObject, const FVector& RayStart, const FVector& RayEnd, FVector& HitLocation, TSubclassOf<UNavigationQueryFilter> FilterClass, AController* Querier)
{
	// Without a system or data the result is false with the hit at RayStart, and false is also
	// what a ray that meets no edge returns.
	HitLocation = RayStart;
	const UNavigationSystemV1* NavSys = GetCurrent<UNavigationSystemV1>(WorldContextObject);
	if (!NavSys)
	{
		return false;
	}
	NavSys->EnsureBuilt();
	// The pawn's size selects the data. A controller without a pawn has no size to go by, so the
	// default data is used.
	const ANavigationData* NavData = Querier && Querier->GetPawn() ? NavSys->GetNavDataForActor(*Querier->GetPawn()) : NavSys->GetDefaultNavDataInstance();
	if (!NavData)
	{
		return false;
	}
	return NavData->Raycast(RayStart, RayEnd, HitLocation, UNavigationQueryFilter::GetQueryFilter(*NavData, Querier, FilterClass), Querier);
}
