/*
 * Reads a query value from its provider's named field, or falls back to the default. BindData has
 * to run before GetValue so that the provider's fields are filled.
 */
#include "DataProviders/AIDataProvider.h"

#include "UObject/PropertyPathHelpers.h"

FString UAIDataProvider::ToString(FName PropName) const
{
	return FString::Printf(TEXT("%s.%s"), *GetClass()->GetName(), *PropName.ToString());
}

void FAIDataProviderValue::BindData(const UObject* Owner, int32 RequestId) const
{
	if (DataBinding && Owner)
	{
		DataBinding->BindData(*Owner, RequestId);
	}
}

FString FAIDataProviderValue::ToString() const
{
	return DataBinding ? DataBinding->ToString(DataField) : FString();
}

// Tries the field as float, int32 and bool in turn and returns the first that fits as a double,
// which holds any int32 exactly. A true bool read by a float value thus gives 1.0.
bool FAIDataProviderValue::ReadBoundValue(double& OutValue) const
{
	if (!DataBinding || !DataBinding->HasBoundValue())
	{
		return false;
	}
	const FString Field = DataField.ToString();
	float FloatValue = 0.f;
	if (PropertyPathHelpers::GetPropertyValue(DataBinding.Get(), Field, FloatValue))
	{
		OutValue = FloatValue;
		return true;
	}
	int32 IntValue = 0;
	if (PropertyPathHelpers::GetPropertyValue(DataBinding.Get(), Field, IntValue))
	{
		OutValue = IntValue;
		return true;
	}
	bool bBoolValue = false;
	if (PropertyPathHelpers::GetPropertyValue(DataBinding.Get(), Field, bBoolValue))
	{
		OutValue = bBoolValue ? 1.0 : 0.0;
		return true;
	}
	return false;
}

float FAIDataProviderFloatValue::GetValue() const
{
	double Value = 0.0;
	return ReadBoundValue(Value) ? float(Value) : DefaultValue;
}

int32 FAIDataProviderIntValue::GetValue() const
{
	double Value = 0.0;
	// The conversion drops the fraction: a float field of 2.9 gives 2.
	return ReadBoundValue(Value) ? int32(Value) : DefaultValue;
}

bool FAIDataProviderBoolValue::GetValue() const
{
	double Value = 0.0;
	// Any nonzero number counts as true.
	return ReadBoundValue(Value) ? Value != 0.0 : DefaultValue;
}
