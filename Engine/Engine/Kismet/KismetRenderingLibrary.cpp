/*
 * Creates, clears, draws into and reads back 2D render targets. Drawing goes through a temporary
 * UCanvas that is bound to the target and unbound afterwards. DrawMaterialToRenderTarget does both
 * in one call, while the Begin and End pair leaves the canvas bound between them and carries it in
 * the context struct, so each Begin needs its End.
 */
#include "Kismet/KismetRenderingLibrary.h"

#include "Engine/Canvas.h"
#include "Materials/MaterialInterface.h"
#include "UObject/UObjectGlobals.h"

UTextureRenderTarget2D* UKismetRenderingLibrary::CreateRenderTarget2D(UObject* WorldContextObject, int32 Width, int32 Height, ETextureRenderTargetFormat Format, FLinearColor ClearColor, bool bAutoGenerateMipMaps)
{
	// Checked as signed values, because the later cast to uint32 would turn -1 into 4294967295.
	if (Width < 1 || Height < 1)
	{
		UE_LOG(LogMaterial, Warning, TEXT("CreateRenderTarget2D: invalid size %dx%d"), Width, Height);
		return nullptr;
	}
	UObject* Outer = WorldContextObject ? WorldContextObject : GetTransientPackageAsObject();
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Outer, MakeUniqueObjectName(Outer, UTextureRenderTarget2D::StaticClass()));
	if (!Target)
	{
		return nullptr;
	}
	// Format, clear colour and mip setting go in before InitAutoFormat, so that they already hold
	// when the target is set up at its size.
	Target->RenderTargetFormat = Format;
	Target->ClearColor = ClearColor;
	Target->bAutoGenerateMips = bAutoGenerateMipMaps;
	Target->InitAutoFormat(uint32(Width), uint32(Height));
	return Target;
}

void UKismetRenderingLibrary::ReleaseRenderTarget2D(UTextureRenderTarget2D* TextureRenderTarget)
{
	if (TextureRenderTarget)
	{
		// Only the size drops to 0 x 0; the object itself lives on, and pointers to it stay valid.
		TextureRenderTarget->ResizeTarget(0, 0);
	}
}

void UKismetRenderingLibrary::ClearRenderTarget2D(UObject* /*WorldContextObject*/, UTextureRenderTarget2D* TextureRenderTarget, FLinearColor ClearColor)
{
	if (TextureRenderTarget)
	{
		TextureRenderTarget->ClearToColor(ClearColor);
	}
}

void UKismetRenderingLibrary::DrawMaterialToRenderTarget(UObject* /*WorldContextObject*/, UTextureRenderTarget2D* TextureRenderTarget, UMaterialInterface* Material)
{
	if (!TextureRenderTarget || !Material)
	{
		return;
	}
	UCanvas* Canvas = NewObject<UCanvas>(GetTransientPackageAsObject());
	Canvas->SetRenderTarget(TextureRenderTarget);
	// Starts at the corner and spans ClipX by ClipY, which the canvas has only after
	// SetRenderTarget, so the binding must come first.
	Canvas->K2_DrawMaterial(Material, FVector2D(0.0, 0.0), FVector2D(Canvas->ClipX, Canvas->ClipY), FVector2D(0.0, 0.0));
	Canvas->SetRenderTarget(nullptr);
}

void UKismetRenderingLibrary::BeginDrawCanvasToRenderTarget(UObject* /*WorldContextObject*/, UTextureRenderTarget2D* TextureRenderTarget, UCanvas*& Canvas, FVector2D& Size, FDrawToRenderTargetContext& Context)
{
	// All three outputs are reset before the target is checked, so a failed call leaves no stale
	// canvas or size from an earlier draw. The empty context can still be passed to End, which
	// then does nothing.
	Canvas = nullptr;
	Size = FVector2D(0.0, 0.0);
	Context = FDrawToRenderTargetContext();
	if (!TextureRenderTarget)
	{
		UE_LOG(LogMaterial, Warning, TEXT("BeginDrawCanvasToRenderTarget: no render target"));
		return;
	}
	Canvas = NewObject<UCanvas>(GetTransientPackageAsObject());
	Canvas->SetRenderTarget(TextureRenderTarget);
	Size = FVector2D(Canvas->ClipX, Canvas->ClipY);
	Context.RenderTarget = TextureRenderTarget;
	Context.Canvas = Canvas;
}

void UKismetRenderingLibrary::EndDrawCanvasToRenderTarget(UObject* /*WorldContextObject*/, const FDrawToRenderTargetContext& Context)
{
	// Later draws through the same canvas no longer reach the target.
	if (IsValid(Context.Canvas))
	{
		Context.Canvas->SetRenderTarget(nullptr);
	}
}

FColor UKismetRenderingLibrary::ReadRenderTargetPixel(UObject* /*WorldContextObject*/, UTextureRenderTarget2D* TextureRenderTarget, int32 X, int32 Y)
{
	// Valid coordinates run from 0 to size minus 1: for a width of 256, X = 255 is read and X =
	// 256 gives transparent black.
	if (!TextureRenderTarget || X < 0 || Y < 0 || X >= TextureRenderTarget->SizeX || Y >= TextureRenderTarget->SizeY)
	{
		return FColor(0, 0, 0, 0);
	}
	return TextureRenderTarget->ReadPixelColor(X, Y);
}

FLinearColor UKismetRenderingLibrary::ReadRenderTargetRawPixel(UObject* /*WorldContextObject*/, UTextureRenderTarget2D* TextureRenderTarget, int32 X, int32 Y, bool bNormalize)
{
	if (!TextureRenderTarget)
	{
		return FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	}
	FLinearColor Colour = TextureRenderTarget->GetPixel(X, Y);
	if (bNormalize)
	{
		// Clamps each channel on its own instead of scaling the colour, so (1.5, 0.5, -0.2, 1)
		// becomes (1, 0.5, 0, 1). Pass false to keep values above 1 from a float target.
		Colour = FLinearColor(FMath::Clamp(Colour.R, 0.0f, 1.0f), FMath::Clamp(Colour.G, 0.0f, 1.0f), FMath::Clamp(Colour.B, 0.0f, 1.0f), FMath::Clamp(Colour.A, 0.0f, 1.0f));
	}
	return Colour;
}
