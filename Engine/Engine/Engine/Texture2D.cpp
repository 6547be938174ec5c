/*
 * Creates 2D images and sets their format and texels. CreateTransient makes the object and leaves
 * the format choice and the allocation to InitImage.
 */
#include "Engine/Texture2D.h"

#include "UObject/UObjectGlobals.h"

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PixelFormat = PF_B8G8R8A8;
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FName InName)
{
	if (InSizeX < 1 || InSizeY < 1)
	{
		UE_LOG(LogTemp, Warning, TEXT("UTexture2D::CreateTransient: invalid size %dx%d"), InSizeX, InSizeY);
		return nullptr;
	}
	UObject* Outer = GetTransientPackageAsObject();
	// The unique name keeps a second texture with the same InName from colliding with an object
	// already in the package.
	UTexture2D* Texture = NewObject<UTexture2D>(Outer, MakeUniqueObjectName(Outer, StaticClass(), InName));
	if (Texture)
	{
		Texture->InitImage(InSizeX, InSizeY, InFormat, FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
	}
	return Texture;
}

bool UTexture2D::InitImage(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FLinearColor& Fill)
{
	if (InSizeX < 1 || InSizeY < 1)
	{
		return false;
	}
	// Set before AllocatePixels, which rounds Fill to the precision of PixelFormat.
	PixelFormat = InFormat == PF_Unknown ? PF_B8G8R8A8 : InFormat;
	AllocatePixels(InSizeX, InSizeY, Fill);
	return true;
}
