#pragma once

// The engine's data kinds of content: data tables, curve tables, curves and data assets.
//   {"Type": "DataTable", "RowStruct": "WeaponRow", "Rows": [{"Name": "Sword", "Damage": 10}]}
//   {"Type": "CurveFloat", "PostInfinityExtrap": "Linear", "Keys": [[0, 0], [1, 10]]}
//   {"Type": "CurveVector", "Curves": {"X": {...}, "Y": {...}, "Z": {...}}}
//   {"Type": "CurveLinearColor", "Curves": {"R": {...}, "G": {...}, "B": {...}, "A": {...}}}
//   {"Type": "CurveTable", "Rows": [{"Name": "Damage", "Keys": [[1, 10], [10, 100]]}]}
//   {"Type": "DataAsset", "Class": "/Script/Game.LevelList", "Properties": {...}}
// See docs/CONTENT.md for every field.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Content/ContentAssetHandler.h"

class FContentPropertyWriter;
class FContentValue;
struct FRichCurve;

class FDataTableContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
	void GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const override;
};

class FCurveTableContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
};

class FCurveContentHandler : public IContentAssetHandler
{
public:
	enum class ECurveKind : uint8
	{
		Float,
		Vector,
		LinearColor,
	};

	explicit FCurveContentHandler(ECurveKind InKind)
		: Kind(InKind)
	{
	}

	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;

	// Reads one curve (its keys, extrapolation and default value) from an object; keys may be
	// [Time, Value] pairs or objects. Members named in SkipKeys are not curve fields.
	static void ReadRichCurve(FContentLoadContext& Context, FRichCurve& Curve, const FContentValue& CurveValue, const FString& Path, UObject* Owner,
		const TArray<FString>& SkipKeys);

private:
	ECurveKind Kind;
};

class FDataAssetContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override;
	FString GetAssetClassPath(const FContentValue& Document) const override;
};
