#pragma once

// Values of query nodes that may come from elsewhere at run time. A value holds a default; with a
// data binding (a provider object) it takes the provider's field instead, after the provider has
// been bound to the query's owner and request. Providers read the querier or the query's named
// parameters.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "AIDataProvider.generated.h"

UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class UAIDataProvider : public UObject
{
	GENERATED_BODY()

public:
	// Fills the provider's fields for Owner (the querier) and the query RequestId.
	virtual void BindData(const UObject& /*Owner*/, int32 /*RequestId*/) {}
	// False when the last binding found nothing to read (the value keeps its default).
	virtual bool HasBoundValue() const { return true; }
	virtual FString ToString(FName PropName) const;
};

USTRUCT()
struct FAIDataProviderValue
{
	GENERATED_BODY()

	// The provider the value reads from; null keeps the default.
	UPROPERTY(EditAnywhere, Instanced, Category = Value)
	TObjectPtr<UAIDataProvider> DataBinding;

	// The provider's property that holds the value.
	UPROPERTY(EditAnywhere, Category = Value)
	FName DataField;

	bool IsDynamic() const { return DataBinding != nullptr; }
	// Binds the provider (when there is one) to Owner and RequestId.
	void BindData(const UObject* Owner, int32 RequestId) const;
	FString ToString() const;

protected:
	// The provider's field as a number; false when there is no such numeric or bool field.
	bool ReadBoundValue(double& OutValue) const;
};

USTRUCT()
struct FAIDataProviderFloatValue : public FAIDataProviderValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = Value)
	float DefaultValue = 0.f;

	FAIDataProviderFloatValue() { DataField = TEXT("FloatValue"); }
	explicit FAIDataProviderFloatValue(float InDefault) : FAIDataProviderFloatValue() { DefaultValue = InDefault; }

	float GetValue() const;
};

USTRUCT()
struct FAIDataProviderIntValue : public FAIDataProviderValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = Value)
	int32 DefaultValue = 0;

	FAIDataProviderIntValue() { DataField = TEXT("IntValue"); }
	explicit FAIDataProviderIntValue(int32 InDefault) : FAIDataProviderIntValue() { DefaultValue = InDefault; }

	int32 GetValue() const;
};

USTRUCT()
struct FAIDataProviderBoolValue : public FAIDataProviderValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = Value)
	bool DefaultValue = false;

	FAIDataProviderBoolValue() { DataField = TEXT("BoolValue"); }
	explicit FAIDataProviderBoolValue(bool bInDefault) : FAIDataProviderBoolValue() { DefaultValue = bInDefault; }

	bool GetValue() const;
};
