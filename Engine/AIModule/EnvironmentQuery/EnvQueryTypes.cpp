/*
 * Reads typed values back out of a query result and converts trace settings into collision types.
 * Each item accessor checks the index and item type, then follows the item's DataOffset into
 * RawData; the GetAll methods build on these accessors.
 */
#include "EnvironmentQuery/EnvQueryTypes.h"

#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogEQS);

ECollisionChannel FEnvTraceData::GetCollisionChannel() const
{
	return UEngineTypes::ConvertToCollisionChannel(TraceChannel);
}

// A sphere uses only ExtentX, as its radius; a capsule takes ExtentX as radius and ExtentZ as half
// height.
FCollisionShape FEnvTraceData::GetCollisionShape() const
{
	switch (TraceShape)
	{
	case EEnvTraceShape::Box:
		return FCollisionShape::MakeBox(FVector(ExtentX, ExtentY, ExtentZ));
	case EEnvTraceShape::Sphere:
		return FCollisionShape::MakeSphere(ExtentX);
	case EEnvTraceShape::Capsule:
		return FCollisionShape::MakeCapsule(ExtentX, ExtentZ);
	default:
		return FCollisionShape();
	}
}

AActor* FEnvQueryResult::GetItemAsActor(int32 Index) const
{
	if (!Items.IsValidIndex(Index) || !ItemType || !ItemType->IsChildOf(UEnvQueryItemType_Actor::StaticClass()))
	{
		return nullptr;
	}
	return UEnvQueryItemType_Actor::GetValue(RawData.GetData() + Items[Index].DataOffset);
}

FVector FEnvQueryResult::GetItemAsLocation(int32 Index) const
{
	if (!Items.IsValidIndex(Index) || !ItemType || !ItemType->IsChildOf(UEnvQueryItemType_VectorBase::StaticClass()))
	{
		return FVector::ZeroVector;
	}
	const UEnvQueryItemType_VectorBase* TypeCDO = ItemType->GetDefaultObject<UEnvQueryItemType_VectorBase>();
	return TypeCDO->GetItemLocation(RawData.GetData() + Items[Index].DataOffset);
}

// Items without a live actor are left out, so positions in OutActors may not match indices in
// Items.
void FEnvQueryResult::GetAllAsActors(TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (AActor* Actor = GetItemAsActor(Index))
		{
			OutActors.Add(Actor);
		}
	}
}

void FEnvQueryResult::GetAllAsLocations(TArray<FVector>& OutLocations) const
{
	OutLocations.Reset();
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		// Adds one entry per item, so indices match those of Items, with the zero vector standing
		// in where there is no location.
		OutLocations.Add(GetItemAsLocation(Index));
	}
}
