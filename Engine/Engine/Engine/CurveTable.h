#pragma once

// UCurveTable: named float curves (rich curves), in table order; FCurveTableRowHandle names one.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Curves/RealCurve.h"
#include "Curves/RichCurve.h"
#include "Delegates/Delegate.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CurveTable.generated.h"

DECLARE_MULTICAST_DELEGATE(FOnCurveTableChanged);

UCLASS(BlueprintType)
class UCurveTable : public UObject
{
	GENERATED_BODY()

public:
	~UCurveTable() override;

	const TMap<FName, FRealCurve*>& GetRowMap() const { return RowMap; }
	const TMap<FName, FRichCurve*>& GetRichCurveRowMap() const { return RichRowMap; }
	TArray<FName> GetRowNames() const;

	// The curve of the row; null (logged with ContextString when asked) when missing.
	FRealCurve* FindCurve(FName RowName, const FString& ContextString, bool bWarnIfNotFound = true) const;
	FRichCurve* FindRichCurve(FName RowName, const FString& ContextString, bool bWarnIfNotFound = true) const;

	// The curve of the row, made empty when missing (an existing row keeps its keys).
	FRichCurve& AddRichCurve(FName RowName);
	void RemoveRow(FName RowName);
	void EmptyTable();

	FOnCurveTableChanged& OnCurveTableChanged() { return OnCurveTableChangedDelegate; }

private:
	TMap<FName, FRealCurve*> RowMap;
	// The same curves as rich curves.
	TMap<FName, FRichCurve*> RichRowMap;
	FOnCurveTableChanged OnCurveTableChangedDelegate;
};

USTRUCT(BlueprintType)
struct FCurveTableRowHandle
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<const UCurveTable> CurveTable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName RowName;

	bool IsNull() const { return CurveTable == nullptr && RowName.IsNone(); }

	FRealCurve* GetCurve(const FString& ContextString, bool bWarnIfNotFound = true) const;
	FRichCurve* GetRichCurve(const FString& ContextString, bool bWarnIfNotFound = true) const;

	// The curve's value at XValue; 0 when the row is missing.
	float Eval(float XValue, const FString& ContextString) const;
	// False (YValue untouched) when the row is missing.
	bool Eval(float XValue, float* YValue, const FString& ContextString) const;

	bool operator==(const FCurveTableRowHandle& Other) const { return CurveTable == Other.CurveTable && RowName == Other.RowName; }
	bool operator!=(const FCurveTableRowHandle& Other) const { return !(*this == Other); }
};
