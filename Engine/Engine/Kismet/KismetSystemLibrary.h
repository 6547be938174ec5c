/*
 * Declares static functions that need no instance. The query functions share one pattern: a
 * context object or component, then the geometry, what to look for, whom to ignore, and an output
 * that is replaced rather than appended to. Traces choose targets by trace channel, object types
 * or collision profile, while overlaps choose by object types only and then filter by class. The
 * trace results follow blocking, while the overlap results follow whether the filtered output has
 * entries. The packaged flag is separate from the queries and is shared by the whole process.
 */
#pragma once

// UKismetSystemLibrary: the trace and overlap helpers gameplay and blueprint code call with a world
// context object: channels as trace types, object types as query enums, ignore lists, ignoring the
// caller itself, and debug drawing of what was traced; and what the display offers.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"

#include "KismetSystemLibrary.generated.h"

// Only pointers to these classes appear below, so forward declarations are enough and users of
// this header don't pull in the full definitions.
class AActor;
class UPrimitiveComponent;

// Selects how long a trace stays visible. The plain enum sits in a namespace so that its values
// read as EDrawDebugTrace::None and the parameter type is EDrawDebugTrace::Type.
UENUM(BlueprintType)
namespace EDrawDebugTrace
{
	enum Type
	{
		// Skips drawing altogether; the colours and DrawTime then have no effect.
		None,
		// Draws with a lifetime of 0 and without the persistent flag, so DrawTime is ignored.
		ForOneFrame,
		// The one mode that uses DrawTime: with the default of 5.0 the shapes remain for five
		// seconds.
		ForDuration,
		// Sets the persistent flag on the drawn shapes, so they outlast any DrawTime. Traces
		// repeated each frame in this mode pile up.
		Persistent,
	};
}

// Deriving from UBlueprintFunctionLibrary marks this as a holder of static functions; there is no
// per-instance state to set up.
UCLASS()
class UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- Display ----

	// The full-screen resolutions the display offers, narrowest first: headless, the Engine ini's
	// [Display] list (+SupportedFullscreenResolutions=(X=1920,Y=1080)). False when it is empty.
	static bool GetSupportedFullscreenResolutions(TArray<FIntPoint>& Resolutions);

	// ---- Line traces ----

	// True on a blocking hit. bIgnoreSelf ignores the context object when it is an actor, else the
	// actor it belongs to.
	static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Overlaps up to the first block, then the block; true when something blocked.
	static bool LineTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Selects targets by what type of object they are, not by how they respond to a trace channel.
	// Entries in ObjectTypes that map to no channel are skipped without a warning.
	static bool LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// OutHits is emptied first, then filled with what the world reports for the listed types.
	static bool LineTraceMultiForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// The named collision profile supplies the channel and responses, so the trace behaves like an
	// object using that profile. The name is not checked before the query.
	static bool LineTraceSingleByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// As with the channel version, OutHits may hold non-blocking hits when the result is false, so
	// test the array and the return value separately.
	static bool LineTraceMultiByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);

	// ---- Shape traces ----

	static bool SphereTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Each hit has two positions: Location is the sphere's centre at contact and ImpactPoint is
	// the spot touched, up to Radius apart.
	static bool SphereTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Reports a single hit, and OutHit is reset to a default value when no world is found.
	static bool SphereTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	static bool SphereTraceMultiForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// HalfSize is measured from the centre, so (10, 10, 10) gives a cube with sides of 20.
	// Orientation stays fixed along the path.
	static bool BoxTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// An unknown trace type logs a warning, empties OutHits and returns false before anything is
	// traced or drawn.
	static bool BoxTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, const FVector HalfSize, const FRotator Orientation, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// Radius comes before HalfHeight, and both are floats, so the compiler won't catch a swap.
	// HalfHeight reaches to the tip of the rounded end and should be at least Radius.
	static bool CapsuleTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
	// The capsule stays upright along Z even when the path is sloped; it is not turned towards
	// End.
	static bool CapsuleTraceMulti(const UObject* WorldContextObject, const FVector Start, const FVector End, float Radius, float HalfHeight, ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, TArray<FHitResult>& OutHits, bool bIgnoreSelf, FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);

	// ---- Overlaps (by object type; true when anything was found) ----

	// Each actor once, in the order its first component was found; ActorClassFilter null = any.
	static bool SphereOverlapActors(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// Each component once, so an actor with three matching components gives three entries here but
	// one in SphereOverlapActors. A null ComponentClassFilter accepts any primitive component.
	static bool SphereOverlapComponents(const UObject* WorldContextObject, const FVector SpherePos, float SphereRadius, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents);
	// BoxExtent is a half size and the box is aligned to the world axes, as no rotation can be
	// given.
	static bool BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// Extent has the same meaning as BoxExtent above: distances from BoxPos to the faces.
	static bool BoxOverlapComponents(const UObject* WorldContextObject, const FVector BoxPos, FVector Extent, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents);
	// The capsule is upright along Z around CapsulePos, which is its centre and not its base.
	static bool CapsuleOverlapActors(const UObject* WorldContextObject, const FVector CapsulePos, float Radius, float HalfHeight, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// The component's own shape placed at ComponentTransform; the component's actor is not ignored
	// unless listed.
	static bool ComponentOverlapActors(UPrimitiveComponent* Component, const FTransform& ComponentTransform, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors);
	// Only the location and rotation of ComponentTransform are used, not its scale. A null
	// Component, or one outside a world, gives an empty array and false.
	static bool ComponentOverlapComponents(UPrimitiveComponent* Component, const FTransform& ComponentTransform, const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ComponentClassFilter, const TArray<AActor*>& ActorsToIgnore, TArray<UPrimitiveComponent*>& OutComponents);
	// ---- Build ----

	// True in a build packaged for distribution, where developer-only commands stay inert. This
	// program is never packaged; tests pretend it is with the override.
	static bool IsPackagedForDistribution();
	// Changes the answer for all callers in the process until it is set again; nothing restores
	// the earlier value.
	static void SetPackagedForDistributionOverride(bool bPackaged);
};
