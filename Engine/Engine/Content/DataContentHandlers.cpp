/*
 * Builds curve, curve table, data table and data asset objects from parsed JSON documents. Each
 * BuildAsset creates its object in the context's package, fills in the type's own data, and
 * applies the optional "Properties" object last, so a property set there wins over what was read
 * before. Curve data is first rewritten into the shape of the reflected curve structs and then
 * written by FContentPropertyWriter, as table rows and properties are. Problems go to the context
 * with a path into the document. Null is returned when the object cannot be created or its row
 * struct or class is unusable; other errors still yield an asset with whatever could be read.
 */
#include "Content/DataContentHandlers.h"

#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveLinearColor.h"
#include "Curves/CurveVector.h"
#include "Curves/RichCurve.h"
#include "Engine/CurveTable.h"
#include "Engine/DataTable.h"
#include "UObject/Package.h"
#include "UObject/StructOnScope.h"
#include "UObject/UObjectGlobals.h"

namespace DataContentHandlersPrivate
{
// Public lets objects in other packages refer to the asset; standalone keeps it from being garbage
// collected merely because nothing refers to it.
const EObjectFlags AssetFlags = RF_Public | RF_Standalone;

// The members of a document that are not property values of the main object.
const TArray<FString>& DocumentKeys()
{
	// Needed for float curves, where the document itself is the curve object: without the skip,
	// these two members would be written to FRichCurve as if they were its fields.
	static const TArray<FString> Keys = {TEXT("Type"), TEXT("Properties")};
	return Keys;
}

// Sets "Properties" (when present) on the asset's main object.
void ApplyAssetProperties(FContentLoadContext& Context, UObject* Asset, const FContentValue& Document)
{
	if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
	{
		FContentPropertyWriter(Context).ApplyToObject(Asset, *Properties, TEXT("Properties"));
	}
}

// "Linear" for "RCIM_Linear": the enums' short names are accepted with or without their prefix.
FContentValue WithEnumPrefix(const FContentValue& Value, const TCHAR* Prefix)
{
	// Values that are not strings pass through unchanged, which leaves it to the property writer
	// to accept or report them.
	if (!Value.IsString() || Value.AsString().StartsWith(Prefix))
	{
		return Value;
	}
	return FContentValue::MakeString(FString(Prefix) + Value.AsString());
}

// One key in the form the reflected key struct reads.
FContentValue NormalizeKey(const FContentValue& Key, const FContentValue* DefaultInterp)
{
	// With a curve default of "Cubic", [0, 1] becomes Time 0, Value 1, InterpMode "RCIM_Cubic";
	// [0, 1, "Linear"] uses its own mode instead. Arrays of any other length are not rewritten
	// here.
	if (Key.IsArray() && (Key.Num() == 2 || Key.Num() == 3))
	{
		// [Time, Value] or [Time, Value, InterpMode].
		FContentValue Object = FContentValue::MakeObject();
		Object.Add(TEXT("Time"), Key[0]);
		Object.Add(TEXT("Value"), Key[1]);
		if (Key.Num() == 3)
		{
			Object.Add(TEXT("InterpMode"), WithEnumPrefix(Key[2], TEXT("RCIM_")));
		}
		else if (DefaultInterp)
		{
			Object.Add(TEXT("InterpMode"), WithEnumPrefix(*DefaultInterp, TEXT("RCIM_")));
		}
		return Object;
	}
	if (!Key.IsObject())
	{
		// Handed on as it is, so the writer meets the original value at the key's own index.
		return Key;
	}
	FContentValue Object = FContentValue::MakeObject();
	bool bHasInterp = false;
	bool bHasTangentMode = false;
	// Looked up before the copy loop because the tangent mode chosen below depends on which of the
	// two the key gives.
	const FContentValue* Arrive = Key.Find(TEXT("ArriveTangent"));
	const FContentValue* Leave = Key.Find(TEXT("LeaveTangent"));
	for (int32 Index = 0; Index < Key.Num(); ++Index)
	{
		const FString& Member = Key.GetKey(Index);
		if (Member.Equals(TEXT("InterpMode"), ESearchCase::IgnoreCase))
		{
			bHasInterp = true;
			Object.Add(Member, WithEnumPrefix(Key[Index], TEXT("RCIM_")));
		}
		else if (Member.Equals(TEXT("TangentMode"), ESearchCase::IgnoreCase))
		{
			bHasTangentMode = true;
			Object.Add(Member, WithEnumPrefix(Key[Index], TEXT("RCTM_")));
		}
		else
		{
			Object.Add(Member, Key[Index]);
		}
	}
	// A mode on the key itself wins over the curve's default. With neither, no InterpMode is added
	// and the key struct's own default stays.
	if (!bHasInterp && DefaultInterp)
	{
		Object.Add(TEXT("InterpMode"), WithEnumPrefix(*DefaultInterp, TEXT("RCIM_")));
	}
	// Without an explicit mode, the automatic tangents computed in SetKeys could replace the given
	// ones. An explicit TangentMode is respected, and then no tangent is filled in either.
	if (!bHasTangentMode && (Arrive || Leave))
	{
		// Given tangents are kept: one tangent for both sides, or each its own.
		const bool bBroken = Arrive && Leave && !(Arrive->IsNumber() && Leave->IsNumber() && Arrive->AsNumber() == Leave->AsNumber());
		// Arrive 1 with Leave 2 gives RCTM_Break; 1 and 1, or just one of them, gives RCTM_User.
		// Two tangents that are not both numbers also count as broken, so each is written, or
		// reported, on its own.
		Object.Add(TEXT("TangentMode"), FContentValue::MakeString(bBroken ? TEXT("RCTM_Break") : TEXT("RCTM_User")));
		if (!bBroken)
		{
			// Copies the one given tangent to the other side: only Arrive 2 adds Leave 2. When
			// both were given they are equal here, so the repeated ArriveTangent has the same
			// value.
			Object.Add(Leave ? TEXT("ArriveTangent") : TEXT("LeaveTangent"), Leave ? *Leave : *Arrive);
		}
	}
	return Object;
}

UObject* NewAsset(FContentLoadContext& Context, UClass* Class)
{
	FStaticConstructObjectParameters Params(Class);
	// The package as outer and the asset's name together form the path under which the object is
	// found. Callers check the result for null before using it.
	Params.Outer = Context.GetPackage();
	Params.Name = FName(*Context.GetAssetName());
	Params.SetFlags = AssetFlags;
	return StaticConstructObject_Internal(Params);
}
}

// ---- Curves ----

void FCurveContentHandler::ReadRichCurve(FContentLoadContext& Context, FRichCurve& Curve, const FContentValue& CurveValue, const FString& Path, UObject* Owner,
	const TArray<FString>& SkipKeys)
{
	using namespace DataContentHandlersPrivate;
	if (!CurveValue.IsObject())
	{
		Context.AddError(Path, FString::Printf(TEXT("expected a curve (an object with Keys), got %s"), CurveValue.DescribeType()));
		return;
	}
	// Found before the loop, so the default reaches all keys even when "InterpMode" comes after
	// "Keys" in the file.
	const FContentValue* DefaultInterp = CurveValue.Find(TEXT("InterpMode"));
	FContentValue Normalized = FContentValue::MakeObject();
	for (int32 Index = 0; Index < CurveValue.Num(); ++Index)
	{
		const FString& Member = CurveValue.GetKey(Index);
		// The curve-level InterpMode has done its work as the default for keys and is not passed
		// on as a curve field.
		bool bSkip = Member.Equals(TEXT("InterpMode"), ESearchCase::IgnoreCase);
		for (const FString& Skip : SkipKeys)
		{
			bSkip |= Member.Equals(Skip, ESearchCase::IgnoreCase);
		}
		if (bSkip)
		{
			continue;
		}
		const FContentValue& Value = CurveValue[Index];
		if (Member.Equals(TEXT("PreInfinityExtrap"), ESearchCase::IgnoreCase) || Member.Equals(TEXT("PostInfinityExtrap"), ESearchCase::IgnoreCase))
		{
			Normalized.Add(Member, WithEnumPrefix(Value, TEXT("RCCE_")));
		}
		else if (Member.Equals(TEXT("Keys"), ESearchCase::IgnoreCase) && Value.IsArray())
		{
			FContentValue Keys = FContentValue::MakeArray();
			for (int32 KeyIndex = 0; KeyIndex < Value.Num(); ++KeyIndex)
			{
				// One key out for each key in, in the same order, so an index in a reported path
				// such as "Keys[3]" matches the document.
				Keys.Add(NormalizeKey(Value[KeyIndex], DefaultInterp));
			}
			Normalized.Add(Member, Keys);
		}
		else
		{
			// Everything else is passed on unchanged, including a "Keys" member that is not an
			// array, so that the writer can deal with it under its own name.
			Normalized.Add(Member, Value);
		}
	}
	FContentPropertyWriter(Context).ApplyToStruct(FRichCurve::StaticStruct(), &Curve, Normalized, Path, Owner);
	// Sorted by time, handles made, automatic tangents computed.
	Curve.SetKeys(TArray<FRichCurveKey>(Curve.Keys));
}

UObject* FCurveContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace DataContentHandlersPrivate;
	if (Kind == ECurveKind::Float)
	{
		UCurveFloat* Curve = Cast<UCurveFloat>(NewAsset(Context, UCurveFloat::StaticClass()));
		if (Curve)
		{
			// The empty path makes reported paths start at the document's root, such as "Keys[0]",
			// because a float curve has no enclosing "Curves" member.
			ReadRichCurve(Context, Curve->FloatCurve, Document, FString(), Curve, DocumentKeys());
			ApplyAssetProperties(Context, Curve, Document);
		}
		return Curve;
	}
	UCurveBase* Curve = Cast<UCurveBase>(NewAsset(Context, Kind == ECurveKind::Vector ? UCurveVector::StaticClass() : UCurveLinearColor::StaticClass()));
	if (!Curve)
	{
		return nullptr;
	}
	static const TCHAR* const VectorChannels[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
	static const TCHAR* const ColorChannels[] = {TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A")};
	// The names must stand in the order in which GetRichCurves returns the channels, and there
	// must be at least as many, since an index into Curves is also used on Channels.
	const TCHAR* const* Channels = Kind == ECurveKind::Vector ? VectorChannels : ColorChannels;
	TArray<FRichCurve*> Curves = Curve->GetRichCurves();
	const FContentValue* CurvesValue = Document.Find(TEXT("Curves"));
	if (!CurvesValue)
	{
		// Not fatal: the curve keeps its default channels, and "Properties" is still applied
		// below.
		Context.AddError(TEXT("Curves"), TEXT("missing: the channel curves are needed"));
	}
	else if (CurvesValue->IsArray())
	{
		// Four curves for a vector are reported once; the loop then reads the first three and
		// ignores the fourth.
		if (CurvesValue->Num() > Curves.Num())
		{
			Context.AddError(TEXT("Curves"), FString::Printf(TEXT("has %d curves, more than the %d channels"), CurvesValue->Num(), Curves.Num()));
		}
		for (int32 Index = 0; Index < CurvesValue->Num() && Index < Curves.Num(); ++Index)
		{
			ReadRichCurve(Context, *Curves[Index], (*CurvesValue)[Index], FString::Printf(TEXT("Curves[%d]"), Index), Curve, {});
		}
	}
	else if (CurvesValue->IsObject())
	{
		for (int32 Index = 0; Index < CurvesValue->Num(); ++Index)
		{
			const FString& Channel = CurvesValue->GetKey(Index);
			int32 ChannelIndex = INDEX_NONE;
			for (int32 Candidate = 0; Candidate < Curves.Num(); ++Candidate)
			{
				// Keeps the earlier match when this candidate differs: "g" on a colour curve ends
				// as index 1. INDEX_NONE survives only if no name matched.
				ChannelIndex = Channel.Equals(Channels[Candidate], ESearchCase::IgnoreCase) ? Candidate : ChannelIndex;
			}
			if (ChannelIndex == INDEX_NONE)
			{
				Context.AddError(FString::Printf(TEXT("Curves.%s"), *Channel), TEXT("not a channel of this curve"));
				continue;
			}
			ReadRichCurve(Context, *Curves[ChannelIndex], (*CurvesValue)[Index], FString::Printf(TEXT("Curves.%s"), *Channel), Curve, {});
		}
	}
	else
	{
		Context.AddError(TEXT("Curves"), FString::Printf(TEXT("expected an object of channels or an array, got %s"), CurvesValue->DescribeType()));
	}
	ApplyAssetProperties(Context, Curve, Document);
	return Curve;
}

FString FCurveContentHandler::GetAssetClassPath(const FContentValue&) const
{
	switch (Kind)
	{
	case ECurveKind::Float:
		return TEXT("/Script/Engine.CurveFloat");
	case ECurveKind::Vector:
		return TEXT("/Script/Engine.CurveVector");
	case ECurveKind::LinearColor:
		return TEXT("/Script/Engine.CurveLinearColor");
	}
	// Reached only when Kind holds none of the enum values handled above.
	return FString();
}

// ---- Curve tables ----

UObject* FCurveTableContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace DataContentHandlersPrivate;
	UCurveTable* Table = Cast<UCurveTable>(NewAsset(Context, UCurveTable::StaticClass()));
	if (!Table)
	{
		return nullptr;
	}
	const FContentValue* Rows = Document.Find(TEXT("Rows"));
	if (!Rows || !Rows->IsArray())
	{
		Context.AddError(TEXT("Rows"), Rows ? FString::Printf(TEXT("expected an array of rows, got %s"), Rows->DescribeType()) : FString(TEXT("missing")));
	}
	// The condition repeats the checks on Rows, so a missing or wrong value means no passes rather
	// than an early return, and the table still gets its properties.
	for (int32 Index = 0; Rows && Rows->IsArray() && Index < Rows->Num(); ++Index)
	{
		const FContentValue& Row = (*Rows)[Index];
		// Empty when the row is not an object, has no "Name", or has one that is not a string, so
		// the check below covers all three.
		const FString Name = Row.GetString(TEXT("Name"));
		const FString RowPath = FString::Printf(TEXT("Rows[%d]"), Index);
		if (Name.IsEmpty())
		{
			Context.AddError(RowPath, TEXT("a row needs a \"Name\" string; row skipped"));
			continue;
		}
		// Has to come before AddRichCurve to protect the first row's curve. FName comparison
		// ignores case, so "Walk" and "walk" count as the same row.
		if (Table->FindRichCurve(FName(*Name), FString(), false))
		{
			Context.AddError(RowPath, FString::Printf(TEXT("a second row named '%s'; the first one is kept"), *Name));
			continue;
		}
		FRichCurve& Curve = Table->AddRichCurve(FName(*Name));
		// The row object doubles as the curve object: it holds "Keys" and may hold a default
		// "InterpMode". "Name" is skipped because it names the row and is no curve field.
		FCurveContentHandler::ReadRichCurve(Context, Curve, Row, FString::Printf(TEXT("Rows[%d] (%s)"), Index, *Name), Table, {TEXT("Name")});
	}
	ApplyAssetProperties(Context, Table, Document);
	return Table;
}

FString FCurveTableContentHandler::GetAssetClassPath(const FContentValue&) const
{
	return TEXT("/Script/Engine.CurveTable");
}

// ---- Data tables ----

UObject* FDataTableContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace DataContentHandlersPrivate;
	// The struct is checked completely before NewAsset, so a bad RowStruct leaves no half-made
	// table in the package.
	const FContentValue* StructValue = Document.Find(TEXT("RowStruct"));
	if (!StructValue || !StructValue->IsString())
	{
		Context.AddError(TEXT("RowStruct"), StructValue ? FString::Printf(TEXT("expected a struct name, got %s"), StructValue->DescribeType()) : FString(TEXT("missing")));
		return nullptr;
	}
	FString Problem;
	UScriptStruct* RowStruct = FContentLoadContext::ResolveStruct(StructValue->AsString(), Problem);
	if (!RowStruct)
	{
		Context.AddError(TEXT("RowStruct"), Problem);
		return nullptr;
	}
	// The cast to FTableRowBase in the row loop relies on this check; on an unrelated struct, the
	// OnPostDataImport call would be undefined behaviour.
	if (!RowStruct->IsChildOf(FTableRowBase::StaticStruct()))
	{
		Context.AddError(TEXT("RowStruct"), FString::Printf(TEXT("%s is not a child of TableRowBase"), *RowStruct->GetName()));
		return nullptr;
	}
	UDataTable* Table = Cast<UDataTable>(NewAsset(Context, UDataTable::StaticClass()));
	if (!Table)
	{
		return nullptr;
	}
	// Set before any row is added, because the table needs its row struct to handle the raw row
	// memory.
	Table->RowStruct = RowStruct;
	const FContentValue* Rows = Document.Find(TEXT("Rows"));
	if (!Rows || !Rows->IsArray())
	{
		Context.AddError(TEXT("Rows"), Rows ? FString::Printf(TEXT("expected an array of rows, got %s"), Rows->DescribeType()) : FString(TEXT("missing")));
	}
	FContentPropertyWriter Writer(Context);
	for (int32 Index = 0; Rows && Rows->IsArray() && Index < Rows->Num(); ++Index)
	{
		const FContentValue& Row = (*Rows)[Index];
		const FString Name = Row.GetString(TEXT("Name"));
		if (!Row.IsObject() || Name.IsEmpty())
		{
			Context.AddError(FString::Printf(TEXT("Rows[%d]"), Index), TEXT("a row is an object with a \"Name\" string; row skipped"));
			continue;
		}
		const FName RowName(*Name);
		const FString RowPath = FString::Printf(TEXT("Rows[%d] (%s)"), Index, *Name);
		// Checked before the row is read, so a duplicate costs one error and its members are not
		// reported as well.
		if (Table->FindRowUnchecked(RowName))
		{
			Context.AddError(RowPath, FString::Printf(TEXT("a second row named '%s'; the first one is kept"), *Name));
			continue;
		}
		// Scratch memory with the struct's defaults, which stay in place for members the row
		// leaves out or gets wrong. It is destroyed at the end of each pass.
		FStructOnScope RowData(RowStruct);
		Writer.ApplyToStruct(RowStruct, RowData.GetStructMemory(), Row, RowPath, Table, {TEXT("Name")});
		TArray<FString> ImportProblems;
		// Runs after the members are set and before AddRow, so changes the row makes to itself
		// here end up in the table. The row cannot find itself in the table yet.
		reinterpret_cast<FTableRowBase*>(RowData.GetStructMemory())->OnPostDataImport(Table, RowName, ImportProblems);
		for (const FString& ImportProblem : ImportProblems)
		{
			// Import problems are only reported; the row is still added.
			Context.AddError(RowPath, ImportProblem);
		}
		Table->AddRow(RowName, RowData.GetStructMemory(), RowStruct);
	}
	ApplyAssetProperties(Context, Table, Document);
	return Table;
}

FString FDataTableContentHandler::GetAssetClassPath(const FContentValue&) const
{
	return TEXT("/Script/Engine.DataTable");
}

void FDataTableContentHandler::GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const
{
	// Reads the document alone, without building the table. The tag carries the struct name as
	// written, not resolved, and is left out when the name is missing or not a string.
	const FString RowStruct = Document.GetString(TEXT("RowStruct"));
	if (!RowStruct.IsEmpty())
	{
		OutTags.Add(FName(TEXT("RowStructure")), RowStruct);
	}
}

// ---- Data assets ----

UObject* FDataAssetContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace DataContentHandlersPrivate;
	const FContentValue* ClassValue = Document.Find(TEXT("Class"));
	if (!ClassValue || !ClassValue->IsString())
	{
		Context.AddError(TEXT("Class"), ClassValue ? FString::Printf(TEXT("expected a class path, got %s"), ClassValue->DescribeType()) : FString(TEXT("missing")));
		return nullptr;
	}
	FString Problem;
	// UObject as the base class puts no limit on the kind of class; only abstract ones are turned
	// away below, since they cannot be instantiated.
	UClass* Class = FContentLoadContext::ResolveClass(ClassValue->AsString(), UObject::StaticClass(), Problem);
	if (!Class)
	{
		Context.AddError(TEXT("Class"), Problem);
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		Context.AddError(TEXT("Class"), FString::Printf(TEXT("%s is abstract"), *Class->GetName()));
		return nullptr;
	}
	UObject* Asset = NewAsset(Context, Class);
	if (Asset)
	{
		// All of a data asset's values come from "Properties"; without it, the object keeps its
		// class defaults.
		ApplyAssetProperties(Context, Asset, Document);
	}
	return Asset;
}

FString FDataAssetContentHandler::GetAssetClassPath(const FContentValue& Document) const
{
	const FString ClassText = Document.GetString(TEXT("Class"));
	if (ClassText.StartsWith(TEXT("/")))
	{
		return ClassText;
	}
	// A short name of a native class: its full path (content classes are always given by path).
	UClass* Class = FindFirstObject<UClass>(*ClassText);
	// Tries the name as given, then with "A" and "U" in front: "Foo" is looked up as "Foo", "AFoo"
	// and "UFoo". Once a class is found, the remaining prefixes change nothing.
	for (const TCHAR* Prefix : {TEXT(""), TEXT("A"), TEXT("U")})
	{
		Class = Class ? Class : FindNativeClassByCppName(FString(Prefix) + ClassText);
	}
	// An unknown name is returned as written, without an error; BuildAsset is where a class that
	// cannot be resolved gets reported.
	return Class ? Class->GetPathName() : ClassText;
}
