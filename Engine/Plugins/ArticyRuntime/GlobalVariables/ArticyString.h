#pragma once

// UArticyString: a story text.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyVariable.h"
#include "UObject/ObjectMacros.h"

#include "ArticyString.generated.h"

UCLASS(BlueprintType)
class UArticyString : public UArticyVariable
{
	GENERATED_BODY()

public:
	const FString& Get() const { return Value; }
	// The story runtime's assignment: recorded while shadowing, else stored and reported.
	void Set(const FString& NewValue);
	UArticyString& operator=(const FString& NewValue)
	{
		Set(NewValue);
		return *this;
	}

	void RestoreShadowedValue() override;

private:
	UPROPERTY(VisibleAnywhere)
	FString Value;
	TArticyShadowedValues<FString> Shadowed;
};
