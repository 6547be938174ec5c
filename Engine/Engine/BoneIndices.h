#pragma once

// Bone indices of the two index spaces an animated pose uses: a mesh pose index is the bone's
// index in the mesh's reference skeleton; a compact pose index is its place among the bones the
// pose evaluates (the required bones, a sorted subset of the mesh's). Keeping them distinct
// types stops one being passed where the other is meant.

#include "CoreMinimal.h"

typedef uint16 FBoneIndexType;

struct FCompactPoseBoneIndex
{
	FCompactPoseBoneIndex() = default;
	explicit FCompactPoseBoneIndex(int32 InIndex) : Index(InIndex) {}

	int32 GetInt() const { return Index; }
	bool IsValid() const { return Index != INDEX_NONE; }
	bool IsRootBone() const { return Index == 0; }
	void Invalidate() { Index = INDEX_NONE; }

	bool operator==(const FCompactPoseBoneIndex& Other) const { return Index == Other.Index; }
	bool operator!=(const FCompactPoseBoneIndex& Other) const { return Index != Other.Index; }
	bool operator<(const FCompactPoseBoneIndex& Other) const { return Index < Other.Index; }
	FCompactPoseBoneIndex& operator++() { ++Index; return *this; }

private:
	int32 Index = INDEX_NONE;
};

struct FMeshPoseBoneIndex
{
	FMeshPoseBoneIndex() = default;
	explicit FMeshPoseBoneIndex(int32 InIndex) : Index(InIndex) {}

	int32 GetInt() const { return Index; }
	bool IsValid() const { return Index != INDEX_NONE; }

	bool operator==(const FMeshPoseBoneIndex& Other) const { return Index == Other.Index; }
	bool operator!=(const FMeshPoseBoneIndex& Other) const { return Index != Other.Index; }

private:
	int32 Index = INDEX_NONE;
};
