/*
 * Keeps a brush whose resource may be a texture or a material, and measures the widget from the
 * brush's image size unless an override is set. The override is accepted only while a cached
 * screen widget exists and is dropped on release, so it has to be set again after that.
 */
#include "Components/Image.h"

#include "Engine/Texture2D.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"

UImage::UImage(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
	Brush.SetResourceObject(Texture);
	// With a null texture the old image size stays, whatever bMatchSize says.
	if (Texture && bMatchSize)
	{
		Brush.ImageSize = FVector2D(Texture->GetSizeX(), Texture->GetSizeY());
	}
}

void UImage::SetBrushFromMaterial(UMaterialInterface* Material)
{
	Brush.SetResourceObject(Material);
}

UMaterialInstanceDynamic* UImage::GetDynamicMaterial()
{
	UMaterialInterface* Material = Cast<UMaterialInterface>(Brush.GetResourceObject());
	if (!Material)
	{
		return nullptr;
	}
	// A resource that is already dynamic is returned as it is, so repeated calls share one
	// instance.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Dynamic;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	Brush.SetResourceObject(Dynamic);
	return Dynamic;
}

void UImage::SetDesiredSizeOverride(FVector2D DesiredSize)
{
	// The override lives on the screen widget.
	if (GetCachedWidget().IsValid())
	{
		DesiredSizeOverride = DesiredSize;
	}
}

void UImage::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	DesiredSizeOverride.Reset();
}

FVector2D UImage::ComputeDesiredSize() const
{
	return DesiredSizeOverride.IsSet() ? DesiredSizeOverride.GetValue() : Brush.ImageSize;
}
