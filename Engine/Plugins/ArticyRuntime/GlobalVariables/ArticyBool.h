#pragma once

// UArticyBool: a story flag, stored as one byte (0 or 1).

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyVariable.h"
#include "UObject/ObjectMacros.h"

#include "ArticyBool.generated.h"

UCLASS(BlueprintType)
class UArticyBool : public UArticyVariable
{
	GENERATED_BODY()

public:
	bool Get() const { return Value != 0; }
	// The stored byte itself: compiled conditions compare it with 0 or 1.
	uint8 GetByte() const { return Value; }
	// The story runtime's assignment: recorded while shadowing, else stored and reported.
	void Set(bool bNewValue);
	UArticyBool& operator=(bool bNewValue)
	{
		Set(bNewValue);
		return *this;
	}
	operator bool() const { return Get(); }

	void RestoreShadowedValue() override;

private:
	UPROPERTY(VisibleAnywhere)
	uint8 Value = 0;
	TArticyShadowedValues<uint8> Shadowed;
};
