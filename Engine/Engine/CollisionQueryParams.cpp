/*
 * Builds the filters handed to collision queries: ignored actors and components, and bit masks of
 * the object types a query may hit. The list and single-pointer adders narrow to one null check
 * and one AddUnique per object, so a query carries plain ids without duplicates. Object masks hold
 * one bit per channel. The static mask is shared state that AddStaticObjectChannel widens, and the
 * dynamic mask is computed against it at the time of the call.
 */
#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam(SCENE_QUERY_STAT(DefaultQueryParam), true);
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FComponentQueryParams FComponentQueryParams::DefaultComponentQueryParams(SCENE_QUERY_STAT(DefaultComponentQueryParams));

// Starts with the world-static channel alone; query parameters built earlier keep the mask they
// copied.
int32 FCollisionObjectQueryParams::AllStaticObjectsMask = ECC_TO_BITFIELD(ECC_WorldStatic);

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, FName InStatId, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag)
	, OwnerTag(InStatId)
	, bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

// Null is skipped, which lets the constructors pass their default nullptr straight through.
void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		// The id is stored instead of the pointer, so the parameters hold no reference to the
		// actor.
		IgnoredActors.AddUnique(InIgnoreActor->GetUniqueID());
	}
}

void FCollisionQueryParams::AddIgnoredActor(uint32 InIgnoreActorId)
{
	IgnoredActors.AddUnique(InIgnoreActorId);
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<const AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<TWeakObjectPtr<const AActor>>& InIgnoreActors)
{
	for (const TWeakObjectPtr<const AActor>& Actor : InIgnoreActors)
	{
		// A stale weak pointer yields null here and drops out in AddIgnoredActor.
		AddIgnoredActor(Actor.Get());
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoredComponents.AddUnique(InIgnoreComponent->GetUniqueID());
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents)
{
	for (const UPrimitiveComponent* Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& InIgnoreComponents)
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component.Get());
	}
}

FString FCollisionQueryParams::ToString() const
{
	return FString::Printf(TEXT("[%s:%s] TraceComplex(%d) IgnoredActors(%d) IgnoredComponents(%d)"), *OwnerTag.ToString(), *TraceTag.ToString(),
		int32(bTraceComplex), IgnoredActors.Num(), IgnoredComponents.Num());
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(ECollisionChannel QueryChannel)
{
	AddObjectTypesToQuery(QueryChannel);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : ObjectTypes)
	{
		const ECollisionChannel Channel = Profile->ConvertToCollisionChannel(false, int32(ObjectType.GetValue()));
		// Checked before the shift in AddObjectTypesToQuery, which needs a real channel number. If
		// no entry passes, the mask stays 0 and IsValid returns false.
		if (Channel >= 0 && Channel < ECC_MAX)
		{
			AddObjectTypesToQuery(Channel);
		}
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	switch (QueryType)
	{
	case AllObjects:
		ObjectTypesToQuery = GetAllStaticObjectsMask() | GetAllDynamicObjectsMask();
		break;
	case AllStaticObjects:
		ObjectTypesToQuery = GetAllStaticObjectsMask();
		break;
	case AllDynamicObjects:
		ObjectTypesToQuery = GetAllDynamicObjectsMask();
		break;
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(int32 InObjectTypesToQuery)
	: ObjectTypesToQuery(InObjectTypesToQuery)
{
}

// Accepts the channels on either side of the Visibility to Camera range: ECC_Pawn passes the first
// test, ECC_PhysicsBody the second, and ECC_Camera neither.
bool FCollisionObjectQueryParams::IsValidObjectQuery(ECollisionChannel QueryChannel)
{
	// Trace-only engine channels are not object types.
	return QueryChannel < ECC_Visibility || (QueryChannel > ECC_Camera && QueryChannel < ECC_MAX && QueryChannel != ECC_OverlapAll_Deprecated);
}

int32 FCollisionObjectQueryParams::GetAllDynamicObjectsMask()
{
	const int32 Dynamic = ECC_TO_BITFIELD(ECC_WorldDynamic) | ECC_TO_BITFIELD(ECC_Pawn) | ECC_TO_BITFIELD(ECC_PhysicsBody)
		| ECC_TO_BITFIELD(ECC_Vehicle) | ECC_TO_BITFIELD(ECC_Destructible);
	// A channel counts as static or dynamic, not both. After AddStaticObjectChannel(ECC_Vehicle)
	// the vehicle bit leaves this mask, while AllObjects still includes it through the static
	// half.
	return Dynamic & ~AllStaticObjectsMask;
}

FString FCollisionObjectQueryParams::ToString() const
{
	// Printed as unsigned hex: world static (bit 0) with world dynamic (bit 1) gives 0x00000003.
	return FString::Printf(TEXT("ObjectTypes(0x%08x)"), uint32(ObjectTypesToQuery));
}
