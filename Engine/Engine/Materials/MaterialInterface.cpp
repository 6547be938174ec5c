/*
 * Supplies the base behaviour of a material, which by itself knows no parameters. Derived classes
 * override the lookups and CollectParameterInfo. The listing calls and the canvas colour are built
 * on those virtual calls, so they follow whatever a derived class answers.
 */
#include "Materials/MaterialInterface.h"

DEFINE_LOG_CATEGORY(LogMaterial);

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMaterialInterface::GetScalarParameterValue(const FHashedMaterialParameterInfo& /*ParameterInfo*/, float& /*OutValue*/, bool /*bOveriddenOnly*/) const
{
	return false;
}

bool UMaterialInterface::GetVectorParameterValue(const FHashedMaterialParameterInfo& /*ParameterInfo*/, FLinearColor& /*OutValue*/, bool /*bOveriddenOnly*/) const
{
	return false;
}

bool UMaterialInterface::GetTextureParameterValue(const FHashedMaterialParameterInfo& /*ParameterInfo*/, UTexture*& /*OutValue*/, bool /*bOveriddenOnly*/) const
{
	return false;
}

// Kind is 0 for scalars, 1 for vectors and 2 for textures; overrides must use the numbers passed
// below.
void UMaterialInterface::CollectParameterInfo(int32 /*Kind*/, TArray<FMaterialParameterInfo>& /*OutParameterInfo*/) const
{
}

void UMaterialInterface::GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const
{
	// Emptied first because collecting appends; a reused array would otherwise keep old entries.
	OutParameterInfo.Reset();
	CollectParameterInfo(0, OutParameterInfo);
}

void UMaterialInterface::GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const
{
	OutParameterInfo.Reset();
	CollectParameterInfo(1, OutParameterInfo);
}

void UMaterialInterface::GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo) const
{
	OutParameterInfo.Reset();
	CollectParameterInfo(2, OutParameterInfo);
}

FLinearColor UMaterialInterface::GetCanvasColor() const
{
	FLinearColor Colour = FLinearColor::White;
	GetVectorParameterValue(FMaterialParameterInfo(FName(TEXT("Color"))), Colour);
	float Opacity = 1.0f;
	// A Color alpha of 0.5 with Opacity 0.5 gives 0.25; without Opacity it stays 0.5.
	if (GetScalarParameterValue(FMaterialParameterInfo(FName(TEXT("Opacity"))), Opacity))
	{
		Colour.A *= Opacity;
	}
	return Colour;
}
