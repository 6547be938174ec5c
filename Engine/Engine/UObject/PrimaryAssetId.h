/*
 * Pairs a type name with an asset name in a small value that can be compared, hashed and written
 * as text. The type has its own wrapper, which converts implicitly to and from FName, and the id
 * builds its validity, equality and hash on that wrapper's.
 */
#pragma once

// FPrimaryAssetType and FPrimaryAssetId: the "Type:Name" identity of a primary asset.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include "PrimaryAssetId.generated.h"

class UObject;
class FOutputDevice;

USTRUCT(BlueprintType)
struct FPrimaryAssetType
{
	GENERATED_BODY()

	FPrimaryAssetType() = default;
	FPrimaryAssetType(FName InName)
		: Name(InName)
	{
	}
	FPrimaryAssetType(const TCHAR* InName)
		: Name(InName)
	{
	}

	// Returns the stored name itself, so a caller can change the type through this reference.
	operator FName&() { return Name; }
	operator const FName&() const { return Name; }
	FName GetName() const { return Name; }
	bool IsValid() const { return !Name.IsNone(); }
	FString ToString() const { return Name.ToString(); }

	bool operator==(const FPrimaryAssetType& Other) const { return Name == Other.Name; }
	bool operator!=(const FPrimaryAssetType& Other) const { return Name != Other.Name; }

	friend uint32 GetTypeHash(const FPrimaryAssetType& Type) { return GetTypeHash(Type.Name); }

private:
	UPROPERTY()
	FName Name;
};

USTRUCT(BlueprintType)
struct FPrimaryAssetId
{
	GENERATED_BODY()

	FPrimaryAssetId() = default;
	FPrimaryAssetId(FPrimaryAssetType InAssetType, FName InAssetName)
		: PrimaryAssetType(InAssetType)
		, PrimaryAssetName(InAssetName)
	{
	}
	// "Type:Name"; anything else makes an invalid id.
	explicit FPrimaryAssetId(const FString& TypeAndName);

	static FPrimaryAssetId FromString(const FString& String) { return FPrimaryAssetId(String); }

	// Both halves are needed: an id with type "Map" and no name is invalid, and ToString then
	// returns an empty string, dropping the type.
	bool IsValid() const { return PrimaryAssetType.IsValid() && !PrimaryAssetName.IsNone(); }
	// "Type:Name", empty when invalid.
	FString ToString() const;

	// Validity plays no part here: an id with only type "Map" differs from a default one, though
	// both are invalid.
	bool operator==(const FPrimaryAssetId& Other) const { return PrimaryAssetType == Other.PrimaryAssetType && PrimaryAssetName == Other.PrimaryAssetName; }
	bool operator!=(const FPrimaryAssetId& Other) const { return !(*this == Other); }

	// Covers the same two fields as operator==, so equal ids hash alike, as map and set keys must.
	friend uint32 GetTypeHash(const FPrimaryAssetId& Id) { return HashCombineFast(GetTypeHash(Id.PrimaryAssetType), GetTypeHash(Id.PrimaryAssetName)); }

	// Text form "Type:Name" for properties and config.
	bool ExportTextItem(FString& ValueStr, const FPrimaryAssetId& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FPrimaryAssetType PrimaryAssetType;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FName PrimaryAssetName;
};
