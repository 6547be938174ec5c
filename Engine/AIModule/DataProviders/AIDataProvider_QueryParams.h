#pragma once

// A data provider that reads a named parameter of the running query (FEnvQueryRequest's
// SetFloatParam and the like). A parameter the request did not set leaves the value's default.

#include "CoreMinimal.h"
#include "DataProviders/AIDataProvider.h"

#include "AIDataProvider_QueryParams.generated.h"

UCLASS(EditInlineNew)
class UAIDataProvider_QueryParams : public UAIDataProvider
{
	GENERATED_BODY()

public:
	void BindData(const UObject& Owner, int32 RequestId) override;
	FString ToString(FName PropName) const override;

	UPROPERTY(EditAnywhere, Category = Provider)
	FName ParamName;

	bool HasBoundValue() const override { return bFoundParam; }

	UPROPERTY()
	float FloatValue = 0.f;
	UPROPERTY()
	int32 IntValue = 0;
	UPROPERTY()
	bool BoolValue = false;

private:
	bool bFoundParam = false;
};
