/*
 * Reads and writes material parameter collections through their per-world instance, and creates
 * dynamic material instances. The four parameter functions first ask FindInstance for the instance
 * that belongs to the caller's world, then log a warning if that instance does not know the
 * parameter name. Values set here therefore go to one world's instance and not to the collection
 * asset.
 */
#include "Kismet/KismetMaterialLibrary.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialParameterCollection.h"
#include "Materials/MaterialParameterCollectionInstance.h"
#include "UObject/UObjectGlobals.h"

namespace KismetMaterialLibraryPrivate
{
// Gives null without a collection or before the engine exists. The callers treat null as nothing
// to do and stay silent, so only an unknown parameter name reaches LogMissing.
UMaterialParameterCollectionInstance* FindInstance(UObject* WorldContextObject, UMaterialParameterCollection* Collection)
{
	if (!Collection || !GEngine)
	{
		return nullptr;
	}
	UWorld* World = GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	return UMaterialParameterCollectionInstance::GetForWorld(World, Collection);
}

// Dereferences Collection unchecked. Callers get here only after FindInstance returned an
// instance, which it never does for a null collection, so a new caller must keep that order.
void LogMissing(const UMaterialParameterCollection* Collection, FName ParameterName, const TCHAR* Kind)
{
	UE_LOG(LogMaterial, Warning, TEXT("Unable to find %s parameter %s in collection %s"), Kind, *ParameterName.ToString(), *Collection->GetPathName());
}
}

void UKismetMaterialLibrary::SetScalarParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName, float ParameterValue)
{
	if (UMaterialParameterCollectionInstance* Instance = KismetMaterialLibraryPrivate::FindInstance(WorldContextObject, Collection))
	{
		if (!Instance->SetScalarParameterValue(ParameterName, ParameterValue))
		{
			KismetMaterialLibraryPrivate::LogMissing(Collection, ParameterName, TEXT("scalar"));
		}
	}
}

void UKismetMaterialLibrary::SetVectorParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName, const FLinearColor& ParameterValue)
{
	if (UMaterialParameterCollectionInstance* Instance = KismetMaterialLibraryPrivate::FindInstance(WorldContextObject, Collection))
	{
		if (!Instance->SetVectorParameterValue(ParameterName, ParameterValue))
		{
			KismetMaterialLibraryPrivate::LogMissing(Collection, ParameterName, TEXT("vector"));
		}
	}
}

float UKismetMaterialLibrary::GetScalarParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName)
{
	// This start value is what the caller gets when no instance is found, so a result of 0 does
	// not prove that the parameter exists.
	float Value = 0.0f;
	if (UMaterialParameterCollectionInstance* Instance = KismetMaterialLibraryPrivate::FindInstance(WorldContextObject, Collection))
	{
		if (!Instance->GetScalarParameterValue(ParameterName, Value))
		{
			KismetMaterialLibraryPrivate::LogMissing(Collection, ParameterName, TEXT("scalar"));
		}
	}
	return Value;
}

FLinearColor UKismetMaterialLibrary::GetVectorParameterValue(UObject* WorldContextObject, UMaterialParameterCollection* Collection, FName ParameterName)
{
	// Alpha starts at 0 too, so the fallback is transparent black, unlike FLinearColor::Black,
	// whose alpha is 1.
	FLinearColor Value = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	if (UMaterialParameterCollectionInstance* Instance = KismetMaterialLibraryPrivate::FindInstance(WorldContextObject, Collection))
	{
		if (!Instance->GetVectorParameterValue(ParameterName, Value))
		{
			KismetMaterialLibraryPrivate::LogMissing(Collection, ParameterName, TEXT("vector"));
		}
	}
	return Value;
}

UMaterialInstanceDynamic* UKismetMaterialLibrary::CreateDynamicMaterialInstance(UObject* WorldContextObject, UMaterialInterface* Parent, FName OptionalName, EMIDCreationFlags CreationFlags)
{
	if (!Parent)
	{
		return nullptr;
	}
	// Masks out the one bit, so the test still holds if further flags are combined with it: 0x1 &
	// 0x1 gives 1 (transient), 0x0 & 0x1 gives 0.
	const bool bTransient = (uint8(CreationFlags) & uint8(EMIDCreationFlags::Transient)) != 0;
	// A null outer stands for the transient case, and a missing context object takes the same
	// route instead of failing.
	UObject* Outer = (bTransient || !WorldContextObject) ? nullptr : WorldContextObject;
	return UMaterialInstanceDynamic::Create(Parent, Outer, OptionalName);
}
