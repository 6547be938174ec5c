#pragma once

// UArticyInt: a story number, a signed 32-bit integer.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyVariable.h"
#include "UObject/ObjectMacros.h"

#include "ArticyInt.generated.h"

UCLASS(BlueprintType)
class UArticyInt : public UArticyVariable
{
	GENERATED_BODY()

public:
	int32 Get() const { return Value; }
	// The story runtime's assignment: recorded while shadowing, else stored and reported.
	void Set(int32 NewValue);
	UArticyInt& operator=(int32 NewValue)
	{
		Set(NewValue);
		return *this;
	}
	operator int32() const { return Value; }

	void RestoreShadowedValue() override;

private:
	UPROPERTY(VisibleAnywhere)
	int32 Value = 0;
	TArticyShadowedValues<int32> Shadowed;
};
