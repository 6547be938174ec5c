/*
 * Runs line, sphere, box and capsule traces and shape overlaps against the world. A trace function
 * packs its inputs into an FTraceSetup, an FTraceQuery and an FCollisionShape, then hands them to
 * RunSingle or RunMulti, which pick the matching UWorld call and pass the outcome to DrawTrace.
 * Overlaps take a separate path: OverlapShape or ComponentOverlap fetches raw results, then
 * CollectActors or CollectComponents filters them and removes duplicates. When no world or channel
 * can be found, outputs are emptied, so callers don't read results from an earlier call. The
 * packaged flag at the end is independent of the queries and keeps its value between calls.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/PrimitiveComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/CollisionProfile.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogMacros.h"

#include <atomic>

// Static to this translation unit, so other sources can't log through this category.
DEFINE_LOG_CATEGORY_STATIC(LogKismetSystemLibrary, Log, All);

namespace KismetSystemLibraryPrivate
{
// Passed to DrawDebugPoint as the point size for impact marks; it affects drawing only, not what a
// trace hits.
constexpr float ImpactPointSize = 16.0f;

// What a trace helper needs besides its geometry.
struct FTraceSetup
{
	// Stays null when the context object is null or leads to no world; RunSingle and RunMulti test
	// it before querying.
	UWorld* World = nullptr;
	FCollisionQueryParams Params;
	// The three small methods below turn this mode into the persistent flag and lifetime that the
	// DrawDebug calls take.
	EDrawDebugTrace::Type DrawDebugType = EDrawDebugTrace::None;
	// Both colours are already converted to 8-bit by MakeSetup, which assigns them on each call.
	FColor TraceColor;
	FColor TraceHitColor;
	// In seconds, and read only through LifeTime, so it has no effect outside ForDuration.
	float DrawTime = 0.0f;

	// DrawTrace returns early on false, so None costs no drawing work.
	bool ShouldDraw() const { return DrawDebugType != EDrawDebugTrace::None; }
	bool IsPersistent() const { return DrawDebugType == EDrawDebugTrace::Persistent; }
	// ForDuration with a DrawTime of 5 gives 5; ForOneFrame and Persistent give 0 whatever
	// DrawTime holds. Persistent drawing relies on the separate flag from IsPersistent instead.
	float LifeTime() const { return DrawDebugType == EDrawDebugTrace::ForDuration ? DrawTime : 0.0f; }
};

// Gathers what the trace functions share, whatever their shape or query kind. It doesn't fail:
// without a world it still returns a filled setup with World null, and the Run functions turn that
// into a miss.
FTraceSetup MakeSetup(const UObject* WorldContextObject, FName TraceTag, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, bool bIgnoreSelf,
	EDrawDebugTrace::Type DrawDebugType, const FLinearColor& TraceColor, const FLinearColor& TraceHitColor, float DrawTime)
{
	FTraceSetup Setup;
	// The null test comes first so that the lookup is only made with a real object.
	Setup.World = WorldContextObject ? UGameplayStatics::GetWorldFromContextObject(WorldContextObject) : nullptr;
	Setup.Params = FCollisionQueryParams(TraceTag, bTraceComplex);
	// Asks the query to report the physical material, so hits can carry the surface that was
	// struck.
	Setup.Params.bReturnPhysicalMaterial = true;
	Setup.Params.AddIgnoredActors(ActorsToIgnore);
	if (bIgnoreSelf && WorldContextObject)
	{
		// The object itself is tried first because GetTypedOuter starts at the outer and would
		// skip an actor passed in directly.
		const AActor* Self = Cast<AActor>(WorldContextObject);
		if (!Self)
		{
			// Covers components and other subobjects: the outer chain is walked until an actor
			// turns up, so a trace started from a component ignores the actor that contains it.
			Self = WorldContextObject->GetTypedOuter<AActor>();
		}
		// An object with no actor in its outer chain, such as a free-standing one, adds nothing to
		// the ignore list and the trace goes ahead.
		if (Self)
		{
			Setup.Params.AddIgnoredActor(Self);
		}
	}
	Setup.DrawDebugType = DrawDebugType;
	// True asks for sRGB encoding, so the drawn colour matches the linear one by eye: a linear
	// channel of 0.5 becomes about 188 rather than 127.
	Setup.TraceColor = TraceColor.ToFColor(true);
	Setup.TraceHitColor = TraceHitColor.ToFColor(true);
	Setup.DrawTime = DrawTime;
	return Setup;
}

// Maps a trace type to its engine channel through the collision profile settings. On false
// OutChannel holds ECC_MAX, which must not reach a query, so callers empty their output and
// return.
bool ConvertTraceChannel(ETraceTypeQuery TraceType, ECollisionChannel& OutChannel)
{
	// The first argument selects the kind of mapping: true for trace types here, false for object
	// types in MakeObjectParams.
	OutChannel = UCollisionProfile::Get()->ConvertToCollisionChannel(true, int32(TraceType));
	if (OutChannel == ECC_MAX)
	{
		// Logged on each failing call, so a trace made every frame with a bad type repeats the
		// warning every frame.
		UE_LOG(LogKismetSystemLibrary, Warning, TEXT("Trace type %d names no trace channel; nothing traced."), int32(TraceType));
		return false;
	}
	return true;
}

// Builds the set of object types a query looks for. Order and repeats in ObjectTypes don't matter,
// since each type only marks its channel as wanted.
FCollisionObjectQueryParams MakeObjectParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	FCollisionObjectQueryParams ObjectParams;
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : ObjectTypes)
	{
		const ECollisionChannel Channel = Profile->ConvertToCollisionChannel(false, int32(ObjectType.GetValue()));
		// Values that map to no channel are dropped without a log line and the rest still count:
		// of three entries with one unmapped, two are queried. This differs from
		// ConvertTraceChannel, where one bad value stops the trace.
		if (Channel != ECC_MAX)
		{
			ObjectParams.AddObjectTypesToQuery(Channel);
		}
	}
	return ObjectParams;
}

// Outlines the traced shape at one position, with the same dimensions and rotation the query used.
// Setup.World must not be null; DrawTrace checks that before calling.
void DrawShape(const FTraceSetup& Setup, const FCollisionShape& Shape, const FVector& Center, const FQuat& Rot, const FColor& Color)
{
	switch (Shape.ShapeType)
	{
	case ECollisionShape::Sphere:
		// A sphere looks the same at any rotation, so Rot is not used; 16 is the number of
		// segments in the wireframe.
		DrawDebugSphere(Setup.World, Center, Shape.GetSphereRadius(), 16, Color, Setup.IsPersistent(), Setup.LifeTime());
		break;
	case ECollisionShape::Box:
		// GetBox returns half extents and DrawDebugBox expects half extents, so no scaling is
		// needed.
		DrawDebugBox(Setup.World, Center, Shape.GetBox(), Rot, Color, Setup.IsPersistent(), Setup.LifeTime());
		break;
	case ECollisionShape::Capsule:
		// Half height comes before radius here, the reverse of FCollisionShape::MakeCapsule. Both
		// are floats, so swapping them would compile and draw the wrong capsule.
		DrawDebugCapsule(Setup.World, Center, Shape.GetCapsuleHalfHeight(), Shape.GetCapsuleRadius(), Rot, Color, Setup.IsPersistent(), Setup.LifeTime());
		break;
	// Lines end up here and draw no outline; DrawTrace still adds their segments and impact
	// points.
	default:
		break;
	}
}

// Up to the block in the trace colour, past it in the hit colour, a point at every impact.
void DrawTrace(const FTraceSetup& Setup, const FCollisionShape& Shape, const FQuat& Rot, const FVector& Start, const FVector& End, const TArray<FHitResult>& Hits)
{
	// Testing the mode first lets traces without debug drawing leave before looking through the
	// hits.
	if (!Setup.ShouldDraw() || !Setup.World)
	{
		return;
	}
	// Points into Hits, so the array must not change while Block is in use. It stays null when
	// nothing blocked, even if there were non-blocking hits.
	const FHitResult* Block = nullptr;
	for (const FHitResult& Hit : Hits)
	{
		if (Hit.bBlockingHit)
		{
			// The loop runs on after a match, so with several blocking entries the last one in the
			// array splits the path.
			Block = &Hit;
		}
	}
	const bool bLine = Shape.IsLine();
	if (Block)
	{
		// Location is the centre of the swept shape at contact, while ImpactPoint is where the
		// surfaces touch. A sphere of radius 50 swept along X into a wall at 500 has Location 450
		// and ImpactPoint 500; drawing it at 500 would show it half inside the wall. A line has no
		// size, so its impact point serves.
		const FVector BlockPoint = bLine ? Block->ImpactPoint : Block->Location;
		DrawShape(Setup, Shape, Start, Rot, Setup.TraceColor);
		DrawShape(Setup, Shape, BlockPoint, Rot, Setup.TraceColor);
		// Shows where the shape would have ended had nothing stopped it.
		DrawShape(Setup, Shape, End, Rot, Setup.TraceHitColor);
		// For a line from X 0 to 1000 blocked at 400, this segment covers 0 to 400 in the trace
		// colour and the next covers 400 to 1000 in the hit colour.
		DrawDebugLine(Setup.World, Start, BlockPoint, Setup.TraceColor, Setup.IsPersistent(), Setup.LifeTime());
		DrawDebugLine(Setup.World, BlockPoint, End, Setup.TraceHitColor, Setup.IsPersistent(), Setup.LifeTime());
	}
	else
	{
		// Without a block the whole path keeps the trace colour, even when Hits holds non-blocking
		// entries.
		DrawShape(Setup, Shape, Start, Rot, Setup.TraceColor);
		DrawShape(Setup, Shape, End, Rot, Setup.TraceColor);
		DrawDebugLine(Setup.World, Start, End, Setup.TraceColor, Setup.IsPersistent(), Setup.LifeTime());
	}
	for (const FHitResult& Hit : Hits)
	{
		// The blocking point takes the trace colour and non-blocking points take the hit colour,
		// so each stands out against the default path. With the default colours, a block is red
		// and a touch is green.
		DrawDebugPoint(Setup.World, Hit.ImpactPoint, ImpactPointSize, Hit.bBlockingHit ? Setup.TraceColor : Setup.TraceHitColor, Setup.IsPersistent(), Setup.LifeTime());
	}
}

// How a helper asks the world: by channel, by object types or by profile.
struct FTraceQuery
{
	// Decides which UWorld call is made and so which field below is read. A new kind needs a case
	// in both switches of RunSingle and of RunMulti; without one bHit stays false and the trace
	// reports a miss.
	enum class EKind : uint8
	{
		Channel,
		Objects,
		Profile,
	};
	EKind Kind = EKind::Channel;
	// Read only for EKind::Channel. The default is a placeholder that ChannelQuery overwrites.
	ECollisionChannel Channel = ECC_Visibility;
	// Read only for EKind::Objects; filled by MakeObjectParams.
	FCollisionObjectQueryParams ObjectParams;
	// Read only for EKind::Profile, and passed to the world as given, with no check here that the
	// profile exists.
	FName ProfileName;
};

// Runs one query that reports at most one hit, then draws it. Line and swept calls are separate
// because the line calls take neither rotation nor shape. Returns the world's own result, and
// drawing has no influence on it.
bool RunSingle(const FTraceSetup& Setup, const FTraceQuery& Query, const FCollisionShape& Shape, const FQuat& Rot, const FVector& Start, const FVector& End, FHitResult& OutHit)
{
	// Cleared before the world test, so a call without a world doesn't leave the caller's previous
	// hit in place.
	OutHit = FHitResult();
	if (!Setup.World)
	{
		return false;
	}
	bool bHit = false;
	if (Shape.IsLine())
	{
		// Rot is not passed on in this branch: a line has no orientation beyond its two end
		// points.
		switch (Query.Kind)
		{
		case FTraceQuery::EKind::Channel: bHit = Setup.World->LineTraceSingleByChannel(OutHit, Start, End, Query.Channel, Setup.Params); break;
		case FTraceQuery::EKind::Objects: bHit = Setup.World->LineTraceSingleByObjectType(OutHit, Start, End, Query.ObjectParams, Setup.Params); break;
		case FTraceQuery::EKind::Profile: bHit = Setup.World->LineTraceSingleByProfile(OutHit, Start, End, Query.ProfileName, Setup.Params); break;
		}
	}
	else
	{
		switch (Query.Kind)
		{
		// The shape keeps the rotation Rot for the whole sweep; only its centre moves from Start
		// to End.
		case FTraceQuery::EKind::Channel: bHit = Setup.World->SweepSingleByChannel(OutHit, Start, End, Rot, Query.Channel, Shape, Setup.Params); break;
		case FTraceQuery::EKind::Objects: bHit = Setup.World->SweepSingleByObjectType(OutHit, Start, End, Rot, Query.ObjectParams, Shape, Setup.Params); break;
		case FTraceQuery::EKind::Profile: bHit = Setup.World->SweepSingleByProfile(OutHit, Start, End, Rot, Query.ProfileName, Shape, Setup.Params); break;
		}
	}
	// DrawTrace takes an array so that single and multi traces can share it. On a miss the array
	// stays empty, which draws the full path as unblocked.
	TArray<FHitResult> Hits;
	if (bHit)
	{
		Hits.Add(OutHit);
	}
	DrawTrace(Setup, Shape, Rot, Start, End, Hits);
	return bHit;
}

// The array counterpart of RunSingle, with the same choice of call by shape and query kind. The
// return value is the world's and is not derived from the array size, so OutHits can hold entries
// while the result is false.
bool RunMulti(const FTraceSetup& Setup, const FTraceQuery& Query, const FCollisionShape& Shape, const FQuat& Rot, const FVector& Start, const FVector& End, TArray<FHitResult>& OutHits)
{
	// Emptied before the world test for the same reason as in RunSingle; Reset keeps the
	// allocation for callers that reuse their array.
	OutHits.Reset();
	if (!Setup.World)
	{
		return false;
	}
	bool bHit = false;
	if (Shape.IsLine())
	{
		switch (Query.Kind)
		{
		case FTraceQuery::EKind::Channel: bHit = Setup.World->LineTraceMultiByChannel(OutHits, Start, End, Query.Channel, Setup.Params); break;
		case FTraceQuery::EKind::Objects: bHit = Setup.World->LineTraceMultiByObjectType(OutHits, Start, End, Query.ObjectParams, Setup.Params); break;
		case FTraceQuery::EKind::Profile: bHit = Setup.World->LineTraceMultiByProfile(OutHits, Start, End, Query.ProfileName, Setup.Params); break;
		}
	}
	else
	{
		switch (Query.Kind)
		{
		case FTraceQuery::EKind::Channel: bHit = Setup.World->SweepMultiByChannel(OutHits, Start, End, Rot, Query.Channel, Shape, Setup.Params); break;
		case FTraceQuery::EKind::Objects: bHit = Setup.World->SweepMultiByObjectType(OutHits, Start, End, Rot, Query.ObjectParams, Shape, Setup.Params); break;
		case FTraceQuery::EKind::Profile: bHit = Setup.World->SweepMultiByProfile(OutHits, Start, End, Rot, Query.ProfileName, Shape, Setup.Params); break;
		}
	}
	// Drawn whatever bHit says, so non-blocking hits still get their points when nothing stopped
	// the trace.
	DrawTrace(Setup, Shape, Rot, Start, End, OutHits);
	return bHit;
}

// Sets the kind together with the field it selects, so the two can't disagree; the fields of the
// other kinds keep their defaults and are not read. Expects a channel that ConvertTraceChannel
// accepted.
FTraceQuery ChannelQuery(ECollisionChannel Channel)
{
	FTraceQuery Query;
	Query.Kind = FTraceQuery::EKind::Channel;
	Query.Channel = Channel;
	return Query;
}

// Converts the object types at once, so the query keeps no reference to the caller's array.
FTraceQuery ObjectsQuery(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	FTraceQuery Query;
	Query.Kind = FTraceQuery::EKind::Objects;
	Query.ObjectParams = MakeObjectParams(ObjectTypes);
	return Query;
}

// Needs no conversion step and so has no failure path; the name is resolved by the world when the
// query runs.
FTraceQuery ProfileQuery(FName ProfileName)
{
	FTraceQuery Query;
	Query.Kind = FTraceQuery::EKind::Profile;
	Query.ProfileName = ProfileName;
	return Query;
}

// Names the trace in its query params. Tags follow shape and single or multi, not query kind, so
// the channel, object and profile versions of a single line trace share this one.
const FName LineTraceTag(TEXT("LineTraceSingle"));
const FName LineTraceMultiTag(TEXT("LineTraceMulti"));
const FName SphereTraceTag(TEXT("SphereTraceSingle"));
const FName SphereTraceMultiTag(TEXT("SphereTraceMulti"));
const FName BoxTraceTag(TEXT("BoxTraceSingle"));
const FName BoxTraceMultiTag(TEXT("BoxTraceMulti"));
const FName CapsuleTraceTag(TEXT("CapsuleTraceSingle"));
const FName CapsuleTraceMultiTag(TEXT("CapsuleTraceMulti"));

// Overlap of a shape by object types, reduced to distinct actors or components.
bool OverlapShape(const UObject* WorldContextObject, const FCollisionShape& Shape, const FVector& Pos, const FQuat& Rot, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes,
	const TArray<AActor*>& ActorsToIgnore, TArray<FOverlapResult>& OutOverlaps)
{
	// Results stay raw at this stage: an actor with three overlapped components can appear three
	// times. CollectActors and CollectComponents do the reducing.
	OutOverlaps.Reset();
	UWorld* World = WorldContextObject ? UGameplayStatics::GetWorldFromContextObject(WorldContextObject) : nullptr;
	if (!World)
	{
		return false;
	}
	// False selects simple collision; unlike the traces, the overlap functions offer no choice
	// here. There is no ignore-self option either, so a caller that wants to be left out must be
	// in ActorsToIgnore.
	FCollisionQueryParams Params(FName(TEXT("OverlapActors")), false);
	Params.AddIgnoredActors(ActorsToIgnore);
	World->OverlapMultiByObjectType(OutOverlaps, Pos, Rot, MakeObjectParams(ObjectTypes), Shape, Params);
	// True means the query ran, not that it found something. The public functions judge success by
	// the filtered array instead.
	return true;
}

// Reduces raw overlaps to distinct actors, in the order they were first met. An empty input gives
// an empty output, which is how a missing world reaches the caller as false.
void CollectActors(const TArray<FOverlapResult>& Overlaps, UClass* ActorClassFilter, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* Actor = Overlap.GetActor();
		// An overlap may have no actor to give, so null is tested before IsA. IsA also accepts
		// subclasses of the filter, and a null filter lets any actor through.
		if (Actor && (!ActorClassFilter || Actor->IsA(ActorClassFilter)))
		{
			// AddUnique searches the array linearly, which keeps first-found order but costs more
			// as the number of distinct actors grows.
			OutActors.AddUnique(Actor);
		}
	}
}

// Works like CollectActors but on components, so two components of one actor stay two entries.
void CollectComponents(const TArray<FOverlapResult>& Overlaps, UClass* ComponentClassFilter, TArray<UPrimitiveComponent*>& OutComponents)
{
	OutComponents.Reset();
	for (const FOverlapResult& Overlap : Overlaps)
	{
		UPrimitiveComponent* Component = Overlap.GetComponent();
		if (Component && (!ComponentClassFilter || Component->IsA(ComponentClassFilter)))
		{
			OutComponents.AddUnique(Component);
		}
	}
}

// Overlaps with the component's own collision shape instead of one built from dimensions, and
// takes the world from the component since there is no context object. Its result means the query
// ran, as in OverlapShape.
bool ComponentOverlap(UPrimitiveComponent* Component, const FTransform& ComponentTransform, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes,
	const TArray<AActor*>& ActorsToIgnore, TArray<FOverlapResult>& OutOverlaps)
{
	OutOverlaps.Reset();
	// A null component, or one that is in no world, leaves OutOverlaps empty.
	UWorld* World = Component ? Component->GetWorld() : nullptr;
	if (!World)
	{
		return false;
	}
	FComponentQueryParams Params(FName(TEXT("ComponentOverlapActors")));
	Params.AddIgnoredActors(ActorsToIgnore);
	// Only location and rotation are taken from ComponentTransform; a scale of 2 in it does not
	// enlarge the tested shape.
	World->ComponentOverlapMulti(OutOverlaps, Component, ComponentTransform.GetLocation(), ComponentTransform.GetRotation(), Params, MakeObjectParams(ObjectTypes));
	return true;
}
}

// ---- Line traces ----

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	// Has no value until ConvertTraceChannel writes it, so it is read only after that call
	// succeeds.
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		// RunSingle normally clears the hit, but this path returns before reaching it.
		OutHit = FHitResult();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	// A line has no orientation, so the identity rotation is only there to fill the parameter.
	return RunSingle(Setup, ChannelQuery(Channel), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		// Takes the place of the reset in RunMulti, which this early return skips.
		OutHits.Reset();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ChannelQuery(Channel), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHits);
}

bool UKismetSystemLibrary::LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	// No early return is needed as in the channel version, because unmapped object types are
	// dropped inside MakeObjectParams.
	return RunSingle(Setup, ObjectsQuery(ObjectTypes), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::LineTraceMultiForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ObjectsQuery(ObjectTypes), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHits);
}

bool UKismetSystemLibrary::LineTraceSingleByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunSingle(Setup, ProfileQuery(ProfileName), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::LineTraceMultiByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, LineTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ProfileQuery(ProfileName), FCollisionShape::LineShape, FQuat::Identity, Start, End, OutHits);
}

// ---- Shape traces ----

bool UKismetSystemLibrary::SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHit = FHitResult();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, SphereTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	// Radius goes to MakeSphere unchecked, and identity is enough as a sphere has no facing.
	return RunSingle(Setup, ChannelQuery(Channel), FCollisionShape::MakeSphere(Radius), FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHits.Reset();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, SphereTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ChannelQuery(Channel), FCollisionShape::MakeSphere(Radius), FQuat::Identity, Start, End, OutHits);
}

bool UKismetSystemLibrary::SphereTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, SphereTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunSingle(Setup, ObjectsQuery(ObjectTypes), FCollisionShape::MakeSphere(Radius), FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::SphereTraceMultiForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	const FTraceSetup Setup = MakeSetup(WorldContextObject, SphereTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ObjectsQuery(ObjectTypes), FCollisionShape::MakeSphere(Radius), FQuat::Identity, Start, End, OutHits);
}

bool UKismetSystemLibrary::BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHit = FHitResult();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, BoxTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	// HalfSize runs from centre to face: (50, 50, 100) sweeps a box of 100 by 100 by 200. The
	// quaternion serves both the sweep and the debug boxes, so what is drawn matches what was
	// traced.
	return RunSingle(Setup, ChannelQuery(Channel), FCollisionShape::MakeBox(HalfSize), Orientation.Quaternion(), Start, End, OutHit);
}

bool UKismetSystemLibrary::BoxTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHits.Reset();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, BoxTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ChannelQuery(Channel), FCollisionShape::MakeBox(HalfSize), Orientation.Quaternion(), Start, End, OutHits);
}

bool UKismetSystemLibrary::CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHit = FHitResult();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, CapsuleTraceTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	// The capsule stands upright along Z, since no orientation is offered. HalfHeight includes the
	// rounded ends: radius 34 and half height 88 make a capsule 176 tall with a straight part of
	// 108.
	return RunSingle(Setup, ChannelQuery(Channel), FCollisionShape::MakeCapsule(Radius, HalfHeight), FQuat::Identity, Start, End, OutHit);
}

bool UKismetSystemLibrary::CapsuleTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
{
	using namespace KismetSystemLibraryPrivate;
	ECollisionChannel Channel;
	if (!ConvertTraceChannel(TraceChannel, Channel))
	{
		OutHits.Reset();
		return false;
	}
	const FTraceSetup Setup = MakeSetup(WorldContextObject, CapsuleTraceMultiTag, bTraceComplex, ActorsToIgnore, bIgnoreSelf, DrawDebugType, TraceColor, TraceHitColor, DrawTime);
	return RunMulti(Setup, ChannelQuery(Channel), FCollisionShape::MakeCapsule(Radius, HalfHeight), FQuat::Identity, Start, End, OutHits);
}

// ---- Overlaps ----

bool UKismetSystemLibrary::SphereOverlapActors(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	// The returned bool is not needed: without a world Overlaps stays empty, CollectActors empties
	// OutActors, and the function returns false.
	OverlapShape(WorldContextObject, FCollisionShape::MakeSphere(SphereRadius), SpherePos, FQuat::Identity, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectActors(Overlaps, ActorClassFilter, OutActors);
	// Tested after filtering, so overlaps that all fail the class filter count as nothing found.
	return OutActors.Num() > 0;
}

bool UKismetSystemLibrary::SphereOverlapComponents(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	OverlapShape(WorldContextObject, FCollisionShape::MakeSphere(SphereRadius), SpherePos, FQuat::Identity, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectComponents(Overlaps, ComponentClassFilter, OutComponents);
	return OutComponents.Num() > 0;
}

bool UKismetSystemLibrary::BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	// Identity keeps the box aligned to the world axes; unlike BoxTraceSingle there is no
	// orientation parameter. BoxExtent is a half size.
	OverlapShape(WorldContextObject, FCollisionShape::MakeBox(BoxExtent), BoxPos, FQuat::Identity, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectActors(Overlaps, ActorClassFilter, OutActors);
	return OutActors.Num() > 0;
}

bool UKismetSystemLibrary::BoxOverlapComponents(const UObject* WorldContextObject, const FVector BoxPos, FVector Extent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	OverlapShape(WorldContextObject, FCollisionShape::MakeBox(Extent), BoxPos, FQuat::Identity, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectComponents(Overlaps, ComponentClassFilter, OutComponents);
	return OutComponents.Num() > 0;
}

bool UKismetSystemLibrary::CapsuleOverlapActors(const UObject* WorldContextObject, const FVector CapsulePos, float Radius, float HalfHeight, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	// Upright along Z, with HalfHeight measured from the centre to the tip as in the capsule
	// traces.
	OverlapShape(WorldContextObject, FCollisionShape::MakeCapsule(Radius, HalfHeight), CapsulePos, FQuat::Identity, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectActors(Overlaps, ActorClassFilter, OutActors);
	return OutActors.Num() > 0;
}

bool UKismetSystemLibrary::ComponentOverlapActors(UPrimitiveComponent* Component, const FTransform& ComponentTransform, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	// The ignore list goes through unchanged, so Component's own actor can show up in OutActors.
	ComponentOverlap(Component, ComponentTransform, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectActors(Overlaps, ActorClassFilter, OutActors);
	return OutActors.Num() > 0;
}

bool UKismetSystemLibrary::ComponentOverlapComponents(UPrimitiveComponent* Component, const FTransform& ComponentTransform, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents)
{
	using namespace KismetSystemLibraryPrivate;
	TArray<FOverlapResult> Overlaps;
	ComponentOverlap(Component, ComponentTransform, ObjectTypes, ActorsToIgnore, Overlaps);
	CollectComponents(Overlaps, ComponentClassFilter, OutComponents);
	return OutComponents.Num() > 0;
}

// ---- Build ----

namespace KismetSystemLibraryBuild
{
// Process-wide and false until the override sets it. Atomic so that one thread may read it while
// another writes.
std::atomic<bool> bPackagedForDistribution{false};
}

bool UKismetSystemLibrary::IsPackagedForDistribution()
{
	// Relaxed order is enough because the flag guards no other data; a reader must not take a true
	// value as a sign that other writes are visible.
	return KismetSystemLibraryBuild::bPackagedForDistribution.load(std::memory_order_relaxed);
}

// Stays in force until the next call, so a test that sets it true has to set it back to false or
// later tests will see it.
void UKismetSystemLibrary::SetPackagedForDistributionOverride(bool bPackaged)
{
	KismetSystemLibraryBuild::bPackagedForDistribution.store(bPackaged, std::memory_order_relaxed);
}
