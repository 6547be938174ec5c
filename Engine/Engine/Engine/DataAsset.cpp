#include "Engine/DataAsset.h"

#include "Engine/BlueprintGeneratedClass.h"

FPrimaryAssetId UPrimaryDataAsset::GetPrimaryAssetId() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return FPrimaryAssetId();
	}
	// A data asset made from a content class is still typed by the native class it builds on.
	const UClass* NativeClass = FBlueprintConstruction::GetNativeParentClass(GetClass());
	return FPrimaryAssetId(FPrimaryAssetType(NativeClass ? NativeClass->GetFName() : GetClass()->GetFName()), GetFName());
}
