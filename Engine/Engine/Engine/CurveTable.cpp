/*
 * Keeps named curves that the table itself allocates and frees. Two maps hold the same pointers,
 * one typed as the base curve and one as the rich curve, so code that adds or removes a row
 * updates both but deletes the curve once, through the rich map. Look-ups, including those made
 * through a row handle that has a table, end in FindRichCurve, which logs bad or missing names.
 */
#include "Engine/CurveTable.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogCurveTable, Log, All);

UCurveTable::~UCurveTable()
{
	for (TPair<FName, FRichCurve*>& Pair : RichRowMap)
	{
		delete Pair.Value;
	}
	RichRowMap.Empty();
	RowMap.Empty();
}

TArray<FName> UCurveTable::GetRowNames() const
{
	TArray<FName> Names;
	for (const TPair<FName, FRealCurve*>& Pair : RowMap)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

FRealCurve* UCurveTable::FindCurve(FName RowName, const FString& ContextString, bool bWarnIfNotFound) const
{
	return FindRichCurve(RowName, ContextString, bWarnIfNotFound);
}

FRichCurve* UCurveTable::FindRichCurve(FName RowName, const FString& ContextString, bool bWarnIfNotFound) const
{
	if (RowName.IsNone())
	{
		if (bWarnIfNotFound)
		{
			UE_LOG(LogCurveTable, Warning, TEXT("UCurveTable::FindCurve : NAME_None is invalid row name for CurveTable '%s' (%s)."), *GetPathName(), *ContextString);
		}
		return nullptr;
	}
	FRichCurve* const* Found = RichRowMap.Find(RowName);
	if (!Found)
	{
		if (bWarnIfNotFound)
		{
			UE_LOG(LogCurveTable, Warning, TEXT("UCurveTable::FindCurve : Row '%s' not found in CurveTable '%s' (%s)."), *RowName.ToString(), *GetPathName(),
				*ContextString);
		}
		return nullptr;
	}
	return *Found;
}

FRichCurve& UCurveTable::AddRichCurve(FName RowName)
{
	if (FRichCurve** Existing = RichRowMap.Find(RowName))
	{
		// An existing row comes back as it is, and listeners are not told because the table has
		// not changed.
		return **Existing;
	}
	FRichCurve* Curve = new FRichCurve();
	RichRowMap.Add(RowName, Curve);
	RowMap.Add(RowName, Curve);
	// Listeners run before the caller gets the curve, so they see the new row without keys; keys
	// added afterwards are not announced from here.
	OnCurveTableChangedDelegate.Broadcast();
	return *Curve;
}

void UCurveTable::RemoveRow(FName RowName)
{
	FRichCurve** Existing = RichRowMap.Find(RowName);
	if (!Existing)
	{
		return;
	}
	// Existing points into the map's storage, so the curve pointer is copied out before the entry
	// goes.
	FRichCurve* Curve = *Existing;
	RichRowMap.Remove(RowName);
	RowMap.Remove(RowName);
	delete Curve;
	OnCurveTableChangedDelegate.Broadcast();
}

void UCurveTable::EmptyTable()
{
	for (TPair<FName, FRichCurve*>& Pair : RichRowMap)
	{
		delete Pair.Value;
	}
	RichRowMap.Empty();
	RowMap.Empty();
	OnCurveTableChangedDelegate.Broadcast();
}

// ---- FCurveTableRowHandle ----

FRealCurve* FCurveTableRowHandle::GetCurve(const FString& ContextString, bool bWarnIfNotFound) const
{
	return GetRichCurve(ContextString, bWarnIfNotFound);
}

FRichCurve* FCurveTableRowHandle::GetRichCurve(const FString& ContextString, bool bWarnIfNotFound) const
{
	if (!CurveTable)
	{
		// A handle with neither table nor row counts as unset and stays silent.
		if (!RowName.IsNone() && bWarnIfNotFound)
		{
			UE_LOG(LogCurveTable, Warning, TEXT("FCurveTableRowHandle::FindRow : No CurveTable for row %s (%s)."), *RowName.ToString(), *ContextString);
		}
		return nullptr;
	}
	return CurveTable->FindRichCurve(RowName, ContextString, bWarnIfNotFound);
}

float FCurveTableRowHandle::Eval(float XValue, const FString& ContextString) const
{
	const FRealCurve* Curve = GetCurve(ContextString);
	return Curve ? Curve->Eval(XValue) : 0.0f;
}

bool FCurveTableRowHandle::Eval(float XValue, float* YValue, const FString& ContextString) const
{
	const FRealCurve* Curve = GetCurve(ContextString);
	// A null YValue also gives false, but only after the look-up, which may already have logged a
	// missing row.
	if (!Curve || !YValue)
	{
		return false;
	}
	*YValue = Curve->Eval(XValue);
	return true;
}
