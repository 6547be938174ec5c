#pragma once

// UKismetMaterialLibrary: parameter collections read and written in the caller's world, and
// dynamic material instances made from scripts.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"

#include "KismetMaterialLibrary.generated.h"

class UMaterialInterface;
class UMaterialInstanceDynamic;
class UMaterialParameterCollection;

UENUM()
enum class EMIDCreationFlags : uint8
{
	None = 0x0,
	// The instance goes into the transient package instead of inside the context object.
	Transient = 0x1,
};

UCLASS()
class UKismetMaterialLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Missing collection, world or parameter: nothing changes (a missing parameter is logged).
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (WorldContext = "WorldContextObject"))
	static void SetScalarParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName, float ParameterValue);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (WorldContext = "WorldContextObject"))
	static void SetVectorParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName, const FLinearColor& ParameterValue);

	// The world's value, else the default; 0 (or black) and a log line for a missing parameter.
	UFUNCTION(BlueprintPure, Category = "Rendering|Material", meta = (WorldContext = "WorldContextObject"))
	static float GetScalarParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName);

	UFUNCTION(BlueprintPure, Category = "Rendering|Material", meta = (WorldContext = "WorldContextObject"))
	static FLinearColor GetVectorParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName);

	// A dynamic instance of Parent inside the context object (or the transient package), its name
	// made unique from OptionalName; null without a parent.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (WorldContext = "WorldContextObject"))
	static UMaterialInstanceDynamic* CreateDynamicMaterialInstance(UObject* WorldContextObject, UMaterialInterface* Parent, FName OptionalName = NAME_None, EMIDCreationFlags CreationFlags = EMIDCreationFlags::None);
};
