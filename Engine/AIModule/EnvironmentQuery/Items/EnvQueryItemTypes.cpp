/*
 * Packs query items and contexts into raw bytes and reads them back. Each concrete type sets
 * ValueSize to the size of exactly what its GetValue and SetValue copy, so the three must change
 * together. The SetContextHelper overloads first empty the context through ResetContext and then
 * call AppendValue once per value, which keeps NumValues in step with the bytes. The virtual
 * location and rotation getters let callers place an item without knowing its concrete type.
 */
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "EnvironmentQuery/EnvQueryTypes.h"

#include "GameFramework/Actor.h"

#include <cstring>
#include <type_traits>

namespace EnvQueryItemTypesPrivate
{
using FStoredActor = TWeakObjectPtr<AActor>;
// Stored values are copied with memcpy and their bytes discarded without a destructor call, which
// is valid only for trivially copyable types. A change that breaks this stops the build here.
static_assert(std::is_trivially_copyable_v<FStoredActor>, "actor items are copied as bytes");
static_assert(std::is_trivially_copyable_v<FNavLocation>, "point items are copied as bytes");

// The size is taken from the deduced TValue, so callers must convert to the stored type first: a
// bare FVector would append fewer bytes than a point reader expects.
template<typename TValue>
void AppendValue(FEnvQueryContextData& ContextData, const TValue& Value)
{
	const int32 Offset = ContextData.RawData.AddUninitialized(int32(sizeof(TValue)));
	std::memcpy(ContextData.RawData.GetData() + Offset, &Value, sizeof(TValue));
	++ContextData.NumValues;
}

// Clearing first makes a helper replace earlier contents instead of adding to them. An empty array
// therefore leaves a typed context with zero values.
void ResetContext(FEnvQueryContextData& ContextData, UClass* ValueType, int32 ReserveValues, int32 ValueSize)
{
	ContextData.ValueType = ValueType;
	ContextData.NumValues = 0;
	ContextData.RawData.Reset();
	ContextData.RawData.Reserve(ReserveValues * ValueSize);
}
}

FVector UEnvQueryItemType_VectorBase::GetItemLocation(const uint8* /*RawData*/) const
{
	return FVector::ZeroVector;
}

// Point items do not override this, so their rotation reads as zero.
FRotator UEnvQueryItemType_VectorBase::GetItemRotation(const uint8* /*RawData*/) const
{
	return FRotator::ZeroRotator;
}

UEnvQueryItemType_Point::UEnvQueryItemType_Point()
{
	ValueSize = int32(sizeof(FNavLocation));
}

FNavLocation UEnvQueryItemType_Point::GetValue(const uint8* RawData)
{
	// Copied into a local instead of casting the pointer, because a byte buffer does not promise
	// the alignment of the type.
	FNavLocation Value;
	std::memcpy(&Value, RawData, sizeof(FNavLocation));
	return Value;
}

void UEnvQueryItemType_Point::SetValue(uint8* RawData, const FNavLocation& Value)
{
	std::memcpy(RawData, &Value, sizeof(FNavLocation));
}

void UEnvQueryItemType_Point::SetContextHelper(FEnvQueryContextData& ContextData, const FVector& SinglePoint)
{
	using namespace EnvQueryItemTypesPrivate;
	ResetContext(ContextData, UEnvQueryItemType_Point::StaticClass(), 1, int32(sizeof(FNavLocation)));
	// Built from a location alone, so the value carries no navigation polygon.
	AppendValue(ContextData, FNavLocation(SinglePoint));
}

void UEnvQueryItemType_Point::SetContextHelper(FEnvQueryContextData& ContextData, const TArray<FVector>& MultiplePoints)
{
	using namespace EnvQueryItemTypesPrivate;
	ResetContext(ContextData, UEnvQueryItemType_Point::StaticClass(), MultiplePoints.Num(), int32(sizeof(FNavLocation)));
	for (const FVector& Point : MultiplePoints)
	{
		AppendValue(ContextData, FNavLocation(Point));
	}
}

FVector UEnvQueryItemType_Point::GetItemLocation(const uint8* RawData) const
{
	return GetValue(RawData).Location;
}

UEnvQueryItemType_Actor::UEnvQueryItemType_Actor()
{
	ValueSize = int32(sizeof(EnvQueryItemTypesPrivate::FStoredActor));
}

AActor* UEnvQueryItemType_Actor::GetValue(const uint8* RawData)
{
	EnvQueryItemTypesPrivate::FStoredActor Stored;
	std::memcpy(static_cast<void*>(&Stored), RawData, sizeof(Stored));
	// The weak pointer is resolved at each read, so the result can turn null between two calls.
	return Stored.Get();
}

void UEnvQueryItemType_Actor::SetValue(uint8* RawData, const AActor* Value)
{
	const EnvQueryItemTypesPrivate::FStoredActor Stored(Value);
	std::memcpy(RawData, static_cast<const void*>(&Stored), sizeof(Stored));
}

void UEnvQueryItemType_Actor::SetContextHelper(FEnvQueryContextData& ContextData, const AActor* SingleActor)
{
	using namespace EnvQueryItemTypesPrivate;
	ResetContext(ContextData, UEnvQueryItemType_Actor::StaticClass(), 1, int32(sizeof(FStoredActor)));
	AppendValue(ContextData, FStoredActor(SingleActor));
}

void UEnvQueryItemType_Actor::SetContextHelper(FEnvQueryContextData& ContextData, const TArray<const AActor*>& MultipleActors)
{
	using namespace EnvQueryItemTypesPrivate;
	ResetContext(ContextData, UEnvQueryItemType_Actor::StaticClass(), MultipleActors.Num(), int32(sizeof(FStoredActor)));
	for (const AActor* Actor : MultipleActors)
	{
		AppendValue(ContextData, FStoredActor(Actor));
	}
}

// Same steps as the overload above; it exists because an array of AActor* does not convert
// implicitly to an array of const AActor*.
void UEnvQueryItemType_Actor::SetContextHelper(FEnvQueryContextData& ContextData, const TArray<AActor*>& MultipleActors)
{
	using namespace EnvQueryItemTypesPrivate;
	ResetContext(ContextData, UEnvQueryItemType_Actor::StaticClass(), MultipleActors.Num(), int32(sizeof(FStoredActor)));
	for (const AActor* Actor : MultipleActors)
	{
		AppendValue(ContextData, FStoredActor(Actor));
	}
}

FVector UEnvQueryItemType_Actor::GetItemLocation(const uint8* RawData) const
{
	const AActor* Actor = GetValue(RawData);
	return Actor ? Actor->GetActorLocation() : FVector::ZeroVector;
}

FRotator UEnvQueryItemType_Actor::GetItemRotation(const uint8* RawData) const
{
	const AActor* Actor = GetValue(RawData);
	return Actor ? Actor->GetActorRotation() : FRotator::ZeroRotator;
}
