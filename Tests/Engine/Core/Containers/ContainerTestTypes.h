#pragma once

// Element types that expose what containers do to them.

#include "Algo/Sort.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"

// Counts live instances so tests can tell a leak or a double destroy from a correct container.
struct FTracked
{
	static inline int32 LiveCount = 0;

	int32 Value = 0;

	FTracked() { ++LiveCount; }
	FTracked(int32 InValue) : Value(InValue) { ++LiveCount; }
	FTracked(const FTracked& Other) : Value(Other.Value) { ++LiveCount; }
	FTracked(FTracked&& Other) : Value(Other.Value) { Other.Value = -1; ++LiveCount; }
	FTracked& operator=(const FTracked&) = default;
	FTracked& operator=(FTracked&& Other) { Value = Other.Value; Other.Value = -1; return *this; }
	~FTracked() { --LiveCount; }

	friend bool operator==(const FTracked& A, const FTracked& B) { return A.Value == B.Value; }
	friend bool operator<(const FTracked& A, const FTracked& B) { return A.Value < B.Value; }
	friend uint32 GetTypeHash(const FTracked& T) { return GetTypeHash(T.Value); }
};

// Every key lands in the same bucket: lookups must still be right when chains are long.
struct FCollidingKey
{
	int32 Id = 0;

	friend bool operator==(const FCollidingKey& A, const FCollidingKey& B) { return A.Id == B.Id; }
	friend uint32 GetTypeHash(const FCollidingKey&) { return 7u; }
};

template<typename ContainerType>
TArray<int32> ValuesOf(const ContainerType& Container)
{
	TArray<int32> Result;
	for (const auto& Element : Container)
	{
		Result.Add(static_cast<int32>(Element));
	}
	return Result;
}
